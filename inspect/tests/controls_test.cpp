// The Controls page: the open windows with their controls and menu entries, a selected one's
// design values and current values, and its outline in its window.
#include "inspected.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenuBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

// Runs small form programs under the inspector and compares what its Controls page shows with
// literal rows. Each test makes its own Inspected, which starts a program by name, so no state
// passes from one test to the next. The usual path is run(), which plays a script of steps
// separated by semicolons, then select() for a form and control, then rows() for the text of a
// value table; some tests select first, to see a shown table follow the program. An empty control
// name selects the form. The last two tests look at the outline in the program's window instead.
class ControlsTest : public QObject {
    Q_OBJECT

  private slots:
    // QtTest pairs a slot with the one of the same name ending in _data, calls that first and then
    // runs the test once for each row it made. The names must stay in step, or the test finds no
    // columns to fetch.
    void designAndCurrentValuesOfEachKind_data();
    void designAndCurrentValuesOfEachKind();
    void menuEntriesNestAsOnTheMenuBar();
    void colourHasItsSwatch();
    void currentValuesFollowTheProgram();
    void typedTextShowsWithoutAnEvent();
    void dialogControlHoldsWhatItsDialogLeft_data();
    void dialogControlHoldsWhatItsDialogLeft();
    void listItemsFollowTheProgram();
    void outlineFollowsTheSelection();
    void menuEntryIsOutlinedOnTheMenuBar();
};

