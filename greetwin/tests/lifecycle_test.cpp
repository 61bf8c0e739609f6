// The two windows' lifecycle: launcher alone, both open, greeting alone, and the moves between
// them; and a thousand openings and closings of the greeting window that leave nothing behind.
#include "greetwin_test.h"

#include <QMenuBar>

using namespace greetwin::testing;

// Walks the program through its states, which are the launcher alone, both windows, the greeting
// window alone, and ended. The table test plays a list of named moves through move() and then
// compares the open windows, the ended flag and the exit code. The other tests look closer at
// single transitions: choosing "Form1" while its window is open, "Esci" with both windows open,
// and many openings in a row. All of them begin with a newly started launcher.
class LifecycleTest : public QObject {
    Q_OBJECT

    std::unique_ptr<forms::Program> program;
    // Not owned; dangling or hidden after a move that closes the launcher, which is why move()
    // looks its windows up by name instead.
    QWidget* launcher = nullptr;

    // One move of the user. Returns false when the window it needs is not open.
    bool move(const QString& what) {
        // Looked up afresh for each move, as the move before may have closed or opened a window;
        // null means it is not open, and the moves that need it then return false.
        QWidget* first = formWindow("Form1");
        QWidget* greeting = formWindow("Form2");
        if (what == QLatin1String("Form1")) return first && openGreeting(first);
        if (what == QLatin1String("Esci")) return first && chooseMenu(first, {"Esci"});
        if (what == QLatin1String("launcher close box")) return first && first->close();
        // With the ampersand it is the greeting window's button, without it the launcher's menu
        // entry, which ends the program whatever is open.
        if (what == QLatin1String("&Esci")) {
            if (!greeting) return false;
            pressAccessKey(greeting, 'e');
            // The key's effect may come later, so the next move must not start until the window is
            // gone.
            return QTest::qWaitFor([] { return !formWindow("Form2"); });
        }
        if (what == QLatin1String("greeting close box")) return greeting && greeting->close();
        // A misspelt move fails its row instead of being skipped.
        return false;
    }

  private slots:
    void init() {
        launcher = startLauncher(program);
        QVERIFY(launcher);
    }
    void cleanup() { stopProgram(program); }

    void statesAndMoves_data() {
        QTest::addColumn<QStringList>("moves");
        QTest::addColumn<QStringList>("open");
        QTest::addColumn<bool>("ended");
        QTest::newRow("start: launcher alone") << QStringList{} << QStringList{"Form1"} << false;
        QTest::newRow("Form1: both open")
            << QStringList{"Form1"} << QStringList{"Form1", "Form2"} << false;
        QTest::newRow("&Esci: launcher alone")
            << QStringList{"Form1", "&Esci"} << QStringList{"Form1"} << false;
        QTest::newRow("greeting close box acts as &Esci")
            << QStringList{"Form1", "greeting close box"} << QStringList{"Form1"} << false;
        QTest::newRow("Form1 after &Esci: both open")
            << QStringList{"Form1", "&Esci", "Form1"} << QStringList{"Form1", "Form2"} << false;
        QTest::newRow("Esci, launcher alone: ended")
            << QStringList{"Esci"} << QStringList{} << true;
        QTest::newRow("Esci, both open: ended")
            << QStringList{"Form1", "Esci"} << QStringList{} << true;
        QTest::newRow("launcher close box, alone: ended")
            << QStringList{"launcher close box"} << QStringList{} << true;
        // Closing the launcher does not end the program while the greeting window is open; the two
        // rows after this one close that window too and expect the end.
        QTest::newRow("launcher close box, both: greeting alone")
            << QStringList{"Form1", "launcher close box"} << QStringList{"Form2"} << false;
        QTest::newRow("greeting alone, &Esci: ended")
            << QStringList{"Form1", "launcher close box", "&Esci"} << QStringList{} << true;
        QTest::newRow("greeting alone, close box: ended")
            << QStringList{"Form1", "launcher close box", "greeting close box"} << QStringList{}
            << true;
    }
    void statesAndMoves() {
        QFETCH(QStringList, moves);
        QFETCH(QStringList, open);
        QFETCH(bool, ended);
        for (const QString& m : moves) QVERIFY2(move(m), qPrintable(m));
        QTRY_COMPARE(program->ended(), ended);
        QStringList shown = visibleForms();
        // The order in which windows are listed does not matter; the rows give their names sorted,
        // Form1 before Form2.
        shown.sort();
        QCOMPARE(shown, open);
        // Holds for the rows that leave the program running as well: the code is 0 until something
        // sets another.
        QCOMPARE(program->exitCode(), 0);
    }

    void form1WhileOpenKeepsTheSameWindowUntouched() {
        QWidget* window = openGreeting(launcher);
        QVERIFY(window);
        typeName(window, QStringLiteral("Mario"));
        click(window, "cmdVisualizza");
        // Text that no press could produce. It lands in front of the greeting, and a window built
        // anew would have lost it.
        typeText(greetingBox(window), QStringLiteral("!"));
        QVERIFY(chooseMenu(launcher, {"Visualizza Form", "Form1"}));
        QTRY_COMPARE(formWindow("Form2"), window);
        int greetings = 0;
        // Counts hidden windows too, since topLevelWidgets lists them, so a second greeting window
        // that was created but never shown is also found. Each comparison adds 0 or 1.
        for (QWidget* w : QApplication::topLevelWidgets())
            greetings += w->objectName() == QLatin1String("Form2");
        QCOMPARE(greetings, 1);
        QCOMPARE(greeting(window), QStringLiteral("!Ciao Mario"));
        QCOMPARE(nameBox(window)->text(), QStringLiteral("Mario"));
        QCOMPARE(greetingBox(window)->font().pointSizeF(), 8.0);
    }

    void esciOfTheLauncherRunsNoGreetingHandler() {
        QWidget* window = openGreeting(launcher);
        QVERIFY(window);
        typeName(window, QStringLiteral("Mario"));
        QVERIFY(chooseMenu(launcher, {"Esci"}));
        QVERIFY(program->ended());
        QCOMPARE(program->exitCode(), 0);
        QVERIFY(visibleForms().isEmpty());
    }

    void aThousandOpeningsLeaveNoWindowBehind() {
        // Lets pending events run before the count, so that leftovers of the start are not taken
        // for part of the baseline.
        QTest::qWait(1);
        const qsizetype before = QApplication::topLevelWidgets().size();
        for (int i = 0; i < 1000; ++i) {
            QWidget* window = openGreeting(launcher);
            QVERIFY2(window, qPrintable(QString::number(i)));
            // Sent straight to the button, so the loop does not depend on where the focus is.
            QTest::keyClick(control<QWidget>(window, "cmdEsci"), Qt::Key_Space);
            QVERIFY(QTest::qWaitFor([] { return !formWindow("Form2"); }));
        }
        // Retried because a closed window may be deleted a little later than it disappears. One
        // window kept per round would leave the count 1000 too high.
        QTRY_COMPARE(QApplication::topLevelWidgets().size(), before);
        QVERIFY(!program->ended());
    }
};

QTEST_MAIN(LifecycleTest)
#include "lifecycle_test.moc"
