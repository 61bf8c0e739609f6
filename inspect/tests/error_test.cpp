// The error path under the inspector: the run time's message traced where it was raised, and the
// program ending as it does without the inspector.
#include "failing_program.h"
#include "forms_test.h"
#include "inspected.h"

#include <QPushButton>
#include <QTest>

using namespace forms::testing;

// Drives two programs under the inspector until a run-time error ends them: one raised by a click
// on a button, the other by a property value edited in the inspector. Both tests empty the trace
// just before the failing step, so that they can compare the whole of it, and then expect an ended
// program with exit code 1.
class ErrorTest : public QObject {
    Q_OBJECT

  private slots:
    void errorIsTracedWhereRaisedAndTheProgramEnds() {
        Inspected inspected(failing, "Failing");
        QVERIFY(inspected.window());
        inspected.clearTrace();
        auto* button = control<QPushButton>(inspected.window(), "Command1");
        // The expected text starts with the title that `failing` sets, "capitals", and is in
        // Italian like that program's language.
        QCOMPARE(errorMessageOf([&] { QTest::mouseClick(button, Qt::LeftButton); }),
                 "capitals|Errore di run-time '380':\n\nValore della proprietà non valido");
        // The box breaks the message after the number; the trace keeps it on one line.
        QCOMPARE(
            inspected.trace(),
            (QStringList{"Failing: Command1_Click",
                         "  error: Errore di run-time '380': Valore della proprietà non valido",
                         "  End"}));
        QVERIFY(inspected.program().ended());
        QCOMPARE(inspected.program().exitCode(), 1);
        QVERIFY(visibleForms().isEmpty());
    }

    void liveEditThatFailsEndsTheProgramAsAHandlerWould() {
        Inspected inspected("greetwin", "Form1");
        QVERIFY(inspected.run("menu Visualizza Form/Form1; window Form2"));
        QVERIFY(inspected.select("Form2", "Text1"));
        inspected.clearTrace();
        QString message;
        // The edit brings up the modal error box, so the second function has to answer it while
        // the edit is still under way.
        QVERIFY(whileModal([&] { inspected.edit("FontSize", "0"); },
                           [&](QWidget* box) {
                               // Read before Return is sent, as the box may not outlive the key.
                               message = box->property("text").toString();
                               QTest::keyClick(box, Qt::Key_Return);
                           }));
        QCOMPARE(message, "Run-time error '380':\n\nInvalid property value");
        QCOMPARE(
            inspected.trace(),
            (QStringList{"The inspector writes Text1.FontSize",
                         // The write raised the error: the message is under it.
                         "  write Text1.FontSize: 12 → 0",
                         "    error: Run-time error '380': Invalid property value", "    End"}));
        QVERIFY(inspected.program().ended());
        QCOMPARE(inspected.program().exitCode(), 1);
    }
};

QTEST_MAIN(ErrorTest)
#include "error_test.moc"
