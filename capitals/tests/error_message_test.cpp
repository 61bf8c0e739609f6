// The run time's standard error message in capitals' language: a run-time error in a handler
// shows the Italian message and ends the program with a failure status.
#include "failing_form.h"
#include "forms_test.h"
#include "program.h"

#include <forms/forms.h>

#include <QPushButton>
#include <QTest>

using namespace forms::testing;

// Each data row starts a program of its own on FailingForm, presses its button and compares the
// text of the error message that appears.
class ErrorMessageTest : public QObject {
    Q_OBJECT

  private slots:
    void runTimeErrorShowsTheItalianMessageAndEnds_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("message");

        // The part before the bar is the title from programInfo, and the rest is the message
        // itself.
        QTest::newRow("invalid property value")
            << forms::errors::InvalidPropertyValue << ""
            << "capitals|Errore di run-time '380':\n\nValore della proprietà non valido";
        // A detail that is not empty follows the message after a colon.
        QTest::newRow("with a detail")
            << forms::errors::TypeMismatch << "Text"
            << "capitals|Errore di run-time '13':\n\nTipo non corrispondente: Text";
        // A number without a message of its own gets the general application-defined text but
        // keeps its number.
        QTest::newRow("number outside the catalogue")
            << 1004 << ""
            << "capitals|Errore di run-time '1004':\n\nErrore definito dall'applicazione o "
               "dall'oggetto";
    }
    void runTimeErrorShowsTheItalianMessageAndEnds() {
        QFETCH(int, number);
        QFETCH(QString, detail);
        QFETCH(QString, message);
        // Both values are static and outlive a row, so each row sets both before its program
        // starts.
        FailingForm::number = number;
        FailingForm::detail = detail.toStdU16String();

        std::unique_ptr<forms::Program> program;
        QWidget* window = startProgram<FailingForm>(program, capitals::programInfo, "Failing");
        QVERIFY(window);
        auto* button = control<QPushButton>(window, "Command1");
        QVERIFY(button);
        QCOMPARE(errorMessageOf([&] { QTest::mouseClick(button, Qt::LeftButton); }), message);
        QVERIFY(program->ended());
        // An error ends the program with 1, whereas Esci and the close box end it with 0.
        QCOMPARE(program->exitCode(), 1);
        QVERIFY(visibleForms().isEmpty());
        stopProgram(program);
    }
};

QTEST_MAIN(ErrorMessageTest)
#include "error_message_test.moc"
