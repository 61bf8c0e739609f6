// Hostile texts pasted into the region box come back whole, through the accessibility
// interface, after a press that lists nothing for them; a pasted 100 K text too, with a
// character outside the basic plane across Qt's default length limit.
#include "forms_test.h"
#include "hostile_texts.h"
#include "program.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace forms::testing;

class HostileTextTest : public QObject {
    Q_OBJECT
    std::unique_ptr<forms::Program> program;
    QLineEdit* region = nullptr;
    QListWidget* list = nullptr;
    QPushButton* show = nullptr;

    // Pastes `text` into the region box, presses "Visualizza Capoluoghi" twice and checks the
    // box still holds all of it and the list is empty.
    void pasteAndPress(const QString& text) {
        paste(region, text);
        QTest::mouseClick(show, Qt::LeftButton);
        QTest::mouseClick(show, Qt::LeftButton);
        QCOMPARE(accessibleText(region), text);
        QCOMPARE(list->count(), 0);
    }

  private slots:
    void init() {
        QWidget* window = startProgram<capitals::Form1>(program, capitals::programInfo, "Form1");
        QVERIFY(window);
        auto* combo = control<QComboBox>(window, "cboRegione");
        QVERIFY(combo);
        region = combo->lineEdit();
        list = control<QListWidget>(window, "lstProvincie");
        show = control<QPushButton>(window, "Command1");
        QVERIFY(region && list && show);
    }
    void cleanup() { stopProgram(program); }

    void pastedTextsComeBackWhole_data() { addHostileTextRows(20000); }
    void pastedTextsComeBackWhole() {
        QFETCH(QString, text);
        pasteAndPress(text);
    }

    void aTextOf100KCharactersComesBackWhole() {
        // The pair that would straddle 32,767 units, where Qt's default limit cuts.
        const QString text =
            u"PUGLIA"_qs.repeated(5461) + u"\U0001F600"_qs + u"MOLISE"_qs.repeated(11300);
        QVERIFY(text.size() > 100000 && text.at(32766).isHighSurrogate());
        pasteAndPress(text);
    }
};

QTEST_MAIN(HostileTextTest)
#include "hostile_text_test.moc"
