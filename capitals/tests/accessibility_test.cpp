// The region and capitals window as a screen reader reads it, through Qt's accessibility
// interfaces: every control's role, name, states and label, and the window itself.
#include "accessible_table.h"
#include "forms_test.h"
#include "program.h"
#include "program_fixture.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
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

    // Whatever is typed into the region box or chosen in it, a screen reader still hears it
    // named by its label; what it holds is its value.
    void theRegionBoxKeepsItsName_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("chosen");  // then the next region chosen with the Down key
        QTest::newRow("a region's start") << "MOL" << false;
        QTest::newRow("the label's own words") << "Scegli" << false;
        QTest::newRow("typed, then a region chosen") << "x" << true;
        QTest::newRow("a long text") << QString(5000, u'z') << false;
    }
    void theRegionBoxKeepsItsName() {
        QFETCH(QString, typed);
        QFETCH(bool, chosen);
        auto* box = get<QComboBox>("cboRegione");
        click(box->lineEdit());
        typeText(box->lineEdit(), typed);
        if (chosen) pressKey(Qt::Key_Down);
        QVERIFY(!box->currentText().isEmpty());
        const AccessibleRow row = accessibleRow(box);
        QCOMPARE(row.role, QStringLiteral("ComboBox"));
        QCOMPARE(row.name, QStringLiteral("Scegli la Regione"));
        QCOMPARE(row.relation, QStringLiteral("by Label1"));
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(box);
        QCOMPARE(item->text(QAccessible::Value), box->currentText());
        QCOMPARE(item->child(1)->object(), box->lineEdit());
    }

    void theTableCoversEveryControl() {
        QCOMPARE(controlNames(window),
                 (QStringList{"Command1", "Command2", "Label1", "cboRegione", "lstProvincie"}));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
