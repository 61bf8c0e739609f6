// The region and capitals window driven as a user would: the combo box, the list, the buttons,
// the keyboard order, the close box and resizing.
#include "forms_test.h"
#include "program.h"
#include "program_fixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace forms::testing;

namespace {

// The expected rows for each region. Comparing string lists checks order as well as content, so
// these must stay in the order the window shows them.
const QStringList puglia{"BARI", "BRINDISI", "FOGGIA", "LECCE", "TARANTO"};
const QStringList basilicata{"MATERA", "POTENZA"};
const QStringList molise{"CAMPOBASSO", "ISERNIA"};

}  // namespace

// Qt Test calls init and cleanup around every test function and every data row, so each case
// starts with a newly opened window and nothing carries over. The four pointers are looked up
// again each time and are good only until cleanup stops the program.
class WindowTest : public ProgramFixture {
    Q_OBJECT

    QComboBox* combo = nullptr;
    QListWidget* list = nullptr;
    QPushButton* show = nullptr;
    QPushButton* quit = nullptr;

  private slots:
    void init() {
        start<capitals::Form1>(capitals::programInfo, "Form1");
        combo = control<QComboBox>(window, "cboRegione");
        list = control<QListWidget>(window, "lstProvincie");
        show = control<QPushButton>(window, "Command1");
        quit = control<QPushButton>(window, "Command2");
        // When init fails, Qt Test skips the test function, which is why the tests use these
        // pointers without checking them.
        QVERIFY(combo && list && show && quit);
    }
    void cleanup() { stop(); }

    // Opening the list must not choose anything: the index is still -1 while the list is open, and
    // Escape closes it with the edit field and the list of capitals still empty.
    void dropDownListsTheRegionsSortedWithNoneChosen() {
        QCOMPARE(combo->currentText(), QString());
        QAbstractItemView* view = openList(combo);
        QVERIFY(view);
        QCOMPARE(rowsOf(view), (QStringList{"BASILICATA", "MOLISE", "PUGLIA"}));
        QCOMPARE(combo->currentIndex(), -1);
        pressKey(Qt::Key_Escape);
        QTRY_VERIFY(!view->isVisible());
        QCOMPARE(combo->currentText(), QString());
        QVERIFY(list->count() == 0);
    }

    // Each row gives the user's steps, then the edit field and the capitals expected after the
    // last one. One string may hold several steps separated by ";".
    void listShowsTheCapitalsOfTheRegionInTheComboBox_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("editField");
        QTest::addColumn<QStringList>("rows");

