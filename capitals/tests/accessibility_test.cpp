// The region and capitals window as a screen reader reads it, through Qt's accessibility
// interfaces: every control's role, name, states and label, and the window itself.
#include "accessible_table.h"
#include "forms_test.h"
#include "program.h"
#include "program_fixture.h"

#include <QTest>

using namespace forms::testing;

class AccessibilityTest : public ProgramFixture {
    Q_OBJECT

  private slots:
    void init() { start<capitals::Form1>(capitals::programInfo, "Form1"); }
    void cleanup() { stop(); }

    void everyControlAndTheWindow_data() {
        addAccessibleColumns();
        // clang-format off
        QTest::newRow("window")       << "" << "Window" << "PROVINCE" << "enabled" << "";
        QTest::newRow("Command1")     << "Command1" << "Button" << "Visualizza Capoluoghi" << "enabled focusable" << "";
        QTest::newRow("cboRegione")   << "cboRegione" << "ComboBox" << "Scegli la Regione" << "enabled focusable" << "by Label1";
        QTest::newRow("lstProvincie") << "lstProvincie" << "List" << "" << "enabled focusable" << "";
        QTest::newRow("Command2")     << "Command2" << "Button" << "Esci" << "enabled focusable" << "";
        QTest::newRow("Label1")       << "Label1" << "StaticText" << "Scegli la Regione:" << "enabled" << "for cboRegione";
        // clang-format on
    }
    void everyControlAndTheWindow() { compareAccessibleRow(window); }

    void theTableCoversEveryControl() {
        QCOMPARE(controlNames(window),
                 (QStringList{"Command1", "Command2", "Label1", "cboRegione", "lstProvincie"}));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
