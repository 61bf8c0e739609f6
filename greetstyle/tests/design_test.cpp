// Form1 against its design: geometry in pixels, captions, colours, fonts, tab order, and the
// state the window opens in.
#include "window_fixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using forms::testing::captionOf;
using forms::testing::textColour;

namespace {

// The style flags that vary from control to control. Family and size are the same for all, so the
// test compares them with constants instead.
struct FontSeen {
    bool bold, italic, underline;
};

}  // namespace

// Qt Test stores table values by metatype, so a struct used as a column must be declared to Qt.
// The macro has to stand at global scope, outside the namespace above.
Q_DECLARE_METATYPE(FontSeen)

class DesignTest : public WindowFixture {
    Q_OBJECT

  private slots:
    void init() { open(); }
    void cleanup() { close(); }

    void formMatchesItsDesign() {
        QCOMPARE(window->windowTitle(), QStringLiteral("SALUTI"));
        // The form's controls lie on this inner widget, so the design's client size is compared
        // with it and not with the whole window.
        auto* client = window->findChild<QWidget*>(QStringLiteral("client"));
        QVERIFY(client);
        QCOMPARE(client->size(), QSize(411, 377));  // 6165 x 5655 twips
        const QImage shown = picture();
        // Two pixels in from the bottom right corner no control covers the form: Command2, the
        // nearest, ends at x 401 and y 364 of 411 x 377.
        QCOMPARE(shown.pixelColor(shown.width() - 2, shown.height() - 2), QColor(Qt::white));
        // The sizable frame with its control box: nothing fixes the size or drops a button.
        QCOMPARE(window->minimumSize(), QSize(0, 0));
        // This flag would mean that the window picks its own title bar buttons instead of taking
        // the platform's usual set.
        QVERIFY(!(window->windowFlags() & Qt::CustomizeWindowHint));
    }

