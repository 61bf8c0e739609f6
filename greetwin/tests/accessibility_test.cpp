// greetwin's two windows as a screen reader reads them, through Qt's accessibility interfaces:
// every control's role, name, states and label, the picture's description, and the windows.
#include "accessible_table.h"
#include "greetwin_test.h"
#include "program_fixture.h"

using namespace greetwin::testing;

// Compares what the accessibility interfaces report with one table row per control, for the
// launcher as started and for the greeting window opened from it. Qt Test runs init and cleanup
// around each data row, so each row reads a newly started program. The row with an empty control
// name is the window itself. A last test opens the two standard dialogs from the menu and reads
// their role and name while they are up.
class AccessibilityTest : public ProgramFixture {
    Q_OBJECT

  private slots:
    void init() { start<greetwin::Form1>(greetwin::programInfo, "Form1"); }
    void cleanup() { stop(); }

    void launcher_data() {
        addAccessibleColumns();
        // clang-format off
        QTest::newRow("window") << "" << "Window" << "SALUTI" << "enabled" << "";
        QTest::newRow("Image1") << "Image1" << "Graphic" << pictureDescription() << "enabled" << "";
        // clang-format on
    }
    void launcher() {
        // The rows look only at the controls they name; this list is what fails when a control is
        // added or lost.
        QCOMPARE(controlNames(window), QStringList{"Image1"});
        compareAccessibleRow(window);
    }

    void greeting_data() {
        addAccessibleColumns();
        // clang-format off
        QTest::newRow("window")        << "" << "Window" << "SALUTI" << "enabled" << "";
        // The button's text is "&Visualizza"; the ampersand only marks the access key and must not
        // be read out.
        QTest::newRow("cmdVisualizza") << "cmdVisualizza" << "Button" << "Visualizza" << "enabled focusable" << "";
        // The name comes from Label1, "Nome:" without its colon, and the relation has to hold from
        // both ends, here and in Label1's row. Text1 has no label, so its name stays empty.
        QTest::newRow("Text2")         << "Text2" << "EditableText" << "Nome" << "enabled focusable editable" << "by Label1";
        QTest::newRow("Text1")         << "Text1" << "EditableText" << "" << "enabled focusable editable" << "";
        QTest::newRow("cmdCancella")   << "cmdCancella" << "Button" << "Cancella" << "enabled focusable" << "";
        QTest::newRow("cmdEsci")       << "cmdEsci" << "Button" << "Esci" << "enabled focusable" << "";
        QTest::newRow("Image1")        << "Image1" << "Graphic" << pictureDescription() << "enabled" << "";
        QTest::newRow("Label1")        << "Label1" << "StaticText" << "Nome:" << "enabled" << "for Text2";
        // clang-format on
    }
    void greeting() {
        QWidget* greeting = openGreeting(window);
        QVERIFY(greeting);
        QCOMPARE(controlNames(greeting), (QStringList{"Image1", "Label1", "Text1", "Text2",
                                                      "cmdCancella", "cmdEsci", "cmdVisualizza"}));
        compareAccessibleRow(greeting);
    }

    // The standard dialogs keep their own role and title beside the frames of the windows.
    void dialogsStayDialogs_data() {
        QTest::addColumn<QString>("entry");
        QTest::newRow("Colore") << "Colore";
        QTest::newRow("Carattere") << "Carattere";
    }
    void dialogsStayDialogs() {
        QFETCH(QString, entry);
        QWidget* greeting = openGreeting(window);
        QVERIFY(greeting);
        AccessibleRow dialog;
        // The row is copied out while the dialog is open and compared afterwards, because a
        // failing QCOMPARE inside the lambda would return from the lambda alone.
        QVERIFY(whileModal(
            [&] {
                chooseMenu(greeting, {"Scegli", entry});
            },
            [&](QWidget* modal) {
                dialog = accessibleRow(modal);
                QTest::keyClick(modal, Qt::Key_Escape);
            }));
        QCOMPARE(dialog.role, QStringLiteral("Dialog"));
        QVERIFY(!dialog.name.isEmpty());
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
