// Form1 against its design table: geometry in pixels, captions, colours, fonts and tab order.
#include "banner_window.h"
#include "forms_test.h"

#include <forms/program.h>

#include <QGroupBox>
#include <QTest>

namespace {

struct Designed {
    const char* name;
    const char* kind;
    const char* container;  // "" for the form
    QString caption;
    QRect pixels;
    QColor back;
    QColor fore;  // invalid: the default
    double points;
};

// The design table; colours as the user sees them (0x00BBGGRR read with red in the low byte).
// The pixels are worked out by hand from the design's twips: each edge is twips / 15, rounded
// to the nearest pixel (left 240 and width 5175 give left 16 and right 5415 / 15 = 361, so
// width 345), which keeps controls that touch in the design touching on the screen.
const QList<Designed>& design() {
    const QColor white(255, 255, 255);
    // clang-format off
    static const QList<Designed> table = {
        // name      kind            container  caption              /* twips: left, top, width, height */ pixels: x, y, width, height
        {"Label1",   "QLabel",       "",        "",                  /* 240, 120, 5175, 615 */   {16, 8, 345, 41},    white,                {},                18},
        {"Frame1",   "QGroupBox",    "",        "Scegli il colore",  /* 240, 960, 2055, 2535 */  {16, 64, 137, 169},  white,                {},                12},
        {"Option1",  "QRadioButton", "Frame1",  "Rosso",             /* 240, 360, 1335, 435 */   {16, 24, 89, 29},    white,                QColor(255, 0, 0), 12},
        {"Option2",  "QRadioButton", "Frame1",  "Verde",             /* 240, 840, 1335, 495 */   {16, 56, 89, 33},    white,                QColor(0, 192, 0), 12},
        {"Option3",  "QRadioButton", "Frame1",  "Blu",               /* 240, 1320, 1455, 495 */  {16, 88, 97, 33},    white,                QColor(0, 0, 192), 12},
        {"Option4",  "QRadioButton", "Frame1",  "Nero",              /* 240, 1920, 1575, 375 */  {16, 128, 105, 25},  white,                {},                12},
        {"Command1", "QPushButton",  "",        "Visualizza",        /* 3360, 1080, 1815, 660 */ {224, 72, 121, 44},  QColor(255, 255, 192), {},               12},
        {"Command2", "QPushButton",  "",        "Esci",              /* 3360, 2760, 1815, 660 */ {224, 184, 121, 44}, QColor(192, 192, 255), {},               12},
        {"Command3", "QPushButton",  "",        "Cancella",          /* 3360, 1920, 1815, 660 */ {224, 128, 121, 44}, QColor(255, 192, 255), {},               12},
    };
    // clang-format on
    return table;
}

}  // namespace

class DesignTest : public QObject {
    Q_OBJECT

    std::unique_ptr<forms::Program> program;
    std::unique_ptr<banner::BannerWindow> w;

  private slots:
    void init() {
        w = std::make_unique<banner::BannerWindow>(program);
        QVERIFY(w->isOpen());
    }
    void cleanup() {
        w.reset();
        forms::testing::stopProgram(program);
    }

    void theFormMatchesItsDesign() {
        QCOMPARE(w->window->windowTitle(), QStringLiteral("SALUTI"));
        auto* client = w->window->findChild<QWidget*>(QStringLiteral("client"));
        QVERIFY(client);
        QCOMPARE(client->size(), QSize(372, 261));  // 5580 x 3915 twips
        const QImage shown = forms::testing::picture(client);
        QCOMPARE(shown.pixelColor(2, shown.height() - 2), QColor(255, 255, 255));
        QVERIFY2(w->window->minimumSize() != w->window->maximumSize(),
                 "the window has the default, sizable border");
    }