void ControlsTest::designAndCurrentValuesOfEachKind_data() {
    // The column names and types must match the QFETCH lines of the test. The setup is the script
    // that brings the program to the state wanted, and an empty one leaves it as it started.
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("design");
    QTest::addColumn<QStringList>("current");

    // The pixel rows are the twips divided by 15: 120 and 3600 give 8 and 240, 1455 and 660 give
    // 97 and 44. A colour reads 0x00BBGGRR, so 0x00C0FFFF is blue C0 with green and red FF, a
    // light yellow. An unset ForeColor is "default" in the design and a real value, 0x00000000,
    // among the current ones. The caption is expected only among the current values.
    QTest::newRow("CommandButton")
        << "greetwin"
        << "menu Visualizza Form/Form1; window Form2"
        << "Form2"
        << "cmdVisualizza"
        << QStringList{R"(Kind: CommandButton)",
                       R"(Left, top (twips): 120, 3600)",
                       R"(Width, height (twips): 1455, 660)",
                       R"(Left, top (pixels): 8, 240)",
                       R"(Width, height (pixels): 97, 44)",
                       R"(BackColor: 0x00C0FFFF)",
                       R"(ForeColor: default)",
                       R"(Font: Sans Serif, 12 pt, bold)",
                       R"(TabIndex: 5)",
                       R"(Enabled: -1 (True))",
                       R"(Visible: -1 (True))"}
        << QStringList{R"(Caption: &Visualizza)",  R"(BackColor: 0x00C0FFFF)",
                       R"(ForeColor: 0x00000000)", R"(Enabled: -1 (True))",
                       R"(Visible: -1 (True))",    R"(FontBold: -1 (True))",
                       R"(FontItalic: 0 (False))", R"(FontUnderline: 0 (False))",
                       R"(FontSize: 12)"};
    // Design and current values are expected to differ here: 12 pt bold in the design, 8 pt and
    // not bold once the script has run. The text is what the button's handler wrote from the name
    // typed into Text2. The Font.Bold, Font.Italic and Font.Underline rows come in addition to
    // FontBold and its like, and must agree with them.
    QTest::newRow("TextBox")
        << "greetwin"
        << "menu Visualizza Form/Form1; window Form2; click Text2; type Mario; click cmdVisualizza"
        << "Form2"
        << "Text1"
        << QStringList{R"(Kind: TextBox)",
                       R"(Left, top (twips): 3360, 1320)",
                       R"(Width, height (twips): 2655, 2055)",
                       R"(Left, top (pixels): 224, 88)",
                       R"(Width, height (pixels): 177, 137)",
                       R"(BackColor: default)",
                       R"(ForeColor: default)",
                       R"(Font: Sans Serif, 12 pt, bold)",
                       R"(TabIndex: 2)",
                       R"(Enabled: -1 (True))",
                       R"(Visible: -1 (True))"}
        << QStringList{R"(Text: Ciao Mario)",
                       R"(BackColor: 0x00FFFFFF)",
                       R"(ForeColor: 0x00000000)",
                       R"(Enabled: -1 (True))",
                       R"(Visible: -1 (True))",
                       R"(FontBold: 0 (False))",
                       R"(FontItalic: 0 (False))",
                       R"(FontUnderline: 0 (False))",
                       R"(FontSize: 8)",
                       R"(Font.Bold: 0 (False))",
                       R"(Font.Italic: 0 (False))",
                       R"(Font.Underline: 0 (False))"};
    // An image has neither colours, font, TabIndex nor an Enabled row, so a row of that sort
    // turning up here would fail the comparison. The size is again twips by 15: 5640 and 3945 give
    // 376 and 263.
    QTest::newRow("Image") << "greetwin"
                           << ""
                           << "Form1"
                           << "Image1"
                           << QStringList{R"(Kind: Image)",
                                          R"(Left, top (twips): 0, 0)",
                                          R"(Width, height (twips): 5640, 3945)",
                                          R"(Left, top (pixels): 0, 0)",
                                          R"(Width, height (pixels): 376, 263)",
                                          R"(Visible: -1 (True))"}
                           << QStringList{R"(Visible: -1 (True))"};
    // The dialog control has no place on the form, so its design is its kind alone. The current
    // values are those before any dialog has been opened, the same colour and font values that the
    // cancelled dialogs further down are expected to leave.
    QTest::newRow("CommonDialog") << "greetwin"
                                  << "menu Visualizza Form/Form1; window Form2"
                                  << "Form2"
                                  << "CommonDialog1" << QStringList{R"(Kind: CommonDialog)"}
                                  << QStringList{R"(Flags: 1)",
                                                 R"(Color: 0x00000000)",
                                                 R"(FontBold: 0 (False))",
                                                 R"(FontItalic: 0 (False))",
                                                 R"(FontUnderline: 0 (False))",
                                                 R"(FontSize: 8)"};
    // A menu entry does show its caption among the design values, unlike the button above, and has
    // no position, colour or font rows. This entry lies inside another one's list and is selected
    // by name without that list being opened.
    QTest::newRow("Menu") << "greetwin"
                          << ""
                          << "Form1"
                          << "mnuForm1"
                          << QStringList{R"(Kind: Menu)", R"(Caption: Form1)",
                                         R"(Enabled: -1 (True))", R"(Visible: -1 (True))"}
                          << QStringList{R"(Caption: Form1)", R"(Enabled: -1 (True))",
                                         R"(Visible: -1 (True))"};
    // The empty control name stands for the form itself. Of its design only the kind is expected,
    // and of its current values only the caption.
    QTest::newRow("Form") << "greetwin"
                          << ""
                          << "Form1"
                          << "" << QStringList{R"(Kind: Form)"}
                          << QStringList{R"(Caption: SALUTI)"};
    // Here the design sets BackColor itself, so both tables show 0x00FFFFFF, while the unset
    // ForeColor is "default" in one and black in the other. The frame's 1695 by 2535 twips come to
    // 113 by 169 pixels.
    QTest::newRow("Frame") << "greetstyle"
                           << ""
                           << "Form1"
                           << "Frame1"
                           << QStringList{R"(Kind: Frame)",
                                          R"(Left, top (twips): 240, 840)",
                                          R"(Width, height (twips): 1695, 2535)",
                                          R"(Left, top (pixels): 16, 56)",
                                          R"(Width, height (pixels): 113, 169)",
                                          R"(BackColor: 0x00FFFFFF)",
                                          R"(ForeColor: default)",
                                          R"(Font: Sans Serif, 12 pt, bold)",
                                          R"(TabIndex: 0)",
                                          R"(Enabled: -1 (True))",
                                          R"(Visible: -1 (True))"}
                           << QStringList{R"(Caption: Colore)",       R"(BackColor: 0x00FFFFFF)",
                                          R"(ForeColor: 0x00000000)", R"(Enabled: -1 (True))",
                                          R"(Visible: -1 (True))",    R"(FontBold: -1 (True))",
                                          R"(FontItalic: 0 (False))", R"(FontUnderline: 0 (False))",
                                          R"(FontSize: 12)"};
    // The click ticks the box, and its Value is then the plain number 1, not the -1 (True) that
    // Enabled, Visible and an option button's Value show.
    QTest::newRow("CheckBox") << "greetstyle"
                              << "click Check3"
                              << "Form1"
                              << "Check3"
                              << QStringList{R"(Kind: CheckBox)",
                                             R"(Left, top (twips): 240, 1320)",
                                             R"(Width, height (twips): 1695, 300)",
                                             R"(Left, top (pixels): 16, 88)",
                                             R"(Width, height (pixels): 113, 20)",
                                             R"(BackColor: 0x00FFFFFF)",
                                             R"(ForeColor: default)",
                                             R"(Font: Sans Serif, 12 pt, bold)",
                                             R"(TabIndex: 10)",
                                             R"(Enabled: -1 (True))",
                                             R"(Visible: -1 (True))"}
                              << QStringList{
                                     R"(Caption: &Grassetto)",   R"(BackColor: 0x00FFFFFF)",
                                     R"(ForeColor: 0x00000000)", R"(Enabled: -1 (True))",
                                     R"(Visible: -1 (True))",    R"(FontBold: -1 (True))",
                                     R"(FontItalic: 0 (False))", R"(FontUnderline: 0 (False))",
                                     R"(FontSize: 12)",          R"(Value: 1)"};
    // The chosen button's Value is a truth value, -1 (True), where the check box above has a
    // number. Its ForeColor 0x0000C000 has only the green byte set, and being set in the design it
    // is the same in both tables.
    QTest::newRow("OptionButton") << "greetstyle"
                                  << "click Option2"
                                  << "Form1"
                                  << "Option2"
                                  << QStringList{R"(Kind: OptionButton)",
                                                 R"(Left, top (twips): 240, 840)",
                                                 R"(Width, height (twips): 1335, 495)",
                                                 R"(Left, top (pixels): 16, 56)",
                                                 R"(Width, height (pixels): 89, 33)",
                                                 R"(BackColor: 0x00FFFFFF)",
                                                 R"(ForeColor: 0x0000C000)",
                                                 R"(Font: Sans Serif, 12 pt, bold)",
                                                 R"(TabIndex: 2)",
                                                 R"(Enabled: -1 (True))",
                                                 R"(Visible: -1 (True))"}
                                  << QStringList{
                                         R"(Caption: &Verde)",       R"(BackColor: 0x00FFFFFF)",
                                         R"(ForeColor: 0x0000C000)", R"(Enabled: -1 (True))",
                                         R"(Visible: -1 (True))",    R"(FontBold: -1 (True))",
                                         R"(FontItalic: 0 (False))", R"(FontUnderline: 0 (False))",
                                         R"(FontSize: 12)",          R"(Value: -1 (True))"};
    // The typed region becomes the Text row. The items follow the fixed rows, one List(n) row
    // each, counted from 0: a ListCount of 3 goes with List(0) to List(2), in alphabetical order
    // as Sorted asks. Sorted is expected in both tables.
    QTest::newRow("ComboBox") << "capitals"
                              << "click cboRegione; type MOLISE"
                              << "Form1"
                              << "cboRegione"
                              << QStringList{R"(Kind: ComboBox)",
                                             R"(Left, top (twips): 120, 720)",
                                             R"(Width, height (twips): 1815, 420)",
                                             R"(Left, top (pixels): 8, 48)",
                                             R"(Width, height (pixels): 121, 28)",
                                             R"(BackColor: default)",
                                             R"(ForeColor: default)",
                                             R"(Font: Sans Serif, 12 pt)",
                                             R"(TabIndex: 2)",
                                             R"(Sorted: -1 (True))",
                                             R"(Enabled: -1 (True))",
                                             R"(Visible: -1 (True))"}
                              << QStringList{
                                     R"(Text: MOLISE)",          R"(BackColor: 0x00FFFFFF)",
                                     R"(ForeColor: 0x00000000)", R"(Enabled: -1 (True))",
                                     R"(Visible: -1 (True))",    R"(FontBold: 0 (False))",
                                     R"(FontItalic: 0 (False))", R"(FontUnderline: 0 (False))",
                                     R"(FontSize: 12)",          R"(ListCount: 3)",
                                     R"(Sorted: -1 (True))",     R"(List(0): "BASILICATA")",
                                     R"(List(1): "MOLISE")",     R"(List(2): "PUGLIA")"};
    // The list is empty at the start, so the rows end with ListCount 0 and Sorted, and there is no
    // List(n) row at all. The height does not divide evenly: 2448 twips are 163.2 pixels, shown as
    // 163.
    QTest::newRow("ListBox") << "capitals"
                             << ""
                             << "Form1"
                             << "lstProvincie"
                             << QStringList{R"(Kind: ListBox)",
                                            R"(Left, top (twips): 2160, 720)",
                                            R"(Width, height (twips): 1935, 2448)",
                                            R"(Left, top (pixels): 144, 48)",
                                            R"(Width, height (pixels): 129, 163)",
                                            R"(BackColor: default)",
                                            R"(ForeColor: default)",
                                            R"(Font: Sans Serif, 12 pt)",
                                            R"(TabIndex: 1)",
                                            R"(Sorted: -1 (True))",
                                            R"(Enabled: -1 (True))",
                                            R"(Visible: -1 (True))"}
                             << QStringList{R"(BackColor: 0x00FFFFFF)",
                                            R"(ForeColor: 0x00000000)",
                                            R"(Enabled: -1 (True))",
                                            R"(Visible: -1 (True))",
                                            R"(FontBold: 0 (False))",
                                            R"(FontItalic: 0 (False))",
                                            R"(FontUnderline: 0 (False))",
                                            R"(FontSize: 12)",
                                            R"(ListCount: 0)",
                                            R"(Sorted: -1 (True))"};
    // The two clicks make the handlers write to the label, so the current values show the
    // program's work beside an unchanged design: the caption is the greeting and ForeColor has
    // gone from "default" to 0x00FF0000, which is blue, as the high byte of the three is the blue
    // one.
    QTest::newRow("Label") << "greetbanner"
                           << "click Option3; click Command1"
                           << "Form1"
                           << "Label1"
                           << QStringList{R"(Kind: Label)",
                                          R"(Left, top (twips): 240, 120)",
                                          R"(Width, height (twips): 5175, 615)",
                                          R"(Left, top (pixels): 16, 8)",
                                          R"(Width, height (pixels): 345, 41)",
                                          R"(BackColor: 0x00FFFFFF)",
                                          R"(ForeColor: default)",
                                          R"(Font: Sans Serif, 18 pt, bold)",
                                          R"(TabIndex: 0)",
                                          R"(Enabled: -1 (True))",
                                          R"(Visible: -1 (True))"}
                           << QStringList{R"(Caption: BUON GIORNO)",  R"(BackColor: 0x00FFFFFF)",
                                          R"(ForeColor: 0x00FF0000)", R"(Enabled: -1 (True))",
                                          R"(Visible: -1 (True))",    R"(FontBold: -1 (True))",
                                          R"(FontItalic: 0 (False))", R"(FontUnderline: 0 (False))",
                                          R"(FontSize: 18)"};
}

