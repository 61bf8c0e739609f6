// The two states of the window: what is enabled, what the keyboard reaches, and the end.
#include "window_fixture.h"

#include <QLineEdit>
#include <QPlainTextEdit>

class StateTest : public WindowFixture {
    Q_OBJECT

    QStringList tabCycle(Qt::KeyboardModifiers modifiers) const {
        // The focus is noted before each press, so the first entry is the starting control and the
        // place reached by the twelfth press is not in the list.
        QStringList visited;
        for (int i = 0; i < 12; ++i) {
            visited << focused();
            forms::testing::pressKey(Qt::Key_Tab, modifiers);
        }
        return visited;
    }

  private slots:
    void init() { open(); }
    void cleanup() { close(); }

    void withNoColourTheGreetingIsOutOfReach() {
        act({"click Text2", "append Ada", "alt i", "alt c"});
        QTest::qWait(250);  // an access key would have clicked by now
        QCOMPARE(get<QPlainTextEdit>("Text1")->toPlainText(), QString());
        act({"click Text1", "append mondo"});
        QCOMPARE(focused(), QStringLiteral("Text2"));
        QCOMPARE(get<QPlainTextEdit>("Text1")->toPlainText(), QString());
        QCOMPARE(get<QLineEdit>("Text2")->text(), QStringLiteral("Adamondo"));
        for (const char* off : {"Text1", "Command1", "Command3"})
            QVERIFY2(!get(off)->isEnabled(), off);
    }

    // Before a colour, Alt+I and Alt+C lead to disabled buttons and the other letters to no
    // control: none types its letter or does anything, wherever the focus is.
    void deadAccessKeysBeforeAColourDoNothing_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<char>("letter");
        for (const char* focus : {"Text2", "Option1", "Check2"})
            for (const char letter : {'i', 'c', 'x', 'k'})
                QTest::newRow(QByteArray("Alt+") + letter + " in " + focus) << focus << letter;
    }
    void deadAccessKeysBeforeAColourDoNothing() {
        QFETCH(QString, focus);
        QFETCH(char, letter);
        act({"click Text2", "append Ada"});
        get(focus.toLatin1().constData())->setFocus();
        forms::testing::pressAccessKey(window, letter);
        QTest::qWait(150);  // an access key would have clicked by now
        QCOMPARE(focused(), focus);
        QCOMPARE(get<QLineEdit>("Text2")->text(), QStringLiteral("Ada"));
        QCOMPARE(get<QPlainTextEdit>("Text1")->toPlainText(), QString());
        for (const char* option : {"Option1", "Option2", "Option3", "Option4"})
            QVERIFY2(!get<QAbstractButton>(option)->isChecked(), option);
        QVERIFY(!get<QAbstractButton>("Check2")->isChecked());
        QVERIFY(!program->ended());
    }

    // The window opens with the focus on "Rosso" but no colour chosen; a space chooses it.
    void spaceOnRossoAtOpenChoosesRed() {
        QCOMPARE(focused(), QStringLiteral("Option1"));
        QVERIFY(!get("Text1")->isEnabled());
        act("space");
        for (const char* on : {"Text1", "Command1", "Command3"}) QVERIFY2(get(on)->isEnabled(), on);
        QCOMPARE(get("Text1")->palette().color(QPalette::Active, QPalette::Text),
                 QColor(0xFF, 0, 0));
    }

    void aColourChoiceEnablesTheGreetingForGood() {
        // A second colour, clearing the box and ticking a style all follow the first choice; none
        // of them may disable the three controls again.
        act({"click Option3", "click Option1", "click Command3", "click Check2"});
        for (const char* on : {"Text1", "Command1", "Command3"}) QVERIFY2(get(on)->isEnabled(), on);
    }

    // Tab enters the colour options once, on the one that is on, and passes over what is
    // disabled; from the name box it leads straight to "Visualizza" once that is enabled.
    void tabFollowsTheTabIndexes_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("forward");
        QTest::newRow("no colour chosen")
            << QStringList{}
            << QStringList{"Option1", "Command2", "Check2", "Check3", "Check4", "Text2",
                           "Option1", "Command2", "Check2", "Check3", "Check4", "Text2"};
        // Nine stops are open now, so the twelve entries wrap round and repeat the first three.
        QTest::newRow("colour chosen")
            << QStringList{"click Option3"}
            << QStringList{"Option3", "Command2", "Command3", "Text1",   "Check2",   "Check3",
                           "Check4",  "Text2",    "Command1", "Option3", "Command2", "Command3"};
    }
    void tabFollowsTheTabIndexes() {
        QFETCH(QStringList, before);
        QFETCH(QStringList, forward);
        act(before);
        QCOMPARE(tabCycle({}), forward);
        // The backward walk starts where the forward one stopped, one place past its last entry.
        // With a colour chosen that is Text1, then Command3, Command2 and so on down to Command2
        // at forward position 1. Reversed, it covers positions 1 to 12, so the eleven shared with
        // the forward list are compared.
        QStringList backward = tabCycle(Qt::ShiftModifier);
        std::reverse(backward.begin(), backward.end());
        QCOMPARE(backward.mid(0, 11), forward.mid(1, 11));
    }

    void esciEndsTheProgram_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("how");
        for (const char* how : {"click Command2", "alt e"}) {
            QTest::addRow("no colour chosen, %s", how) << QStringList{} << how;
            QTest::addRow("colour chosen, %s", how)
                << QStringList{"click Option2", "click Command1"} << how;
        }
        // With no colour chosen, one Tab from Option1 reaches Command2, so the space presses it.
        QTest::newRow("space on the focused button") << QStringList{"tab"} << "space";
    }
    void esciEndsTheProgram() {
        QFETCH(QStringList, before);
        QFETCH(QString, how);
        act(before);
        QVERIFY(!program->ended());
        act(how);
        // Polls instead of checking once, because an access key clicks its button only after a
        // short delay.
        QTRY_VERIFY(program->ended());
        QCOMPARE(program->exitCode(), 0);
        QVERIFY(forms::testing::visibleForms().isEmpty());
    }

    void closingTheWindowEndsTheProgram() {
        // Takes the window's own close path, without the "Esci" handler, and must end with the
        // same exit code.
        window->close();
        QVERIFY(program->ended());
        QCOMPARE(program->exitCode(), 0);
    }
};

QTEST_MAIN(StateTest)
#include "state_test.moc"
