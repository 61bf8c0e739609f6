// greetstyle's window as a screen reader reads it, through Qt's accessibility interfaces:
// every control's role, name, states and label, the picture's description and the window, as
// the window opens and after a colour and a style were chosen.
#include "accessible_table.h"
#include "window_fixture.h"

using namespace forms::testing;

// Each table has a _data function that supplies rows and a function of the same name that checks
// one row. Qt Test runs init and cleanup around every row, so each row sees a newly opened window
// and no state carries over.
class AccessibilityTest : public WindowFixture {
    Q_OBJECT

    // The rows both tables share: what choosing "Rosso" and "Grassetto" leaves unchanged.
    static void unchangedRows() {
        // clang-format off
        QTest::newRow("window")   << "" << "Window" << "SALUTI" << "enabled" << "";
        // The box has no caption, so its accessible name comes from Label1, without the colon.
        // This "by Label1" must agree with the "for Text2" in Label1's row.
        QTest::newRow("Text2")    << "Text2" << "EditableText" << "Nome" << "enabled focusable editable" << "by Label1";
        // The related controls stand in the order in which form1.h declares them, Check4 first, so
        // reordering the members can change this text.
        QTest::newRow("Frame2")   << "Frame2" << "Grouping" << "Carattere" << "enabled" << "for Check4 for Check3 for Check2";
        QTest::newRow("Check4")   << "Check4" << "CheckBox" << "Sottolineato" << "enabled focusable" << "by Frame2";
        // Names are expected without the access key marker: the caption "C&orsivo" is read as
        // "Corsivo".
        QTest::newRow("Check2")   << "Check2" << "CheckBox" << "Corsivo" << "enabled focusable" << "by Frame2";
        QTest::newRow("Command2") << "Command2" << "Button" << "Esci" << "enabled focusable" << "";
        QTest::newRow("Frame1")   << "Frame1" << "Grouping" << "Colore" << "enabled" << "for Option4 for Option3 for Option2 for Option1";
        QTest::newRow("Option4")  << "Option4" << "RadioButton" << "Nero" << "enabled focusable" << "by Frame1";
        QTest::newRow("Option3")  << "Option3" << "RadioButton" << "Blu" << "enabled focusable" << "by Frame1";
        QTest::newRow("Option2")  << "Option2" << "RadioButton" << "Verde" << "enabled focusable" << "by Frame1";
        QTest::newRow("Image1")   << "Image1" << "Graphic" << pictureDescription() << "enabled" << "";
        QTest::newRow("Label1")   << "Label1" << "StaticText" << "Nome:" << "enabled" << "for Text2";
        // clang-format on
    }

  private slots:
    void init() { open(); }
    void cleanup() { close(); }

    void theTableCoversEveryControl() {
        // The comparison depends on order, and the names are sorted. It checks this list, not the
        // tables: 11 controls in unchangedRows and 5 more in each table make the 16 here, so a new
        // control needs its rows as well as its name.
        QCOMPARE(controlNames(window),
                 (QStringList{"Check2", "Check3", "Check4", "Command1", "Command2", "Command3",
                              "Frame1", "Frame2", "Image1", "Label1", "Option1", "Option2",
                              "Option3", "Option4", "Text1", "Text2"}));
    }

    void asTheWindowOpens_data() {
        addAccessibleColumns();
        // These rows hold for both states; the five below are the ones that differ between the
        // tables.
        unchangedRows();
        // clang-format off
        QTest::newRow("Command1") << "Command1" << "Button" << "Visualizza" << "focusable" << "";
        QTest::newRow("Check3")   << "Check3" << "CheckBox" << "Grassetto" << "enabled focusable" << "by Frame2";
        // No label points at this box, so its name is empty. While disabled it lacks "enabled" but
        // still counts as focusable.
        QTest::newRow("Text1")    << "Text1" << "EditableText" << "" << "focusable editable" << "";
        QTest::newRow("Command3") << "Command3" << "Button" << "Cancella" << "focusable" << "";
        QTest::newRow("Option1")  << "Option1" << "RadioButton" << "Rosso" << "enabled focusable" << "by Frame1";
        // clang-format on
    }
    void asTheWindowOpens() { compareAccessibleRow(window); }

    void afterRedAndBold_data() {
        addAccessibleColumns();
        unchangedRows();
        // clang-format off
        QTest::newRow("Command1") << "Command1" << "Button" << "Visualizza" << "enabled focusable" << "";
        QTest::newRow("Check3")   << "Check3" << "CheckBox" << "Grassetto" << "enabled focusable checked" << "by Frame2";
        // The text is still empty here, as choosing a colour only enables the box.
        QTest::newRow("Text1")    << "Text1" << "EditableText" << "" << "enabled focusable editable" << "";
        QTest::newRow("Command3") << "Command3" << "Button" << "Cancella" << "enabled focusable" << "";
        QTest::newRow("Option1")  << "Option1" << "RadioButton" << "Rosso" << "enabled focusable checked" << "by Frame1";
        // clang-format on
    }
    void afterRedAndBold() {
        // Alt+R chooses "&Rosso", which enables the greeting box and two buttons, and Alt+G ticks
        // "&Grassetto". This is repeated for every row, since each has its own window.
        act({"alt r", "alt g"});
        compareAccessibleRow(window);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
