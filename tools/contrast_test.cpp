// Every text of every window, the inspector's included, reads on what it is drawn on under Qt's
// default palette and under a dark and a high-contrast desktop's: a contrast of at least 4.5 to 1
// (the web's accessibility guidelines' ratio). A text in a colour the program chose itself, by its
// design or a handler, is drawn in exactly that colour whatever the palette, and reads at least as
// well as on white. Each row prints its table: scene (program and state), window, control, ratio.
#include "core/contrast.h"
#include "core/color.h"
#include "desktop_palettes.h"
#include "forms_test.h"
#include "scenes.h"

#include <forms/introspection.h>
#include <forms/qt/convert.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>
#include <QTextBlock>
#include <algorithm>
#include <functional>
#include <map>

namespace {

using forms::Color;

Color colourOf(QRgb pixel) { return forms::core::rgb(qRed(pixel), qGreen(pixel), qBlue(pixel)); }

// How a text is drawn: the colour of its most contrasting pixel and that pixel's contrast with
// the background beneath it.
struct Drawn {
    Color colour = 0;
    double ratio = 0;
    bool found = false;
};

void take(Drawn& drawn, QRgb text, QRgb back) {
    const double ratio = forms::core::contrastRatio(colourOf(text), colourOf(back));
    if (!drawn.found || ratio > drawn.ratio) drawn = {colourOf(text), ratio, true};
}

// The text that `widget` draws, found as the pixels that change when `hide` takes it away (and
// `show` puts it back): what lies beneath them then is its background.
Drawn withoutText(QWidget* widget, const std::function<void()>& hide,
                  const std::function<void()>& show) {
    // A widget in a layout keeps its size while its text is away.
    const QSize least = widget->minimumSize(), most = widget->maximumSize();
    widget->setFixedSize(widget->size());
    const QImage with = widget->grab().toImage();
    hide();
    const QImage without = widget->grab().toImage();
    show();
    widget->setMinimumSize(least);
    widget->setMaximumSize(most);
    if (with.size() != without.size())
        qFatal("%s changed its size", qPrintable(widget->objectName()));
    Drawn drawn;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                take(drawn, with.pixel(x, y), without.pixel(x, y));
    return drawn;
}

// The text drawn in `area` of `widget` over a plain background: the pixel farthest from it.
Drawn onPlainGround(QWidget* widget, const QRect& area) {
    if (area.width() < 5 || area.height() < 5)
        qFatal("%s: no room", qPrintable(widget->objectName()));
    const forms::testing::Ink ink = forms::testing::inkOf(widget, area);
    if (!ink.colour.isValid()) return {};
    const QImage image = forms::testing::picture(widget);
    const QRgb back = image.pixel(area.topLeft() + QPoint(2, 2));
    Drawn drawn;
    take(drawn, ink.colour.rgb(), back);
    return drawn;
}

// One text of a window as drawn, and the control it belongs to.
struct Text {
    QString control;
    QWidget* widget;
    Drawn drawn;
    // Drawn in the desktop's own selection colours, which are the desktop's to choose: Qt's
    // default palette's white on blue does not reach the ratio itself.
    bool desktopSelection = false;
};

// Whether `view` draws its selected rows in a pair of colours that does not read.
bool unreadableSelection(const QAbstractItemView* view) {
    const QPalette::ColorGroup group =
        view->isActiveWindow() ? QPalette::Active : QPalette::Inactive;
    return forms::core::contrastRatio(
               forms::detail::fromQColor(view->palette().color(group, QPalette::Highlight)),
               forms::detail::fromQColor(view->palette().color(group, QPalette::HighlightedText))) <
           forms::core::readableContrast;
}

// Every text on the screen in `window`, each as drawn.
QList<Text> textsOf(QWidget* window) {
    QList<Text> texts;
    auto add = [&](QWidget* w, const QString& part, Drawn d, bool desktopSelection = false) {
        const QString name = w->objectName().isEmpty()
                                 ? QString::fromLatin1(w->metaObject()->className())
                                 : w->objectName();
        if (d.found) texts.append({name + part, w, d, desktopSelection});
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // The inspector's window is one of the desk's, shown in its picture; a closed list's
        // popup is not on the screen.
        if (!w->isVisibleTo(w->window()) || w->window()->windowType() == Qt::Popup) continue;
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty()) {
            const QString text = b->text();
            add(w, {},
                withoutText(
                    w, [&] { b->setText({}); }, [&] { b->setText(text); }));
        } else if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty()) {
            const QString text = l->text();
            add(w, {},
                withoutText(
                    w, [&] { l->setText({}); }, [&] { l->setText(text); }));
        } else if (auto* g = qobject_cast<QGroupBox*>(w); g && !g->title().isEmpty()) {
            const QString title = g->title();
            add(w, {},
                withoutText(
                    w, [&] { g->setTitle({}); }, [&] { g->setTitle(title); }));
        } else if (auto* e = qobject_cast<QLineEdit*>(w); e && !e->text().isEmpty()) {
            // A combo box's edit field is named by its combo box.
            add(qobject_cast<QWidget*>(e->parent())->inherits("QComboBox") ? e->parentWidget() : e,
                {}, onPlainGround(e, e->rect().adjusted(3, 3, -3, -3)));
        } else if (auto* m = qobject_cast<QPlainTextEdit*>(w); m && !m->document()->isEmpty()) {
            add(w, {}, onPlainGround(m->viewport(), m->viewport()->rect()));
            // Text on a ground of its own (the inspector's code of what ran), part by part.
            for (const QTextEdit::ExtraSelection& s : m->extraSelections()) {
                QTextCursor from = s.cursor, to = s.cursor;
                from.setPosition(s.cursor.selectionStart());
                to.setPosition(s.cursor.selectionEnd());
                const QRect at = (m->cursorRect(from) | m->cursorRect(to)) & m->viewport()->rect();
                if (at.width() > 8 && at.height() > 8 &&
                    !s.cursor.selectedText().trimmed().isEmpty())
                    add(w,
                        QStringLiteral(" \"%1\"").arg(s.cursor.selectedText().trimmed().left(24)),
                        onPlainGround(m->viewport(), at));
            }
        } else if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model()) {
            const std::function<void(const QModelIndex&)> rows = [&](const QModelIndex& parent) {
                for (int r = 0; r < v->model()->rowCount(parent); ++r) {
                    const QModelIndex i = v->model()->index(r, 0, parent);
                    const QRect at = v->visualRect(i) & v->viewport()->rect();
                    if (at.height() < 8 || i.data().toString().isEmpty()) continue;
                    const bool selected = v->selectionModel()->isSelected(i);
                    add(w, QStringLiteral(" \"%1\"").arg(i.data().toString().left(24)),
                        onPlainGround(v->viewport(), at), selected && unreadableSelection(v));
                    rows(i);
                }
            };
            rows({});
        } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
            for (QAction* a : bar->actions())
                add(w, QStringLiteral(" \"%1\"").arg(a->text()),
                    onPlainGround(w, bar->actionGeometry(a)));
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            // Taking a tab's text away would narrow the tab.
            for (int t = 0; t < tabs->count(); ++t)
                add(w, QStringLiteral(" \"%1\"").arg(tabs->tabText(t)),
                    onPlainGround(w, tabs->tabRect(t).adjusted(4, 4, -4, -4)));
        }
    }
    return texts;
}

