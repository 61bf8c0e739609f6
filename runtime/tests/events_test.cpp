// The run time's event rules, focus and keyboard, driven by real input on the test window.
#include "sampler_fixture.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

// Drives the test window with mouse, Space and access keys and compares what its handlers wrote. A
// fresh window is opened before each test and each data row and closed after it, so the expected
// strings hold the whole log from the start: a missing, doubled or misplaced event changes them.
// Input may take effect after the sending call returns, so several checks poll with QTRY_ macros,
// while checks that nothing happened wait a fixed time first.
class EventsTest : public SamplerFixture {
    Q_OBJECT

    // How the user acts on a control.
    void act(QWidget* w, const QString& how, char key) {
        // Every other value of `how` means the access key; `key` matters only there.
        if (how == "mouse") {
            QTest::mouseClick(w, Qt::LeftButton);
        } else if (how == "space") {
            w->setFocus();
            QTest::keyClick(w, Qt::Key_Space);
        } else {
            // Goes to the window, not to `w`: the letter alone decides which control reacts.
            forms::testing::pressAccessKey(window, key);
        }
    }

  private slots:
    void init() { open(); }
    void cleanup() { close(); }

    void checkBoxClickComesAfterTheValueChanged_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("how");
        QTest::addColumn<char>("key");
        QTest::addColumn<QString>("logged");
        for (const char* how : {"mouse", "space", "access key"}) {
            QTest::addRow("unchecked, %s", how) << "Check1" << how << 's' << "Check1=1;";
            // A grayed box goes to checked: the user's toggles know only 0 and 1.
            QTest::addRow("grayed, %s", how) << "Check2" << how << 'g' << "Check2=1;";
        }
    }
    // The digit in each entry is what the handler reads from Value during Click. Were Click raised
    // before the change, the first act on Check1 would log "Check1=0;" instead of "Check1=1;".
    void checkBoxClickComesAfterTheValueChanged() {
        QFETCH(QString, control);
        QFETCH(QString, how);
        QFETCH(char, key);
        QFETCH(QString, logged);
        auto* box = get<QCheckBox>(control.toLatin1());
        act(box, how, key);
        QTRY_COMPARE(log(), logged);
        act(box, how, key);
        QTRY_COMPARE(log(), logged + control + "=0;");
        // A tristate QCheckBox would also pass through the partial state on user clicks; the row
        // that starts grayed must not leave that flag on.
        QVERIFY(!box->isTristate());
    }

    void optionClickOnlyWhenItBecomesTheOneThatIsOn_data() {
        QTest::addColumn<QString>("how");
        for (const char* how : {"mouse", "space", "access key"}) QTest::newRow(how) << how;
    }
    void optionClickOnlyWhenItBecomesTheOneThatIsOn() {
        QFETCH(QString, how);
        auto* one = get<QRadioButton>("Option1");
        auto* two = get<QRadioButton>("Option2");
        act(one, how, 'u');
        QTRY_COMPARE(log(), QStringLiteral("Option1;"));
        act(one, how, 'u');  // already on: nothing is raised
        // The log already matches, so a polling comparison would pass at once; the wait gives a
        // late second entry time to show up.
        QTest::qWait(250);
        QCOMPARE(log(), QStringLiteral("Option1;"));
        act(two, how, 'd');
        QTRY_COMPARE(log(), QStringLiteral("Option1;Option2;"));
        // Option1 went off when Option2 came on, and the log above holds no entry for that.
        QVERIFY(!one->isChecked());
        QVERIFY(two->isChecked());
    }

    void theWholeBoxOfAnOptionOrCheckBoxAnswersAClick() {
        auto* option = get<QRadioButton>("Option2");
        auto* check = get<QCheckBox>("Check1");
        // The point lies three pixels inside the right edge at half height, away from the
        // indicator and possibly beyond the text.
        QTest::mouseClick(option, Qt::LeftButton, {},
                          QPoint(option->width() - 3, option->height() / 2));
        QTest::mouseClick(check, Qt::LeftButton, {},
                          QPoint(check->width() - 3, check->height() / 2));
        QVERIFY(option->isChecked());
        QCOMPARE(check->checkState(), Qt::Checked);
        QCOMPARE(log(), QStringLiteral("Option2;Check1=1;"));
    }

    void writingFalseTurnsTheOptionOffAndRaisesNothing() {
        auto* one = get<QRadioButton>("Option1");
        QTest::mouseClick(one, Qt::LeftButton);
        QCOMPARE(log(), QStringLiteral("Option1;"));
        QTest::mouseClick(get<QPushButton>("cmdAzione"),
                          Qt::LeftButton);  // writes Option1.Value = False
        QVERIFY(!one->isChecked());
        // Option2 does not take over: both may be off together.
        QVERIFY(!get<QRadioButton>("Option2")->isChecked());
        QCOMPARE(log(), QStringLiteral("Option1;diverso;"));
        // Option1 is off again, so this click changes it and raises Click, unlike a click on an
        // option already on.
        QTest::mouseClick(one, Qt::LeftButton);  // and it can be chosen again
        QCOMPARE(log(), QStringLiteral("Option1;diverso;Option1;"));
    }

    void disabledControlAndItsAccessKeyRaiseNothing() {
        auto* off = get<QPushButton>("cmdSpento");
        QVERIFY(!off->isEnabled());
        QTest::mouseClick(off, Qt::LeftButton);
        forms::testing::pressAccessKey(window, 'p');
        QTest::qWait(250);
        QCOMPARE(log(), QString());
    }

    void focusOpensOnTheLowestTabIndexThatCanTakeIt() {
        // Frame1 (0) takes no focus and cmdSpento (1) is disabled: Option1 (2) has it.
        QCOMPARE(QApplication::focusWidget(), get<QWidget>("Option1"));
    }

    void tabFollowsTheTabIndex() {
        QStringList visited;
        // The name is noted before each Tab, so the first is the control focused at opening, and
        // where the ninth Tab leads is not checked.
        for (int i = 0; i < 9; ++i) {
            visited << QApplication::focusWidget()->objectName();
            forms::testing::pressKey(Qt::Key_Tab);
        }
        // Qt's Tab enters a group of options once; the label, frame and disabled button are
        // passed over; the multi-line box gives Tab on instead of taking it.
        QCOMPARE(visited, (QStringList{"Option1", "Check1", "Check2", "Text1", "Text2", "cmdAzione",
                                       "cmdFine", "cmdErrore", "cmdChiudi"}));
    }

    void aLabelsAccessKeyFocusesTheNextControlInTheKeyboardOrder() {
        forms::testing::pressAccessKey(window, 't');
        QTRY_VERIFY(get<QWidget>("Combo1")->hasFocus());
    }

    void spaceClicksTheFocusedButton() {
        auto* action = get<QPushButton>("cmdAzione");
        action->setFocus();
        // keyClick sends press and release, and a button clicks on the release, so the log can be
        // compared directly.
        QTest::keyClick(action, Qt::Key_Space);
        QCOMPARE(log(), QStringLiteral("diverso;"));
    }

    void accessKeyClicksAButton() {
        forms::testing::pressAccessKey(window, 'a');
        QTRY_COMPARE(log(), QStringLiteral("diverso;"));
        QVERIFY(!get<QPushButton>("cmdAzione")->text().isEmpty());
    }
};

QTEST_MAIN(EventsTest)
#include "events_test.moc"
