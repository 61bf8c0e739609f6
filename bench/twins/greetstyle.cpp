// greetstyle written the obvious way with Qt: the colour options enable and colour the greeting
// box, each style box sets its flag with one setFont, "V&isualizza" greets. Of the greeting
// window's size, it is also the start-up benchmark's hand-written Qt form.
#include "twin.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace {

using twin::twips;

// The box belongs to `parent` and inherits its bold font, as do the captions inside it that set no
// font of their own. `place` is in pixels, already converted by twips.
QGroupBox* frame(QWidget* parent, const QString& title, QRect place) {
    auto* box = new QGroupBox(title, parent);
    box->setGeometry(place);
    twin::fillWhite(box);
    return box;
}

}  // namespace

// Builds the form with the greeting box, "V&isualizza" and "&Cancella" disabled; the first click
// on a colour enables all three for good. The style boxes work from the start, so a style set
// before any colour is already in the greeting box's font when it is enabled. Colour, font and
// text are kept in the greeting box alone, and each handler changes one of them without disturbing
// the others.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // (6165 + 7) / 15 = 411 and (5655 + 7) / 15 = 377 pixels, the size bare_window.cpp gives its
    // window; the two must change together to stay comparable.
    QWidget* window = twin::clientArea(6165, 5655);
    window->setWindowTitle(QStringLiteral("SALUTI"));

    auto* label = new QLabel(QStringLiteral("Nome:"), window);
    label->setGeometry(twips(240, 120, 1215, 495));
    auto* name = new QLineEdit(window);
    name->setGeometry(twips(1560, 120, 4455, 495));
    auto* greeting = new QPlainTextEdit(window);
    greeting->setGeometry(twips(120, 3600, 5895, 1095));
    greeting->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    greeting->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    greeting->setEnabled(false);
    // The box inherits 12 pt bold from the client area. Turning bold off makes it agree with the
    // unchecked "&Grassetto", and `regular` is also the base of the caption fonts below.
    QFont regular = greeting->font();
    regular.setBold(false);
    greeting->setFont(regular);
    auto* visualizza =
        twin::button(window, QStringLiteral("V&isualizza"), twips(120, 4800, 1455, 660), 0xC0FFFF);
    auto* cancella =
        twin::button(window, QStringLiteral("&Cancella"), twips(2400, 4800, 1455, 660), 0xFFC0FF);
    auto* esci =
        twin::button(window, QStringLiteral("&Esci"), twips(4560, 4800, 1455, 660), 0xFFC0C0);
    visualizza->setEnabled(false);
    cancella->setEnabled(false);

    QGroupBox* colours = frame(window, QStringLiteral("Colore"), twips(240, 840, 1695, 2535));
    struct Option {
        const char* caption;
        int top, width, height;
        unsigned captionColour, textColour;
    };
    // The letters after "&" must differ across the whole window: R, V, B, N here, O, G, S for the
    // styles and I, C, E for the buttons. With a letter used twice, Alt and that letter would move
    // the focus instead of clicking.
    const Option options[] = {{"&Rosso", 360, 1335, 435, 0x0000FF, 0x0000FF},
                              {"&Verde", 840, 1335, 495, 0x00C000, 0x00FF00},
                              {"&Blu", 1320, 975, 495, 0xC00000, 0xFF0000},
                              {"&Nero", 1920, 975, 375, 0, 0}};
    for (const Option& o : options) {
        auto* option = new QRadioButton(QString::fromLatin1(o.caption), colours);
        option->setGeometry(twips(240, o.top, o.width, o.height));
        if (o.captionColour)
            twin::setColour(option, QPalette::WindowText, twin::bgr(o.captionColour));
        const QColor text = twin::bgr(o.textColour);
        QObject::connect(option, &QRadioButton::clicked, greeting, [=] {
            greeting->setEnabled(true);
            twin::setColour(greeting, QPalette::Text, text);
            visualizza->setEnabled(true);
            cancella->setEnabled(true);
        });
    }

    auto* picture = new QLabel(window);
    picture->setGeometry(twips(2040, 1320, 1560, 1665));
    picture->setScaledContents(true);
    picture->setPixmap(QPixmap(QStringLiteral(":/assets/caps.bmp")));

    QGroupBox* styles = frame(window, QStringLiteral("Carattere"), twips(3720, 840, 2295, 2535));
    struct Style {
        const char* caption;
        int top, width, height;
        // The QFont setter for this box's flag, so that one loop serves all three.
        void (QFont::*set)(bool);
    };
    const Style boxes[] = {{"C&orsivo", 600, 1695, 375, &QFont::setItalic},
                           {"&Grassetto", 1320, 1695, 300, &QFont::setBold},
                           {"&Sottolineato", 1920, 1935, 300, &QFont::setUnderline}};
    for (const Style& s : boxes) {
        auto* box = new QCheckBox(QString::fromLatin1(s.caption), styles);
        box->setGeometry(twips(240, s.top, s.width, s.height));
        // Each caption shows its own style; "&Grassetto" keeps the form's bold.
        if (s.set != &QFont::setBold) {
            QFont own = regular;
            (own.*s.set)(true);
            box->setFont(own);
        }
        // The font is read afresh at each click, so flags add up: italic then bold gives both, and
        // unchecking italic leaves bold. The lambda holds its own copy of `s`.
        QObject::connect(box, &QCheckBox::clicked, greeting, [=](bool checked) {
            QFont font = greeting->font();
            (font.*s.set)(checked);
            greeting->setFont(font);
        });
    }

    QObject::connect(visualizza, &QPushButton::clicked, greeting, [=] {
        // The new greeting goes before the old text with nothing between them: two presses with
        // "Mario" give "Ciao MarioCiao Mario".
        greeting->setPlainText(QStringLiteral("Ciao ") + name->text() + greeting->toPlainText());
    });
    QObject::connect(cancella, &QPushButton::clicked, greeting, &QPlainTextEdit::clear);
    QObject::connect(esci, &QPushButton::clicked, &app, &QApplication::quit);
    window->show();
    const int status = app.exec();
    // Deleted by hand, as it has no parent, and before app goes.
    delete window;
    return status;
}
