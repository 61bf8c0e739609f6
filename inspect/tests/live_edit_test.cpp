// Live edits from the Controls page: a write through the run time's own property write, with
// the events a handler's write raises, traced as the inspector's; and "back to design".
#include "forms_test.h"
#include "inspected.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QTest>

class LiveEditTest : public QObject {
    Q_OBJECT

  private slots:
    void checkBoxValueRunsItsClick() {
        Inspected inspected("greetstyle", "Form1");
        QVERIFY(inspected.select("Form1", "Check2"));
        inspected.clearTrace();
        QVERIFY(inspected.edit("Value", "1"));
        QWidget* window = inspected.window();
        QVERIFY(window->findChild<QCheckBox*>("Check2")->isChecked());
        // The handler ran: the greeting box's text is italic.
        QVERIFY(window->findChild<QWidget*>("Text1")->font().italic());
        QCOMPARE(inspected.trace(), (QStringList{
                                        "The inspector writes Check2.Value",
                                        "  write Check2.Value: 0 → 1",
                                        "    Form1: Check2_Click",
                                        "      read Check2.Value → 1",
                                        "      write Text1.FontItalic: 0 → -1",
                                        "      read Check2.Value → 1",
                                    }));
        QCOMPARE(inspected.rows("currentValues"), QStringList{"Value: 1"});
    }

    void writeWithoutEventsChangesOnlyTheControl() {
        // What if "&Visualizza" starts disabled?
        Inspected inspected("greetwin", "Form1");
        QVERIFY(inspected.run("menu Visualizza Form/Form1; window Form2"));
        QVERIFY(inspected.select("Form2", "cmdVisualizza"));
        inspected.clearTrace();
        QVERIFY(inspected.edit("Enabled", "0"));
        QVERIFY(!inspected.window()->findChild<QAbstractButton*>("cmdVisualizza")->isEnabled());
        QCOMPARE(inspected.trace(), (QStringList{"The inspector writes cmdVisualizza.Enabled",
                                                 "  write cmdVisualizza.Enabled: -1 → 0"}));
    }

    void backToDesignRestoresTheDesignValues() {
        Inspected inspected("greetstyle", "Form1");
        // Load disabled the greeting box and made it regular; the design has it enabled and in
        // the form's bold font.
        QVERIFY(inspected.select("Form1", "Text1"));
        inspected.clearTrace();
        QTest::keyClick(&inspected.inspector(), Qt::Key_B, Qt::AltModifier);
        auto* box = inspected.window()->findChild<QWidget*>("Text1");
        // The access key clicks the button once Qt's click animation is over.
        QTRY_VERIFY(box->isEnabled());
        QVERIFY(box->font().bold());
        QCOMPARE(
            inspected.trace(),
            (QStringList{"The inspector writes Text1.Enabled", "  write Text1.Enabled: 0 → -1",
                         "The inspector writes Text1.FontBold", "  write Text1.FontBold: 0 → -1"}));
        QVERIFY(inspected.rows("currentValues").contains("Enabled: -1"));
    }

    void textThatIsNoValueWritesNothing() {
        Inspected inspected("greetbanner", "Form1");
        QVERIFY(inspected.select("Form1", "Label1"));
        inspected.clearTrace();
        bool warned = false;
        QVERIFY(forms::testing::whileModal([&] { QVERIFY(inspected.edit("ForeColor", "red")); },
                                           [&](QWidget* box) {
                                               warned = true;
                                               QTest::keyClick(box, Qt::Key_Return);
                                           }));
        QVERIFY(warned);
        QVERIFY(inspected.trace().isEmpty());
        QVERIFY(inspected.rows("currentValues").contains("ForeColor: 0x00000000"));
    }
};

QTEST_MAIN(LiveEditTest)
#include "live_edit_test.moc"
