// Ending a program outside Program::exec, as tests and tools do, leaves the next program's modal
// loops working: its error message waits for the user.
#include "forms_test.h"

#include <forms/forms.h>

#include <QPushButton>
#include <QTest>

using namespace forms::testing;

namespace {

class Failing : public forms::Form {
  public:
    Failing()
        : Form(
              {.name = "Failing", .caption = u"Prova", .clientWidth = 3000, .clientHeight = 1500}) {
        Command1.Click = [] { throw forms::Error(forms::errors::InvalidPropertyValue); };
    }
    forms::CommandButton Command1{*this,
                                  {.name = "Command1",
                                   .caption = u"Prova",
                                   .left = 120,
                                   .top = 120,
                                   .width = 1815,
                                   .height = 660}};
};

}  // namespace

class ProgramEndTest : public QObject {
    Q_OBJECT

  private slots:
    void errorMessageOfEachProgramInTurnWaitsForOk() {
        for (int round = 0; round < 3; ++round) {
            forms::Program program({.title = u"prova"});
            program.start<Failing>();
            QWidget* window = formWindow("Failing");
            QVERIFY(window);
            QVERIFY(QTest::qWaitForWindowExposed(window));
            auto* button = control<QPushButton>(window, "Command1");
            QCOMPARE(errorMessageOf([&] { QTest::mouseClick(button, Qt::LeftButton); }),
                     QStringLiteral("prova|Run-time error '380':\n\nInvalid property value"));
            QVERIFY(program.ended());
            QCOMPARE(program.exitCode(), 1);
        }
    }
};

QTEST_MAIN(ProgramEndTest)
#include "program_end_test.moc"
