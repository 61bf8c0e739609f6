// Undo of a live edit with Ctrl+Z on the Controls page: the value the edit replaced written back
// through the run time, last edit first, where "Back to design" would write the design's.
#include "inspected.h"

#include <QTest>

class UndoTest : public QObject {
    Q_OBJECT

  private slots:
    void ctrlZWritesBackWhatTheEditReplaced() {
        Inspected inspected("greetwin", "Form1");
        QVERIFY(inspected.run(greetingScript + "; click cmdVisualizza"));
        QVERIFY(inspected.select("Form2", "Text1"));
        QVERIFY(inspected.edit("Text", "x"));
        QVERIFY(inspected.edit("ForeColor", "0x000000FF"));
        inspected.clearTrace();
        auto* panel = &inspected.inspector().controls();
        QTest::keyClick(panel, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(inspected.rows("currentValues").contains("ForeColor: 0x00000000"));
        QTest::keyClick(panel, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(inspected.rows("currentValues").contains("Text: Ciao Mario"));
        QTest::keyClick(panel, Qt::Key_Z, Qt::ControlModifier);  // nothing left to undo
        QCOMPARE(inspected.trace(), QStringList({"The inspector writes Text1.ForeColor",
                                                 "  write Text1.ForeColor: 0x000000FF → 0x00000000",
                                                 "The inspector writes Text1.Text",
                                                 R"(  write Text1.Text: "x" → "Ciao Mario")"}));
    }
};

QTEST_MAIN(UndoTest)
#include "undo_test.moc"