        QTest::newRow("at start") << QStringList{} << "" << QStringList{};
        QTest::newRow("clicked at once") << QStringList{"click Command1"} << "" << QStringList{};
        QTest::newRow("PUGLIA picked with the mouse")
            << QStringList{"pick cboRegione PUGLIA", "click Command1"} << "PUGLIA" << puglia;
        QTest::newRow("BASILICATA picked with the mouse")
            << QStringList{"pick cboRegione BASILICATA", "click Command1"} << "BASILICATA"
            << basilicata;
        QTest::newRow("MOLISE picked with the mouse")
            << QStringList{"pick cboRegione MOLISE", "click Command1"} << "MOLISE" << molise;
        QTest::newRow("PUGLIA picked with the keyboard")
            << QStringList{"keypick cboRegione PUGLIA", "click Command1"} << "PUGLIA" << puglia;
        QTest::newRow("BASILICATA picked with the keyboard")
            << QStringList{"keypick cboRegione BASILICATA", "click Command1"} << "BASILICATA"
            << basilicata;
        QTest::newRow("MOLISE picked with the keyboard")
            << QStringList{"keypick cboRegione MOLISE", "click Command1"} << "MOLISE" << molise;
        QTest::newRow("PUGLIA typed")
            << QStringList{"click cboRegione; type PUGLIA", "click Command1"} << "PUGLIA" << puglia;
        QTest::newRow("BASILICATA typed")
            << QStringList{"click cboRegione; type BASILICATA", "click Command1"} << "BASILICATA"
            << basilicata;
        QTest::newRow("MOLISE typed")
            << QStringList{"click cboRegione; type MOLISE", "click Command1"} << "MOLISE" << molise;
        QTest::newRow("lower case")
            << QStringList{"click cboRegione; type puglia", "click Command1"} << "puglia"
            << QStringList{};
        QTest::newRow("mixed case")
            << QStringList{"click cboRegione; type Molise", "click Command1"} << "Molise"
            << QStringList{};
        // Two blanks follow "type": the first ends the verb, the second belongs to the text, so
        // the field holds " PUGLIA", which matches no region.
        QTest::newRow("leading blank")
            << QStringList{"click cboRegione; type  PUGLIA", "click Command1"} << " PUGLIA"
            << QStringList{};
        QTest::newRow("trailing blank")
            << QStringList{"click cboRegione; type BASILICATA ", "click Command1"} << "BASILICATA "
            << QStringList{};
        // The field must still read "PUG"; a box that completed the text while typing would turn
        // it into "PUGLIA" and fill the list.
        QTest::newRow("start of a region, not completed")
            << QStringList{"click cboRegione; type PUG", "click Command1"} << "PUG"
            << QStringList{};
        QTest::newRow("another region")
            << QStringList{"click cboRegione; type LAZIO", "click Command1"} << "LAZIO"
            << QStringList{};
        QTest::newRow("accented letter")
            << QStringList{"click cboRegione; type PUGLIÀ", "click Command1"} << "PUGLIÀ"
            << QStringList{};
        QTest::newRow("non-Latin letters")
            << QStringList{"click cboRegione; type ΜΟΛΙΣΕ", "click Command1"} << "ΜΟΛΙΣΕ"
            << QStringList{};
        // The second click must replace the rows, giving five again and not ten.
        QTest::newRow("same region clicked twice")
            << QStringList{"pick cboRegione PUGLIA", "click Command1", "click Command1"} << "PUGLIA"
            << puglia;
        // Choosing a region changes only the edit field. The rows of PUGLIA stay beside "MOLISE"
        // until Command1 is clicked, as the next case does.
        QTest::newRow("another region picked, no click")
            << QStringList{"pick cboRegione PUGLIA", "click Command1", "keypick cboRegione MOLISE"}
            << "MOLISE" << puglia;
        QTest::newRow("another region picked, then clicked")
            << QStringList{"pick cboRegione PUGLIA", "click Command1", "keypick cboRegione MOLISE",
                           "click Command1"}
            << "MOLISE" << molise;
        // The list holds PUGLIA's five rows when ROMA is looked up, so this shows that an unknown
        // text clears old rows, which a case starting from an empty list cannot show.
        QTest::newRow("other text after a region empties the list")
            << QStringList{"click cboRegione; type PUGLIA", "click Command1",
                           "click cboRegione; erase", "click cboRegione; type ROMA",
                           "click Command1"}
            << "ROMA" << QStringList{};
        QTest::newRow("a row selected")
            << QStringList{"pick cboRegione PUGLIA", "click Command1", "pick lstProvincie LECCE"}
            << "PUGLIA" << puglia;
    }
    // A failed step ends the test early, since the window would not be in the state the row
    // describes. The count of 3 shows that typed texts such as "LAZIO" are not added to the combo
    // box's items.
    void listShowsTheCapitalsOfTheRegionInTheComboBox() {
        QFETCH(QStringList, steps);
        QFETCH(QString, editField);
        QFETCH(QStringList, rows);
        if (!act(steps)) return;
        QCOMPARE(combo->lineEdit()->text(), editField);
        QCOMPARE(rowsOf(list), rows);
        QCOMPARE(combo->count(), 3);
        QVERIFY(!program->ended());
    }

    // The second pick must deselect ISERNIA, leaving CAMPOBASSO alone.
    void oneRowIsSelectedAtATime() {
        act({"click cboRegione; type MOLISE", "click Command1", "pick lstProvincie ISERNIA",
             "pick lstProvincie CAMPOBASSO"});
        QCOMPARE(list->selectedItems().size(), 1);
        QCOMPARE(list->selectedItems().front()->text(), QStringLiteral("CAMPOBASSO"));
    }

    // The key goes to whichever widget has the focus, so Space ends the program here only because
    // Command2 has it from the start.
    void opensWithTheFocusOnEsciAndSpaceEnds() {
        QCOMPARE(QApplication::focusWidget(), quit);
        pressKey(Qt::Key_Space);
        QTRY_VERIFY(program->ended());
        QCOMPARE(program->exitCode(), 0);
        QVERIFY(visibleForms().isEmpty());
    }

    // The focus starts on Command2, so three presses reach the list, the combo box and Command1,
    // and the fourth proves that the order wraps round to Command2. Label1 never appears.
    void tabFollowsTheDesignOrderPastTheLabel() {
        QList<QWidget*> visited;
        for (int i = 0; i < 4; ++i) {
            pressKey(Qt::Key_Tab);
            visited << QApplication::focusWidget();
        }
        QCOMPARE(visited, (QList<QWidget*>{list, combo, show, quit}));
    }

    void enterAndEscapeDoNothing() {
        act({"click cboRegione; type PUGLIA", "enter", "escape"});
        quit->setFocus();
        act("escape");
        // Time for a delayed reaction to show itself; without the wait, the checks below could
        // pass before the program had ended.
        QTest::qWait(50);
        QCOMPARE(list->count(), 0);
        QVERIFY(!program->ended());
        QCOMPARE(visibleForms(), QStringList{"Form1"});
    }

    void esciClickedEnds() {
        act({"pick cboRegione PUGLIA", "click Command2"});
        QTRY_VERIFY(program->ended());
        QCOMPARE(program->exitCode(), 0);
        QVERIFY(visibleForms().isEmpty());
    }

    void closeBoxEnds() {
        window->close();
        // Checked without waiting, unlike after a key or a click: the program must have ended by
        // the time close() returns.
        QVERIFY(program->ended());
        QCOMPARE(program->exitCode(), 0);
        QVERIFY(visibleForms().isEmpty());
    }

    // Geometry is relative to the parent widget, so it changes only if a control is moved or
    // resized within it. It is recorded after the list is filled, and compared once with the
    // window larger and once at 120 by 90, too small to show the controls on the right, such as
    // the list at x 144.
    void resizingMovesNoControl() {
        act({"click cboRegione; type PUGLIA", "click Command1"});
        const QList<QWidget*> controls{show, combo, list, quit, control<QWidget>(window, "Label1")};
        QList<QRect> before;
        for (QWidget* c : controls) before << c->geometry();
        for (const QSize size : {window->size() + QSize(200, 150), QSize(120, 90)}) {
            window->resize(size);
            // Waits for the new size to take effect, so that the geometry is not read before any
            // layout reaction to it.
            QTRY_COMPARE(window->size(), size);
            QList<QRect> now;
            for (QWidget* c : controls) now << c->geometry();
            QCOMPARE(now, before);
        }
        QCOMPARE(rowsOf(list), puglia);
    }
};

// Supplies main() with the application object. The include after it is needed because a class with
// Q_OBJECT is defined in this source file.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
