// The run time's standard error message in capitals' language: a run-time error in a handler
// shows the Italian message and ends the program with a failure status.
#include "forms_test.h"

#include <forms/forms.h>

#include <QPushButton>
#include <QTest>

using namespace forms::testing;

namespace {

// A window whose only button fails as a run-time operation would: capitals itself has no
// operation that can fail for what the user enters.
class Failing : public forms::Form {
  public:
    static inline int number = 0;
    static inline forms::String detail;

    Failing()
        : Form(
              {.name = "Failing", .caption = u"Prova", .clientWidth = 3000, .clientHeight = 1500}) {
        Command1.Click = [] { throw forms::Error(number, detail); };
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

class ErrorMessageTest : public QObject {
    Q_OBJECT

  private slots:
    void runTimeErrorShowsTheItalianMessageAndEnds_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("message");

        QTest::newRow("invalid property value")
            << forms::errors::InvalidPropertyValue << ""
            << "capitals|Errore di run-time '380':\n\nValore della proprietà non valido";
        QTest::newRow("with a detail")
            << forms::errors::TypeMismatch << "Text"
            << "capitals|Errore di run-time '13':\n\nTipo non corrispondente: Text";
        QTest::newRow("number outside the catalogue")
            << 1004 << ""
            << "capitals|Errore di run-time '1004':\n\nErrore definito dall'applicazione o "
               "dall'oggetto";
    }
    void runTimeErrorShowsTheItalianMessageAndEnds() {
        QFETCH(int, number);
        QFETCH(QString, detail);
        QFETCH(QString, message);
        Failing::number = number;
        Failing::detail = forms::String(reinterpret_cast<const char16_t*>(detail.utf16()),
                                        static_cast<std::size_t>(detail.size()));

        forms::Program program({.title = u"capitals", .language = forms::Language::Italian});
        program.start<Failing>();
        QWidget* window = formWindow("Failing");
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* button = control<QPushButton>(window, "Command1");
        QVERIFY(button);
        QCOMPARE(errorMessageOf([&] { QTest::mouseClick(button, Qt::LeftButton); }), message);
        QVERIFY(program.ended());
        QCOMPARE(program.exitCode(), 1);
        QVERIFY(visibleForms().isEmpty());
        QTest::qWait(1);
    }
};

QTEST_MAIN(ErrorMessageTest)
#include "error_message_test.moc"
