// The run time's event rules, focus and keyboard, driven by real input on the test window.
#include "sampler_fixture.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

class EventsTest : public SamplerFixture {
    Q_OBJECT

    // How the user acts on the control `name`: a click, Space where it has the focus, or its
    // access key `key`.
    void actOn(const QString& name, const QString& how, char key) {
        if (how == "mouse") {
            act("click " + name);
        } else if (how == "space") {
            get(name.toLatin1().constData())->setFocus();
            act("space");
        } else {
            act(QStringLiteral("alt ") + QLatin1Char(key));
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
    void checkBoxClickComesAfterTheValueChanged() {
        QFETCH(QString, control);
        QFETCH(QString, how);
        QFETCH(char, key);
        QFETCH(QString, logged);
        auto* box = get<QCheckBox>(control.toLatin1());
        actOn(control, how, key);
        QTRY_COMPARE(log(), logged);
        actOn(control, how, key);
        QTRY_COMPARE(log(), logged + control + "=0;");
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
        actOn("Option1", how, 'u');
        QTRY_COMPARE(log(), QStringLiteral("Option1;"));
        actOn("Option1", how, 'u');  // already on: nothing is raised
        QTest::qWait(250);
        QCOMPARE(log(), QStringLiteral("Option1;"));
        actOn("Option2", how, 'd');
        QTRY_COMPARE(log(), QStringLiteral("Option1;Option2;"));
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
        act("click Option1");
        QCOMPARE(log(), QStringLiteral("Option1;"));
        act("click cmdAzione");  // writes Option1.Value = False
        QVERIFY(!one->isChecked());
        QVERIFY(!get<QRadioButton>("Option2")->isChecked());
        QCOMPARE(log(), QStringLiteral("Option1;diverso;"));
        act("click Option1");  // and it can be chosen again
        QCOMPARE(log(), QStringLiteral("Option1;diverso;Option1;"));
    }

    void disabledControlAndItsAccessKeyRaiseNothing() {
        auto* off = get<QPushButton>("cmdSpento");
        QVERIFY(!off->isEnabled());
        act({"click cmdSpento", "alt p"});
        QTest::qWait(250);
        QCOMPARE(log(), QString());
    }

    void focusOpensOnTheLowestTabIndexThatCanTakeIt() {
        // Frame1 (0) takes no focus and cmdSpento (1) is disabled: Option1 (2) has it.
        QCOMPARE(QApplication::focusWidget(), get<QWidget>("Option1"));
    }

    void tabFollowsTheTabIndex() {
        QStringList visited;
        for (int i = 0; i < 9; ++i) {
            visited << QApplication::focusWidget()->objectName();
            act("tab");
        }
        // Qt's Tab enters a group of options once; the label, frame and disabled button are
        // passed over; the multi-line box gives Tab on instead of taking it.
        QCOMPARE(visited, (QStringList{"Option1", "Check1", "Check2", "Text1", "Text2", "cmdAzione",
                                       "cmdFine", "cmdErrore", "cmdChiudi"}));
    }

    void aLabelsAccessKeyFocusesTheNextControlInTheKeyboardOrder() {
        act("alt t");
        QTRY_VERIFY(get<QWidget>("Combo1")->hasFocus());
    }

    void spaceClicksTheFocusedButton() {
        get("cmdAzione")->setFocus();
        act("space");
        QCOMPARE(log(), QStringLiteral("diverso;"));
    }

    void accessKeyClicksAButton() {
        act("alt a");
        QTRY_COMPARE(log(), QStringLiteral("diverso;"));
        QVERIFY(!get<QPushButton>("cmdAzione")->text().isEmpty());
    }
};

QTEST_MAIN(EventsTest)
#include "events_test.moc"