    // The pixels worked out by hand from the design's twips: each edge is twips / 15, rounded to
    // the nearest pixel (left 240 and width 1695 give left 16 and right 1935 / 15 = 129, so
    // width 113), which keeps controls that touch in the design touching on the screen.
    void controlsMatchTheirDesign_data() {
        // The columns must keep the order and types in which the row lambda streams its values,
        // because Qt Test matches them by position.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("pixels");
        QTest::addColumn<FontSeen>("font");
        // The form's own font, bold only, which applies to each control that sets none.
        const FontSeen form{true, false, false};
        // Names each row after its control, so a failure says which one is wrong. The plain C
        // strings are stored as QString, as the columns require.
        auto row = [](const char* name, const char* kind, const char* container,
                      const char* caption, QRect pixels, FontSeen font) {
            QTest::newRow(name) << name << kind << container << caption << pixels << font;
        };
        // clang-format off
        //  name        kind              container caption          /* twips: left, top, width, height */ pixels: x, y, width, height
        row("Command1", "QPushButton",    "client", "V&isualizza",   /* 120, 4800, 1455, 660 */   {8, 320, 97, 44},    form);
        // Right edge (1560 + 4455) / 15 = 401, less left 104, gives width 297.
        row("Text2",    "QLineEdit",      "client", "",              /* 1560, 120, 4455, 495 */   {104, 8, 297, 33},   form);
        row("Frame2",   "QGroupBox",      "client", "Carattere",     /* 3720, 840, 2295, 2535 */  {248, 56, 153, 169}, form);
        // Positions inside a frame are relative to it, so x 16 here is 16 pixels from Frame2's
        // edge.
        row("Check4",   "QCheckBox",      "Frame2", "&Sottolineato", /* 240, 1920, 1935, 300 */   {16, 128, 129, 20},  {false, false, true});
        row("Check3",   "QCheckBox",      "Frame2", "&Grassetto",    /* 240, 1320, 1695, 300 */   {16, 88, 113, 20},   form);
        row("Check2",   "QCheckBox",      "Frame2", "C&orsivo",      /* 240, 600, 1695, 375 */    {16, 40, 113, 25},   {false, true, false});
        // The greeting box takes the form's bold font, which Load makes regular.
        row("Text1",    "QPlainTextEdit", "client", "",              /* 120, 3600, 5895, 1095 */  {8, 240, 393, 73},   {false, false, false});
        row("Command3", "QPushButton",    "client", "&Cancella",     /* 2400, 4800, 1455, 660 */  {160, 320, 97, 44},  form);
        row("Command2", "QPushButton",    "client", "&Esci",         /* 4560, 4800, 1455, 660 */  {304, 320, 97, 44},  form);
        row("Frame1",   "QGroupBox",      "client", "Colore",        /* 240, 840, 1695, 2535 */   {16, 56, 113, 169},  form);
        row("Option4",  "QRadioButton",   "Frame1", "&Nero",         /* 240, 1920, 975, 375 */    {16, 128, 65, 25},   form);
        // Starts at pixel 88 while Option2 ends at (840 + 495) / 15 = 89, so the two overlap by
        // one pixel, as they do in the design.
        row("Option3",  "QRadioButton",   "Frame1", "&Blu",          /* 240, 1320, 975, 495 */    {16, 88, 65, 33},    form);
        row("Option2",  "QRadioButton",   "Frame1", "&Verde",        /* 240, 840, 1335, 495 */    {16, 56, 89, 33},    form);
        row("Option1",  "QRadioButton",   "Frame1", "&Rosso",        /* 240, 360, 1335, 435 */    {16, 24, 89, 29},    form);
        // The width and height are those of the box, not of the picture file.
        row("Image1",   "QLabel",         "client", "",              /* 2040, 1320, 1560, 1665 */ {136, 88, 104, 111}, form);
        row("Label1",   "QLabel",         "client", "Nome:",         /* 240, 120, 1215, 495 */    {16, 8, 81, 33},     form);
        // clang-format on
    }
    void controlsMatchTheirDesign() {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, container);
        QFETCH(QString, caption);
        QFETCH(QRect, pixels);
        QFETCH(FontSeen, font);
        QWidget* w = get(name.toLatin1().constData());
        // Asks by class name, so a subclass of the expected Qt widget passes too.
        QVERIFY(w->inherits(kind.toLatin1().constData()));
        // The parent is either the client area or a frame, which proves that the control was put
        // in its container.
        QCOMPARE(w->parentWidget()->objectName(), container);
        // The expected captions keep their ampersands, so this checks the access keys as well.
        QCOMPARE(captionOf(w), caption);
        QCOMPARE(w->geometry(), pixels);
        QVERIFY(w->isVisible());
        // The picture shows no text, so its font does not matter.
        if (name == u"Image1") return;
        QCOMPARE(w->font().family(), QStringLiteral("Sans Serif"));
        QCOMPARE(w->font().pointSizeF(), 12.0);
        QCOMPARE(w->font().bold(), font.bold);
        QCOMPARE(w->font().italic(), font.italic);
        QCOMPARE(w->font().underline(), font.underline);
        QVERIFY(!w->font().strikeOut());
    }

    void thePictureFillsItsBox() {
        auto* image = get<QLabel>("Image1");
        QVERIFY(image->hasScaledContents());
        // The label scales only when it paints, so the pixmap keeps its own 320 x 239 while the
        // box on the screen is 104 x 111.
        QCOMPARE(image->pixmap().size(), QSize(320, 239));
        QCOMPARE(image->focusPolicy(), Qt::NoFocus);
        // Its corners show the photograph's sky and wall, not the form's white.
        const QImage shown = forms::testing::picture(image);
        QVERIFY(shown.pixelColor(1, 1) != QColor(Qt::white));
        QVERIFY(shown.pixelColor(shown.width() - 2, shown.height() - 2) != QColor(Qt::white));
    }

    void coloursAsDesigned_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("back");
        QTest::addColumn<QColor>("caption");
        // Controls without a foreColor are expected in the application's text colour. It is read
        // from the palette, so the test does not depend on the desktop's theme being black on
        // white.
        const QColor white(Qt::white), text = QApplication::palette().color(QPalette::WindowText);
        QTest::newRow("Label1") << "Label1" << white << text;
        QTest::newRow("Option1") << "Option1" << white << QColor(0xFF, 0, 0);
        // The design's 0x0000C000 with its bytes turned round to red, green, blue. These are
        // caption colours, not the brighter ones the greeting text gets.
        QTest::newRow("Option2") << "Option2" << white << QColor(0, 0xC0, 0);
        QTest::newRow("Option3") << "Option3" << white << QColor(0, 0, 0xC0);
        QTest::newRow("Option4") << "Option4" << white << text;
        QTest::newRow("Check2") << "Check2" << white << text;
        QTest::newRow("Check3") << "Check3" << white << text;
        QTest::newRow("Check4") << "Check4" << white << text;
    }
    void coloursAsDesigned() {
        QFETCH(QString, name);
        QFETCH(QColor, back);
        QFETCH(QColor, caption);
        QWidget* w = get(name.toLatin1().constData());
        const QImage seen = forms::testing::picture(w);
        // Sampled near the top right corner, clear of the caption and of the option or check mark.
        QCOMPARE(seen.pixelColor(seen.width() - 2, 1), back);
        QCOMPARE(textColour(w), caption);
    }

    void framesAreWhite() {
        for (const char* frame : {"Frame1", "Frame2"}) {
            const QImage seen = forms::testing::picture(get(frame));
            // The frame's name is the failure message, since the loop has no rows to tell the two
            // apart.
            QVERIFY2(seen.pixelColor(seen.width() - 2, 2) == QColor(Qt::white), frame);
        }
    }

    // The graphical buttons' faces; the two that open disabled show their colour once enabled.
    void buttonFacesAsDesigned_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("face");
        // 0x00C0FFFF read from the low byte up is red FF, green FF, blue C0, a light yellow.
        QTest::newRow("Visualizza") << "Command1" << QColor(0xFF, 0xFF, 0xC0);
        QTest::newRow("Cancella") << "Command3" << QColor(0xFF, 0xC0, 0xFF);
        QTest::newRow("Esci") << "Command2" << QColor(0xC0, 0xC0, 0xFF);
    }
    void buttonFacesAsDesigned() {
        QFETCH(QString, name);
        QFETCH(QColor, face);
        QWidget* button = get(name.toLatin1().constData());
        // Looks at the middle of the width but only 4 pixels down, above the caption of the 44
        // pixel high button. It takes a new picture at each call, so it can be used before and
        // after the click.
        auto faceSeen = [&] {
            const QImage seen = forms::testing::picture(button);
            return seen.pixelColor(seen.width() / 2, 4);
        };
        // Must be taken before the click, while Command1 and Command3 are still disabled.
        const QColor before = faceSeen();
        click("Option1");
        QCOMPARE(faceSeen(), face);
        // Command2 is enabled from the start, so its face need not change and is left out.
        if (name != u"Command2") QVERIFY2(before != face, "a disabled button looks disabled");
    }

    void keyboardOrderFollowsTheTabIndexes() {
        QStringList chain;
        // The focus chain is a ring, so the walk starts at Option1 and ends on coming back to it.
        // The test stands at the end of the loop because the start is also the stop.
        QWidget* w = get("Option1");
        do {
            // Qt takes Tab focus from the options that are off while the group is entered once.
            if (w->focusPolicy() != Qt::NoFocus) chain << w->objectName();
            w = w->nextInFocusChain();
        } while (w != get("Option1"));
        // These are the tab indexes 1 to 7, 9 to 12 and 14. Indexes 0, 8 and 13 belong to Frame1,
        // Frame2 and Label1, which take no focus. Text1, Command1 and Command3 are listed although
        // disabled, since the walk looks at the focus policy only.
        QCOMPARE(chain,
                 (QStringList{"Option1", "Option2", "Option3", "Option4", "Command2", "Command3",
                              "Text1", "Check2", "Check3", "Check4", "Text2", "Command1"}));
        for (const char* none : {"Frame1", "Frame2", "Label1", "Image1"})
            QCOMPARE(get(none)->focusPolicy(), Qt::NoFocus);
    }

    void opensWithNoColourChosenAndTheFocusOnRosso() {
        // The focus is on Option1 without choosing it; the loop below checks that it stays
        // unchecked.
        QCOMPARE(focused(), QStringLiteral("Option1"));
        for (const char* option : {"Option1", "Option2", "Option3", "Option4"})
            QVERIFY2(!get<QRadioButton>(option)->isChecked(), option);
        // These three wait for a colour to be chosen.
        for (const char* off : {"Text1", "Command1", "Command3"})
            QVERIFY2(!get(off)->isEnabled(), off);
        for (const char* on : {"Command2", "Text2", "Check2", "Check3", "Check4"})
            QVERIFY2(get(on)->isEnabled(), on);
        for (const char* box : {"Check2", "Check3", "Check4"})
            QCOMPARE(get<QCheckBox>(box)->checkState(), Qt::Unchecked);
        QCOMPARE(get<QPlainTextEdit>("Text1")->toPlainText(), QString());
        QCOMPARE(get<QLineEdit>("Text2")->text(), QString());
    }

  private:
    // Takes the client area alone, without the window's frame. Inside the class this name hides
    // any free function called picture, so pictures of other widgets use the full forms::testing
    // name.
    QImage picture() const {
        return forms::testing::picture(window->findChild<QWidget*>(QStringLiteral("client")));
    }
};

QTEST_MAIN(DesignTest)
#include "design_test.moc"