void ControlsTest::designAndCurrentValuesOfEachKind() {
    QFETCH(QString, program);
    QFETCH(QString, setup);
    QFETCH(QString, form);
    QFETCH(QString, control);
    QFETCH(QStringList, design);
    QFETCH(QStringList, current);

    // The Latin-1 bytes are a temporary that lives to the end of this statement, so the pointer is
    // good only while the constructor runs.
    Inspected inspected(program.toLatin1().constData(), "Form1");
    QVERIFY(inspected.window());
    QVERIFY(inspected.run(setup));
    // Selected after the setup, because several rows name a control of Form2, which is not open
    // until the script has opened it.
    QVERIFY(inspected.select(form, control));
    // Whole lists are compared, so a missing row, an extra one or a changed order fails as much as
    // a wrong value does.
    QCOMPARE(inspected.rows("designValues"), design);
    QCOMPARE(inspected.rows("currentValues"), current);
}

void ControlsTest::menuEntriesNestAsOnTheMenuBar() {
    Inspected inspected("greetwin", "Form1");
    // Opens the second form so that the tree has two windows to list, both with an Image1 of their
    // own.
    QVERIFY(inspected.run("menu Visualizza Form/Form1; window Form2"));
    QVERIFY(inspected.select("Form1", ""));
    const auto* tree = inspected.inspector().findChild<QTreeWidget*>("controlTree");
    QStringList lines;
    // The iterator goes through the tree from top to bottom, each item before its children, so the
    // lines come out in the order seen on the screen. It takes only a non-const tree, hence the
    // cast; nothing is changed through it.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it) {
        int depth = 0;
        // The depth is the number of items above this one: mnuForm1 has mnuForm and Form1 above
        // it, so 2, and its line is indented by 4 blanks.
        for (const QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent()) ++depth;
        // Every line is shown: its window's line and every entry above it are open.
        QVERIFY(tree->visualItemRect(*it).isValid());
        // Both its texts are shown whole: each cell is inside the view and as wide as its text.
        for (int column : {0, 1}) {
            // The rectangle is in the viewport's coordinates, which is why it is held against the
            // viewport's own. The width check is separate because a cell can lie wholly inside the
            // view and still cut its text short.
            const QRect cell = tree->visualRect(tree->indexFromItem(*it, column));
            QVERIFY2(tree->viewport()->rect().contains(cell) &&
                         cell.width() >= tree->fontMetrics().horizontalAdvance((*it)->text(column)),
                     qPrintable((*it)->text(column)));
        }
        lines << QString(depth * 2, ' ') + (*it)->text(0) + " (" + (*it)->text(1) + ")";
    }
    // clang-format off
    QCOMPARE(lines, (QStringList{
        "Form1 (Form)",
        "  Image1 (Image)",
        "  mnuForm (Menu)",
        "    mnuForm1 (Menu)",
        "  mnuEsci (Menu)",
        "Form2 (Form)",
        "  CommonDialog1 (CommonDialog)",
        "  cmdVisualizza (CommandButton)",
        "  Text2 (TextBox)",
        "  Text1 (TextBox)",
        "  cmdCancella (CommandButton)",
        "  cmdEsci (CommandButton)",
        "  Image1 (Image)",
        "  Label1 (Label)",
        "  mnuScelta (Menu)",
        "    mnuColore (Menu)",
        "    mnuCarattere (Menu)"}));
    // clang-format on
}

