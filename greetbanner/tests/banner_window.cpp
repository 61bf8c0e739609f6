// Drives greetbanner's window with real mouse and key events and reads what it shows.
#include "banner_window.h"

#include "form1.h"
#include "forms_test.h"

#include <forms/program.h>

#include <QApplication>
#include <QImage>
#include <QStyle>
#include <QTest>

namespace banner {

namespace {

constexpr std::array<const char*, 12> actNames = {"Rosso",      "Verde",    "Blu",   "Nero",
                                                  "Visualizza", "Cancella", "Esci",  "close",
                                                  "Tab",        "Space",    "Enter", "Esc"};

// A click where the user aims at an option: on its caption.
void clickCaption(QRadioButton* option) {
    QTest::mouseClick(option, Qt::LeftButton, {},
                      QPoint(captionStart(option) + 6, option->height() / 2));
}

void pressKey(Qt::Key key) {
    QWidget* target = QApplication::focusWidget();
    if (target) QTest::keyClick(target, key);
}

}  // namespace

const char* nameOf(Act act) { return actNames[static_cast<std::size_t>(act)]; }

std::optional<Act> actNamed(const QString& name) {
    for (std::size_t i = 0; i < actNames.size(); ++i)
        if (name == QLatin1String(actNames[i])) return static_cast<Act>(i);
    return std::nullopt;
}

QColor bannerColourOf(int option) {
    static const std::array<forms::Color, 4> colours = {0x000000FF, 0x0000FF00, 0x00FF0000,
                                                        0x00000000};
    const forms::Color c = colours[static_cast<std::size_t>(option - 1)];
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

char* toString(const Seen& s) {
    if (s.ended) return qstrdup("program ended");
    const QString text =
        QStringLiteral(
            "option %1 on, banner \"%2\", text colour %3, ink %4, Visualizza %5, Cancella %6, Esci "
            "%7")
            .arg(s.option)
            .arg(s.banner, s.textColour.name(),
                 s.ink.isValid() ? s.ink.name() : QStringLiteral("none"),
                 s.visualizza ? QStringLiteral("enabled") : QStringLiteral("greyed"),
                 s.cancella ? QStringLiteral("enabled") : QStringLiteral("greyed"),
                 s.esci ? QStringLiteral("enabled") : QStringLiteral("greyed"));
    return qstrdup(text.toUtf8().constData());
}

Ink inkOf(QLabel* label) {
    const QImage image = label->grab(label->contentsRect()).toImage();
    const QColor background = label->palette().color(label->backgroundRole());
    Ink ink;
    int farthest = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int d = std::abs(c.red() - background.red()) +
                          std::abs(c.green() - background.green()) +
                          std::abs(c.blue() - background.blue());
            if (d == 0) continue;
            ink.box |= QRect(x, y, 1, 1);
            if (d > farthest) {
                farthest = d;
                ink.colour = c;
            }
        }
    return ink;
}

int captionStart(QRadioButton* option) {
    return option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option) +
           option->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, option);
}

BannerWindow::BannerWindow(forms::Program& program) : program_(program) {
    program.start<greetbanner::Form1>();
    window = forms::testing::formWindow("Form1");
    if (!window || !QTest::qWaitForWindowActive(window)) return;
    using forms::testing::control;
    label = control<QLabel>(window, "Label1");
    for (int i = 0; i < 4; ++i)
        options[static_cast<std::size_t>(i)] = control<QRadioButton>(
            window, QStringLiteral("Option%1").arg(i + 1).toLatin1().constData());
    visualizza = control<QPushButton>(window, "Command1");
    esci = control<QPushButton>(window, "Command2");
    cancella = control<QPushButton>(window, "Command3");
}

void BannerWindow::perform(Act act) {
    switch (act) {
        case Act::Rosso:
        case Act::Verde:
        case Act::Blu:
        case Act::Nero:
            clickCaption(
                options[static_cast<std::size_t>(act) - static_cast<std::size_t>(Act::Rosso)]);
            break;
        case Act::Visualizza:
            QTest::mouseClick(visualizza, Qt::LeftButton);
            break;
        case Act::Cancella:
            QTest::mouseClick(cancella, Qt::LeftButton);
            break;
        case Act::Esci:
            QTest::mouseClick(esci, Qt::LeftButton);
            break;
        case Act::CloseBox:
            window->close();
            break;
        case Act::Tab:
            pressKey(Qt::Key_Tab);
            break;
        case Act::Space:
            pressKey(Qt::Key_Space);
            break;
        case Act::Enter:
            pressKey(Qt::Key_Return);
            break;
        case Act::Esc:
            pressKey(Qt::Key_Escape);
            break;
    }
}

Seen BannerWindow::seen() const {
    Seen s;
    if (program_.ended() || !window || !window->isVisible()) {
        s.ended = program_.ended();
        return s;
    }
    for (int i = 0; i < 4; ++i)
        if (options[static_cast<std::size_t>(i)]->isChecked())
            s.option = s.option ? -1 : i + 1;  // -1: more than one on
    s.banner = label->text();
    s.textColour = label->palette().color(QPalette::Active, QPalette::WindowText);
    const Ink ink = inkOf(label);
    s.ink = ink.box.isEmpty() ? QColor() : ink.colour;
    s.visualizza = visualizza->isEnabled();
    s.cancella = cancella->isEnabled();
    s.esci = esci->isEnabled();
    return s;
}

QString BannerWindow::focused() const {
    QWidget* w = QApplication::focusWidget();
    return w && window && window->isAncestorOf(w) ? w->objectName() : QString();
}

}  // namespace banner
