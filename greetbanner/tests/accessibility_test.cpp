// greetbanner's window as a screen reader reads it, through Qt's accessibility interfaces:
// every control's role, name, states and label, and the window, after a colour was chosen and
// the greeting shown.
#include "accessible_table.h"
#include "banner_window.h"
#include "forms_test.h"

#include <forms/program.h>

#include <QTest>

using namespace forms::testing;

// Starts a fresh window for each test, brings it to the greeting with Verde on, and compares what
// the accessibility interfaces report with a table of one row per control plus one for the window.
// init and cleanup run around every test function and every data row, so no row depends on
// another. The expected states follow from the two clicks in init: Option2 is checked, and
// Visualizza and Cancella are enabled because an option is on.
class AccessibilityTest : public QObject {
    Q_OBJECT

    std::unique_ptr<forms::Program> program;
    std::unique_ptr<banner::BannerWindow> banner;

  private slots:
    void init() {
        banner = std::make_unique<banner::BannerWindow>(program);
        QVERIFY(banner->isOpen());
        banner->perform(banner::Act::Verde);
        banner->perform(banner::Act::Visualizza);
    }
    void cleanup() {
        // The wrapper keeps a reference to the program, so it goes first.
        banner.reset();
        stopProgram(program);
    }

    void theTableCoversEveryControl() {
        // Pins the set of names, so a control added to the form fails here until the table below
        // has a row for it.
        QCOMPARE(controlNames(banner->window),
                 (QStringList{"Command1", "Command2", "Command3", "Frame1", "Label1", "Option1",
                              "Option2", "Option3", "Option4"}));
    }

    void everyControlAndTheWindow_data() {
        addAccessibleColumns();
        // clang-format off
        QTest::newRow("window")   << "" << "Window" << "SALUTI" << "enabled" << "";
        // The name is the label's text, which is the greeting only because init pressed
        // Visualizza.
        QTest::newRow("Label1")   << "Label1" << "StaticText" << "BUON GIORNO" << "enabled" << "";
        QTest::newRow("Frame1")   << "Frame1" << "Grouping" << "Scegli il colore" << "enabled" << "for Option1 for Option2 for Option3 for Option4";
        QTest::newRow("Option1")  << "Option1" << "RadioButton" << "Rosso" << "enabled focusable" << "by Frame1";
        QTest::newRow("Option2")  << "Option2" << "RadioButton" << "Verde" << "enabled focusable checked" << "by Frame1";
        QTest::newRow("Option3")  << "Option3" << "RadioButton" << "Blu" << "enabled focusable" << "by Frame1";
        QTest::newRow("Option4")  << "Option4" << "RadioButton" << "Nero" << "enabled focusable" << "by Frame1";
        QTest::newRow("Command1") << "Command1" << "Button" << "Visualizza" << "enabled focusable" << "";
        QTest::newRow("Command2") << "Command2" << "Button" << "Esci" << "enabled focusable" << "";
        QTest::newRow("Command3") << "Command3" << "Button" << "Cancella" << "enabled focusable" << "";
        // clang-format on
    }
    void everyControlAndTheWindow() { compareAccessibleRow(banner->window); }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
