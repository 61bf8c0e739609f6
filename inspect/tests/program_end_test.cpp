// The trace kept after the program's end: the program's windows close as they do alone, the
// inspector stays open with the whole trace and says how the program ended, and closing it gives
// back the program's exit status.
#include "program_end.h"
#include "failing_program.h"
#include "forms_test.h"
#include "inspected.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

using namespace forms::testing;

class ProgramEndTest : public QObject {
    Q_OBJECT

  private slots:
    void traceStaysUntilTheInspectorCloses_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("lastLines");
        QTest::addColumn<QString>("note");
        const QString ended =
            "The program has ended (exit status 0). Its trace stays here "
            "until you close the inspector.";
        QTest::newRow("greetwin's Esci after a greeting")
            << "greetwin"
            << "menu Visualizza Form/Form1; window Form2; click Text2; type Mario; click "
               "cmdVisualizza; "
               "window Form1; menu Esci"
            << 0 << QStringList{"Form1: mnuEsci_Click", "  End"} << ended;
        QTest::newRow("the close box of greetbanner's only window")
            << "greetbanner"
            << "click Option2; close" << 0
            << QStringList{"  write Command3.Enabled: 0 (False) → -1 (True)", "Unload Form1", "End"}
            << ended;
        QTest::newRow("the close box of greetwin's launcher, its last window")
            << "greetwin"
            << "menu Visualizza Form/Form1; window Form2; close; window Form1; close" << 0
            << QStringList{"Unload Form2", "Unload Form1", "End"} << ended;
        QTest::newRow("an error")
            << "failing"
            << "click Command1" << 1
            << QStringList{"Failing: Command1_Click",
                           "  error: Errore di run-time '380': Valore della proprietà non valido",
                           "  End"}
            << "The program ended after an error (exit status 1). Its trace stays here until "
               "you close the inspector.";
    }
    void traceStaysUntilTheInspectorCloses() {
        QFETCH(QString, program);
        QFETCH(QString, script);
        QFETCH(int, status);
        QFETCH(QStringList, lastLines);
        QFETCH(QString, note);
        const bool fails = program == "failing";
        Inspected inspected(fails ? failing : *findProgram(program.toLatin1().constData()),
                            fails ? "Failing" : "Form1");
        QVERIFY(inspected.window());
        if (fails)
            QVERIFY(!errorMessageOf([&] { QVERIFY(inspected.run(script)); }).isNull());
        else
            QVERIFY(inspected.run(script));
        QVERIFY(inspected.program().ended());
        // The program's windows closed as they do without the inspector; the inspector did not.
        QTest::qWait(1);
        QVERIFY(visibleForms().isEmpty());
        InspectorWindow& inspector = inspected.inspector();
        QVERIFY(inspector.isVisible());

        QStringList trace;
        QString shownNote;
        QTimer::singleShot(0, &inspector, [&] {
            trace = inspected.trace();
            auto* label = inspector.findChild<QLabel*>("programEnded");
            if (label && label->isVisible()) shownNote = label->text();
            inspector.close();  // as its close box does
        });
        QCOMPARE(keepOpenAfterEnd(inspector, inspected.program().exitCode()), status);
        QCOMPARE(shownNote, note);
        // The whole trace is kept, from the start form's first event to the end.
        QVERIFY(trace.size() > lastLines.size());
        QCOMPARE(trace.mid(trace.size() - lastLines.size()), lastLines);
        QVERIFY(!inspector.isVisible());
    }
};

QTEST_MAIN(ProgramEndTest)
#include "program_end_test.moc"