// The colours the programs' handlers give texts in the scenes: a scene's control and its colour.
const std::map<std::pair<QString, QString>, Color> handlersColours{
    {{QStringLiteral("greetstyle-red-bold"), QStringLiteral("Text1")}, 0x000000FF},
    {{QStringLiteral("greetbanner"), QStringLiteral("Label1")}, 0x0000FF00},
    {{QStringLiteral("greetwin-greeting"), QStringLiteral("Text1")}, 0x003010B0},
};

// The text colours the programs chose themselves: their designs' and their handlers'.
std::map<QString, Color> programsColours(const QString& scene) {
    std::map<QString, Color> colours;
    for (forms::Form* form : forms::introspection::openForms())
        for (forms::Control* c : forms::introspection::controlsOf(*form))
            if (const forms::OptionalColor fore = forms::introspection::designOf(*c).foreColor)
                colours[QString::fromLatin1(c->name())] = *fore;
    for (const auto& [at, colour] : handlersColours)
        if (at.first == scene) colours[at.second] = colour;
    return colours;
}

}  // namespace

class ContrastTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { qtPalette_ = QApplication::palette(); }

    void everyTextReadsOnItsBackground_data() {
        QTest::addColumn<int>("scene");
        QTest::addColumn<QString>("palette");
        QTest::addColumn<bool>("whileRunning");
        for (std::size_t i = 0; i < scenes().size(); ++i)
            QTest::addRow("%s default", scenes()[i].name)
                << static_cast<int>(i) << QStringLiteral("default") << false;
        for (const QString& palette : forms::testing::desktopPaletteNames())
            for (const bool whileRunning : {false, true})
                for (std::size_t i = 0; i < scenes().size(); ++i)
                    QTest::addRow("%s %s%s", scenes()[i].name, qPrintable(palette),
                                  whileRunning ? " while running" : "")
                        << static_cast<int>(i) << palette << whileRunning;
    }
    void everyTextReadsOnItsBackground() {
        QFETCH(int, scene);
        QFETCH(QString, palette);
        QFETCH(bool, whileRunning);
        const Scene& s = scenes()[static_cast<std::size_t>(scene)];
        // The desktop's palette is the program's from its start, as a desktop session gives it,
        // or the desktop turns to it while the program runs.
        const QPalette desktop = forms::testing::desktopPalette(palette).value_or(qtPalette_);
        QApplication::setPalette(whileRunning ? qtPalette_ : desktop);
        forms::Program program(s.program);
        QWidget* window = s.prepare(program);
        QVERIFY(window);
        if (whileRunning) {
            QApplication::setPalette(desktop);
            QTest::qWait(20);
        }
        // The focus frame would count as text drawn around a caption.
        if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
        QTest::qWait(20);
        const std::map<QString, Color> chosen = programsColours(QString::fromLatin1(s.name));
        const QList<Text> texts = textsOf(window);
        QVERIFY(!texts.isEmpty());
        for (const Text& t : texts) {
            const QString row =
                QStringLiteral("%1 | %2 | %3 | %4")
                    .arg(QString::fromLatin1(s.name), t.widget->window()->objectName(), t.control,
                         QString::number(t.drawn.ratio, 'f', 2));
            qInfo().noquote() << row;
            if (const auto own = chosen.find(t.control); own != chosen.end()) {
                QVERIFY2(t.drawn.colour == own->second,
                         qPrintable(row + QStringLiteral(": drawn in %1, chosen %2")
                                              .arg(t.drawn.colour, 6, 16, QLatin1Char('0'))
                                              .arg(own->second, 6, 16, QLatin1Char('0'))));
                // The programs chose their colours for a white ground: each reads at least as
                // well as it would there, a dark desktop's text box included.
                const double onWhite = forms::core::contrastRatio(own->second, 0x00FFFFFF);
                QVERIFY2(t.drawn.ratio >= std::min(onWhite, forms::core::readableContrast) - 0.01,
                         qPrintable(row));
            } else if (t.widget->isEnabled() && !t.desktopSelection) {
                // A disabled control's grey text need not read: it offers nothing to do.
                QVERIFY2(t.drawn.ratio >= forms::core::readableContrast, qPrintable(row));
            }
        }
    }

  private:
    QPalette qtPalette_;
};

QTEST_MAIN(ContrastTest)
#include "contrast_test.moc"
