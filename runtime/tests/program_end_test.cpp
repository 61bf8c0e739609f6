// Ending a program outside Program::exec, as tests and tools do, leaves the next program's modal
// loops working: its error message waits for the user.
#include "failing_form.h"
#include "forms_test.h"

#include <forms/forms.h>

#include <QPushButton>
#include <QTest>

using namespace forms::testing;

class ProgramEndTest : public QObject {
    Q_OBJECT

  private slots:
    void errorMessageOfEachProgramInTurnWaitsForOk() {
        for (int round = 0; round < 3; ++round) {
            std::unique_ptr<forms::Program> program;
            QWidget* window = startProgram<FailingForm>(program, {.title = u"prova"}, "Failing");
            QVERIFY(window);
            auto* button = control<QPushButton>(window, "Command1");
            QCOMPARE(errorMessageOf([&] { QTest::mouseClick(button, Qt::LeftButton); }),
                     QStringLiteral("prova|Run-time error '380':\n\nInvalid property value"));
            QVERIFY(program->ended());
            QCOMPARE(program->exitCode(), 1);
        }  // the program ends here, with no events processed before the next one starts
    }
};

QTEST_MAIN(ProgramEndTest)
#include "program_end_test.moc"