void ControlsTest::colourHasItsSwatch() {
    Inspected inspected("greetwin", "Form1");
    QVERIFY(inspected.run("menu Visualizza Form/Form1; window Form2"));
    QVERIFY(inspected.select("Form2", "cmdEsci"));
    const auto* table = inspected.inspector().findChild<QTableWidget*>("designValues");
    // The cell is found by its exact text, not by row number, so the test does not depend on where
    // BackColor stands. value(0) gives a null pointer when there is no such cell, and the check
    // below then ends the test before the icon is read.
    const QTableWidgetItem* back =
        table->findItems(QStringLiteral("0x00FFC0C0"), Qt::MatchExactly).value(0);
    QVERIFY(back);
    // 0x00BBGGRR: blue FF, green C0, red C0.
    QCOMPARE(back->icon().pixmap(14, 14).toImage().pixelColor(7, 7), QColor(0xC0, 0xC0, 0xFF));
}

void ControlsTest::currentValuesFollowTheProgram() {
    Inspected inspected("greetbanner", "Form1");
    QVERIFY(inspected.select("Form1", "Command1"));
    // The button must be seen disabled first, or the wait at the end would prove nothing about a
    // change.
    QVERIFY(inspected.rows("currentValues").contains("Enabled: 0 (False)"));
    // Selecting took place in the inspector, so the program's window is made the active one again
    // before input goes to it.
    inspected.window()->activateWindow();
    QVERIFY(inspected.run("window Form1; click Option1"));
    // The table may be refreshed a little after the click, so the row is waited for; QTRY_VERIFY
    // runs the event loop between its tries and fails only when its time is up.
    QTRY_VERIFY(inspected.rows("currentValues").contains("Enabled: -1 (True)"));
}

