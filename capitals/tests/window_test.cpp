// The region and capitals window driven as a user would: the combo box, the list, the buttons,
// the keyboard order, the close box and resizing.
#include "forms_test.h"
#include "program.h"
#include "program_fixture.h"
#include "region_box.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace forms::testing;
using capitals::testing::rowsOf;

namespace {

const QStringList puglia{"BARI", "BRINDISI", "FOGGIA", "LECCE", "TARANTO"};
const QStringList basilicata{"MATERA", "POTENZA"};
const QStringList molise{"CAMPOBASSO", "ISERNIA"};

}  // namespace

class WindowTest : public ProgramFixture {
    Q_OBJECT

    QComboBox* combo = nullptr;
    QListWidget* list = nullptr;
    QPushButton* show = nullptr;
    QPushButton* quit = nullptr;

    QAbstractItemView* openWithMouse() { return capitals::testing::openWithMouse(combo); }
    bool pickWithMouse(const QString& text) {
        return capitals::testing::pickWithMouse(combo, text);
    }
    bool pickWithKeyboard(const QString& text) {
        return capitals::testing::pickWithKeyboard(combo, text);
    }

    void clickRow(const QString& text) {
        const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(found.front()).center());
    }

    // One step of a case: "pick X" (mouse in the drop-down list), "key X" (keyboard in it),
    // "type X" (into the edit field), "erase" (the edit field), "click" (Visualizza
    // Capoluoghi), "row X" (a click on that row of the list).
    void perform(const QString& step) {
        const qsizetype blank = step.indexOf(QLatin1Char(' '));
        const QString verb = step.left(blank);
        const QString arg = blank < 0 ? QString() : step.mid(blank + 1);
        if (verb == "pick") {
            QVERIFY2(pickWithMouse(arg), qPrintable(step));
        } else if (verb == "key") {
            QVERIFY2(pickWithKeyboard(arg), qPrintable(step));
        } else if (verb == "type") {
            QTest::mouseClick(combo->lineEdit(), Qt::LeftButton);
            typeText(keyboardTarget(), arg);
        } else if (verb == "erase") {
            QTest::mouseClick(combo->lineEdit(), Qt::LeftButton);
            eraseText();
        } else if (verb == "click") {
            QTest::mouseClick(show, Qt::LeftButton);
        } else if (verb == "row") {
            clickRow(arg);
        } else {
            QFAIL(qPrintable("unknown step " + step));
        }
    }

  private slots:
    void init() {
        start<capitals::Form1>(capitals::programInfo, "Form1");
        combo = control<QComboBox>(window, "cboRegione");
        list = control<QListWidget>(window, "lstProvincie");
        show = control<QPushButton>(window, "Command1");
        quit = control<QPushButton>(window, "Command2");
        QVERIFY(combo && list && show && quit);
    }
    void cleanup() { stop(); }

    void dropDownListsTheRegionsSortedWithNoneChosen() {
        QCOMPARE(combo->currentText(), QString());
        QAbstractItemView* view = openWithMouse();
        QVERIFY(view);
        QCOMPARE(rowsOf(view), (QStringList{"BASILICATA", "MOLISE", "PUGLIA"}));
        QCOMPARE(combo->currentIndex(), -1);
        pressKey(Qt::Key_Escape);
        QTRY_VERIFY(!view->isVisible());
        QCOMPARE(combo->currentText(), QString());
        QVERIFY(list->count() == 0);
    }

    void listShowsTheCapitalsOfTheRegionInTheComboBox_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("editField");
        QTest::addColumn<QStringList>("rows");

        QTest::newRow("at start") << QStringList{} << "" << QStringList{};
        QTest::newRow("clicked at once") << QStringList{"click"} << "" << QStringList{};
        QTest::newRow("PUGLIA picked with the mouse")
            << QStringList{"pick PUGLIA", "click"} << "PUGLIA" << puglia;
        QTest::newRow("BASILICATA picked with the mouse")
            << QStringList{"pick BASILICATA", "click"} << "BASILICATA" << basilicata;
        QTest::newRow("MOLISE picked with the mouse")
            << QStringList{"pick MOLISE", "click"} << "MOLISE" << molise;
        QTest::newRow("PUGLIA picked with the keyboard")
            << QStringList{"key PUGLIA", "click"} << "PUGLIA" << puglia;
        QTest::newRow("BASILICATA picked with the keyboard")
            << QStringList{"key BASILICATA", "click"} << "BASILICATA" << basilicata;
        QTest::newRow("MOLISE picked with the keyboard")
            << QStringList{"key MOLISE", "click"} << "MOLISE" << molise;
        QTest::newRow("PUGLIA typed") << QStringList{"type PUGLIA", "click"} << "PUGLIA" << puglia;
        QTest::newRow("BASILICATA typed")
            << QStringList{"type BASILICATA", "click"} << "BASILICATA" << basilicata;
        QTest::newRow("MOLISE typed") << QStringList{"type MOLISE", "click"} << "MOLISE" << molise;
        QTest::newRow("lower case")
            << QStringList{"type puglia", "click"} << "puglia" << QStringList{};
        QTest::newRow("mixed case")
            << QStringList{"type Molise", "click"} << "Molise" << QStringList{};
        QTest::newRow("leading blank")
            << QStringList{"type  PUGLIA", "click"} << " PUGLIA" << QStringList{};
        QTest::newRow("trailing blank")
            << QStringList{"type BASILICATA ", "click"} << "BASILICATA " << QStringList{};
        QTest::newRow("start of a region, not completed")
            << QStringList{"type PUG", "click"} << "PUG" << QStringList{};
        QTest::newRow("another region")
            << QStringList{"type LAZIO", "click"} << "LAZIO" << QStringList{};
        QTest::newRow("accented letter")
            << QStringList{"type PUGLIÀ", "click"} << "PUGLIÀ" << QStringList{};
        QTest::newRow("non-Latin letters")
            << QStringList{"type ΜΟΛΙΣΕ", "click"} << "ΜΟΛΙΣΕ" << QStringList{};
        QTest::newRow("same region clicked twice")
            << QStringList{"pick PUGLIA", "click", "click"} << "PUGLIA" << puglia;
        QTest::newRow("another region picked, no click")
            << QStringList{"pick PUGLIA", "click", "key MOLISE"} << "MOLISE" << puglia;
        QTest::newRow("another region picked, then clicked")
            << QStringList{"pick PUGLIA", "click", "key MOLISE", "click"} << "MOLISE" << molise;
        QTest::newRow("other text after a region empties the list")
            << QStringList{"type PUGLIA", "click", "erase", "type ROMA", "click"} << "ROMA"
            << QStringList{};
        QTest::newRow("a row selected")
            << QStringList{"pick PUGLIA", "click", "row LECCE"} << "PUGLIA" << puglia;
    }
    void listShowsTheCapitalsOfTheRegionInTheComboBox() {
        QFETCH(QStringList, steps);
        QFETCH(QString, editField);
        QFETCH(QStringList, rows);
        for (const QString& step : steps) {
            perform(step);
            if (QTest::currentTestFailed()) return;
        }
        QCOMPARE(combo->lineEdit()->text(), editField);
        QCOMPARE(rowsOf(list), rows);
        QCOMPARE(combo->count(), 3);
        QVERIFY(!program->ended());
    }

    void oneRowIsSelectedAtATime() {
        perform("type MOLISE");
        perform("click");
        clickRow("ISERNIA");
        clickRow("CAMPOBASSO");
        QCOMPARE(list->selectedItems().size(), 1);
        QCOMPARE(list->selectedItems().front()->text(), QStringLiteral("CAMPOBASSO"));
    }

    void opensWithTheFocusOnEsciAndSpaceEnds() {
        QCOMPARE(QApplication::focusWidget(), quit);
        pressKey(Qt::Key_Space);
        QTRY_VERIFY(program->ended());
        QCOMPARE(program->exitCode(), 0);
        QVERIFY(visibleForms().isEmpty());
    }

    void tabFollowsTheDesignOrderPastTheLabel() {
        QList<QWidget*> visited;
        for (int i = 0; i < 4; ++i) {
            pressKey(Qt::Key_Tab);
            visited << QApplication::focusWidget();
        }
        QCOMPARE(visited, (QList<QWidget*>{list, combo, show, quit}));
    }

    void enterAndEscapeDoNothing() {
        perform("type PUGLIA");
        pressKey(Qt::Key_Return);
        pressKey(Qt::Key_Escape);
        quit->setFocus();
        pressKey(Qt::Key_Escape);
        QTest::qWait(50);
        QCOMPARE(list->count(), 0);
        QVERIFY(!program->ended());
        QCOMPARE(visibleForms(), QStringList{"Form1"});
    }

    void esciClickedEnds() {
        perform("pick PUGLIA");
        QTest::mouseClick(quit, Qt::LeftButton);
        QTRY_VERIFY(program->ended());
        QCOMPARE(program->exitCode(), 0);
        QVERIFY(visibleForms().isEmpty());
    }

    void closeBoxEnds() {
        window->close();
        QVERIFY(program->ended());
        QCOMPARE(program->exitCode(), 0);
        QVERIFY(visibleForms().isEmpty());
    }

    void resizingMovesNoControl() {
        perform("type PUGLIA");
        perform("click");
        const QList<QWidget*> controls{show, combo, list, quit, control<QWidget>(window, "Label1")};
        QList<QRect> before;
        for (QWidget* c : controls) before << c->geometry();
        for (const QSize size : {window->size() + QSize(200, 150), QSize(120, 90)}) {
            window->resize(size);
            QTRY_COMPARE(window->size(), size);
            QList<QRect> now;
            for (QWidget* c : controls) now << c->geometry();
            QCOMPARE(now, before);
        }
        QCOMPARE(rowsOf(list), puglia);
    }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