    void controlsMatchTheirDesign_data() {
        QTest::addColumn<int>("row");
        for (int i = 0; i < design().size(); ++i) QTest::newRow(design()[i].name) << i;
    }
    void controlsMatchTheirDesign() {
        QFETCH(int, row);
        const Designed& d = design()[row];
        auto* widget = forms::testing::control<QWidget>(w->window, d.name);
        QVERIFY(widget);
        QVERIFY(widget->inherits(d.kind));
        QCOMPARE(widget->parentWidget()->objectName(),
                 *d.container ? QString::fromLatin1(d.container) : QStringLiteral("client"));
        QCOMPARE(widget->geometry(), d.pixels);
        QCOMPARE(forms::testing::captionOf(widget), d.caption);
        QVERIFY2(!forms::testing::captionOf(widget).contains(QLatin1Char('&')), "no access keys");

        const QFont font = widget->font();
        QCOMPARE(font.family(), QStringLiteral("Sans Serif"));
        QCOMPARE(font.pointSizeF(), d.points);
        QCOMPARE(font.weight(), QFont::Bold);
        QVERIFY(!font.italic() && !font.underline() && !font.strikeOut());

        // Back colours as drawn, at a spot of the face that no caption reaches.
        if (widget == w->visualizza.data() || widget == w->cancella.data())
            w->perform(banner::Act::Rosso);
        const QImage face = forms::testing::picture(widget);
        QCOMPARE(face.pixelColor(face.width() - 6, face.height() / 2), d.back);
        const QColor fore = d.fore.isValid() ? d.fore
                                             : QApplication::palette(widget).color(
                                                   QPalette::Active, widget->foregroundRole());
        QCOMPARE(widget->palette().color(QPalette::Active, widget->foregroundRole()), fore);
        if (auto* button = qobject_cast<QPushButton*>(widget))
            QVERIFY2(!button->isDefault(), "no default button");
    }

    // Option captions drawn in their own colours, darker for Verde and Blu than the banner's.
    void optionCaptionsAreDrawnInTheirColours_data() {
        QTest::addColumn<int>("option");
        QTest::addColumn<QColor>("caption");
        QTest::newRow("Rosso") << 1 << QColor(255, 0, 0);
        QTest::newRow("Verde") << 2 << QColor(0, 192, 0);
        QTest::newRow("Blu") << 3 << QColor(0, 0, 192);
        QTest::newRow("Nero") << 4 << QColor(0, 0, 0);
    }
    void optionCaptionsAreDrawnInTheirColours() {
        QFETCH(int, option);
        QFETCH(QColor, caption);
        QRadioButton* button = w->options[static_cast<std::size_t>(option - 1)];
        const QRect captionArea =
            button->rect().adjusted(forms::testing::captionStart(button), 0, 0, 0);
        QCOMPARE(forms::testing::inkOf(button, captionArea).colour, caption);
    }

    // The keyboard order by tab index: the banner and the frame take no focus. (Tab itself stops
    // once at the group of options; the state table test walks it.)
    void tabOrderFollowsTheDesign() {
        QCOMPARE(w->label->focusPolicy(), Qt::NoFocus);
        QCOMPARE(forms::testing::control<QWidget>(w->window, "Frame1")->focusPolicy(), Qt::NoFocus);
        QStringList chain;
        QWidget* at = w->options[0];
        do {
            if (at->focusPolicy() != Qt::NoFocus) chain << at->objectName();
            at = at->nextInFocusChain();
        } while (at != w->options[0].data());
        QCOMPARE(chain, (QStringList{"Option1", "Option2", "Option3", "Option4", "Command1",
                                     "Command2", "Command3"}));
    }

    void resizingMovesNothing() {
        QList<QRect> before;
        for (const Designed& d : design())
            before << forms::testing::control<QWidget>(w->window, d.name)->geometry();
        w->window->resize(w->window->width() + 200, w->window->height() + 150);
        QTRY_COMPARE(w->window->width(), 372 + 200);
        w->window->showMaximized();
        QList<QRect> after;
        for (const Designed& d : design())
            after << forms::testing::control<QWidget>(w->window, d.name)->geometry();
        QCOMPARE(after, before);
    }
};

QTEST_MAIN(DesignTest)
#include "design_test.moc"
