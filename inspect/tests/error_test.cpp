// The error path under the inspector: the run time's message traced where it was raised, and the
// program ending as it does without the inspector.
#include "forms_test.h"
#include "inspected.h"

#include <forms/forms.h>

#include <QPushButton>
#include <QTest>

using namespace forms::testing;

namespace {

// A window whose button fails as a run-time operation would, after one write.
class Failing : public forms::Form {
  public:
    Failing()
        : Form(
              {.name = "Failing", .caption = u"Prova", .clientWidth = 3000, .clientHeight = 1500}) {
        Command1.Click = [this] {
            Command1.Caption = u"Ancora";
            throw forms::Error(forms::errors::InvalidPropertyValue);
        };
    }

    forms::CommandButton Command1{*this,
                                  {.name = "Command1",
                                   .caption = u"Prova",
                                   .left = 120,
                                   .top = 120,
                                   .width = 1815,
                                   .height = 660}};
};

const InspectedProgram failing{"failing",
                               {.title = u"capitals", .language = forms::Language::Italian},
                               [](forms::Program& p) { p.start<Failing>(); }};

}  // namespace

class ErrorTest : public QObject {
    Q_OBJECT

  private slots:
    void errorIsTracedWhereRaisedAndTheProgramEnds() {
        Inspected inspected(failing, "Failing");
        QVERIFY(inspected.window());
        inspected.clearTrace();
        auto* button = control<QPushButton>(inspected.window(), "Command1");
        QCOMPARE(errorMessageOf([&] { QTest::mouseClick(button, Qt::LeftButton); }),
                 "capitals|Errore di run-time '380':\n\nValore della proprietà non valido");
        QCOMPARE(
            inspected.trace(),
            (QStringList{
                "Failing: Command1_Click", R"(  write Command1.Caption: "Prova" → "Ancora")",
                "  error: Errore di run-time '380': Valore della proprietà non valido", "  End"}));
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
        QVERIFY(whileModal([&] { inspected.edit("FontSize", "0"); },
                           [&](QWidget* box) {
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