void ControlsTest::typedTextShowsWithoutAnEvent() {
    Inspected inspected("greetstyle", "Form1");
    QVERIFY(inspected.select("Form1", "Text2"));
    // Only typing follows the click, no button that would start a handler to copy the text, so the
    // row has to come from the text box's own state.
    QVERIFY(inspected.run("window Form1; click Text2; type Anna"));
    QTRY_VERIFY(inspected.rows("currentValues").contains("Text: Anna"));
}

// The dialog control's members as its dialogs leave them, OK or Cancel, shown as soon as the
// handler that opened the dialog has returned.
void ControlsTest::dialogControlHoldsWhatItsDialogLeft_data() {
    // Only the rows a case is about are listed, not the whole table as in the test of each kind.
    // In the scripts an answer stands before the menu step that uses it, because the dialog is
    // opened, and answered, while that step runs.
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QStringList>("held");
    // The script gives the colour as red, green, blue and the member holds it the other way round:
    // B0, 10, 30 becomes 0x003010B0. The font row shows that a colour dialog leaves the font
    // members alone.
    QTest::newRow("colour, OK") << "colour B01030; menu Scegli/Colore"
                                << QStringList{"Color: 0x003010B0", "FontBold: 0 (False)"};
    // Cancelled with nothing chosen before, the colour stays at its starting value of zero.
    QTest::newRow("colour, Cancel") << "colour cancel; menu Scegli/Colore"
                                    << QStringList{"Color: 0x00000000", "FontBold: 0 (False)"};
    // The second dialog is cancelled, and the colour taken by the first must still be there:
    // Cancel keeps the value held and does not set it back to zero.
    QTest::newRow("colour OK, then Cancel")
        << "colour B01030; menu Scegli/Colore; colour cancel; menu Scegli/Colore"
        << QStringList{"Color: 0x003010B0", "FontBold: 0 (False)"};
    // The reverse of the first case: the font members take what was chosen and Color stays at
    // zero.
    QTest::newRow("font, OK") << "font 14 bold italic; menu Scegli/Carattere"
                              << QStringList{"Color: 0x00000000", "FontBold: -1 (True)",
                                             "FontItalic: -1 (True)", "FontSize: 14"};
    // The values are the starting ones listed for CommonDialog above, 8 pt with no style set.
    QTest::newRow("font, Cancel") << "font cancel; menu Scegli/Carattere"
                                  << QStringList{"FontBold: 0 (False)", "FontItalic: 0 (False)",
                                                 "FontSize: 8"};
}

void ControlsTest::dialogControlHoldsWhatItsDialogLeft() {
    QFETCH(QString, answers);
    QFETCH(QStringList, held);
    Inspected inspected("greetwin", "Form1");
    QVERIFY(inspected.run("menu Visualizza Form/Form1; window Form2"));
    // Selected before the dialogs are opened, so the table is already on show and has to be
    // brought up to date, not merely filled once at the end.
    QVERIFY(inspected.select("Form2", "CommonDialog1"));
    QVERIFY(inspected.run(answers));
    // Read once, without waiting: the values have to be in the table by the time run() returns. On
    // a failure all its rows are printed, which tells a wrong value from a missing row.
    const QStringList rows = inspected.rows("currentValues");
    for (const QString& row : held) QVERIFY2(rows.contains(row), qPrintable(rows.join(", ")));
}

// The province list's items, count and order as the handler fills and empties it.
void ControlsTest::listItemsFollowTheProgram() {
    Inspected inspected("capitals", "Form1");
    QVERIFY(inspected.select("Form1", "lstProvincie"));
    QVERIFY(inspected.run("click cboRegione; type PUGLIA; click Command1"));
    // mid(8) skips the rows before ListCount: BackColor, ForeColor, Enabled, Visible, FontBold,
    // FontItalic, FontUnderline and FontSize. Five provinces give List(0) to List(4), in
    // alphabetical order.
    QCOMPARE(inspected.rows("currentValues").mid(8),
             (QStringList{R"(ListCount: 5)", R"(Sorted: -1 (True))", R"(List(0): "BARI")",
                          R"(List(1): "BRINDISI")", R"(List(2): "FOGGIA")", R"(List(3): "LECCE")",
                          R"(List(4): "TARANTO")"}));
    // A second press with other text in the box empties the list: the count falls from 5 to 0 and
    // the five item rows must go with it, not stay behind from the longer table.
    QVERIFY(inspected.run("click cboRegione; type x; click Command1"));
    QCOMPARE(inspected.rows("currentValues").mid(8),
             (QStringList{R"(ListCount: 0)", R"(Sorted: -1 (True))"}));
}

void ControlsTest::outlineFollowsTheSelection() {
    Inspected inspected("greetstyle", "Form1");
    QWidget* window = inspected.window();
    // The outline is a child of the window, so the control's corner is mapped into the window's
    // coordinates first. It stands 2 pixels out on every side: a control of 113 by 20 pixels has
    // an outline of 117 by 24.
    const auto outlineAround = [&](const char* name) {
        const auto* outline = window->findChild<QWidget*>(QStringLiteral("inspectorOutline"));
        const auto* target = window->findChild<QWidget*>(QString::fromLatin1(name));
        return outline && outline->isVisible() &&
               outline->geometry() == QRect(target->mapTo(window, QPoint(0, 0)), target->size())
                                          .adjusted(-2, -2, 2, 2);
    };
    QVERIFY(inspected.select("Form1", "Command2"));
    QVERIFY(outlineAround("Command2"));
    // A control inside a frame: the outline is placed in the window, around the control.
    QVERIFY(inspected.select("Form1", "Check3"));
    QVERIFY(outlineAround("Check3"));
    // Moving from one control to the next must leave a single outline, not one for each control
    // selected so far.
    QCOMPARE(window->findChildren<QWidget*>(QStringLiteral("inspectorOutline")).size(), 1);
    // The form itself has no outline.
    QVERIFY(inspected.select("Form1", ""));
    // findChild() finds hidden widgets too, so the outline has to be gone altogether, not just
    // hidden.
    QVERIFY(!window->findChild<QWidget*>(QStringLiteral("inspectorOutline")));
}

// The bar's entry is outlined for an entry of the bar and for one in its list, and the outline
// follows the entry when its caption changes its width.
void ControlsTest::menuEntryIsOutlinedOnTheMenuBar() {
    Inspected inspected("greetwin", "Form1");
    QWidget* window = inspected.window();
    auto* bar = window->findChild<QMenuBar*>();
    // Like the check for controls, but an entry of the bar is an action with no widget of its own,
    // so its place is asked of the bar. The result is cut to the window: an entry at (0, 0) would
    // have its outline start at (-2, -2), and the part outside is taken off. False as well when no
    // entry of the bar has the caption.
    const auto outlineAround = [&](const QString& caption) {
        const auto* outline = window->findChild<QWidget*>(QStringLiteral("inspectorOutline"));
        for (QAction* entry : bar->actions()) {
            if (entry->text() != caption) continue;
            const QRect around = bar->actionGeometry(entry)
                                     .translated(bar->mapTo(window, QPoint(0, 0)))
                                     .adjusted(-2, -2, 2, 2)
                                     .intersected(window->rect());
            return outline && outline->isVisible() && outline->geometry() == around;
        }
        return false;
    };
    QVERIFY(inspected.select("Form1", "mnuEsci"));
    QVERIFY(outlineAround("Esci"));
    // This entry is in a list that is closed, so there is nothing of it to draw around; the
    // outline belongs on the bar's entry the list hangs from.
    QVERIFY(inspected.select("Form1", "mnuForm1"));
    QVERIFY(outlineAround("Visualizza Form"));
    QVERIFY(inspected.select("Form1", "mnuForm"));
    // The longer caption is written through the inspector to the entry just selected, which makes
    // it wider on the bar.
    QVERIFY(inspected.edit("Caption", "Visualizza una Form"));
    // Looking the entry up by the new caption checks the edit too: until the bar has it, the
    // function finds no entry and returns false. The wait leaves time for the bar to be laid out
    // and the outline to follow.
    QTRY_VERIFY(outlineAround("Visualizza una Form"));
    QCOMPARE(window->findChildren<QWidget*>(QStringLiteral("inspectorOutline")).size(), 1);
}

// Supplies main() with the QApplication that widgets need. The class with Q_OBJECT is defined in
// this source and not in a header, so its generated code is included after it.
QTEST_MAIN(ControlsTest)
#include "controls_test.moc"
