// The shared script of input steps on the test window: each verb does to the window what the
// user's keys and clicks do, a step that cannot be done says so, closes what it opened and ends
// the script, and a click into a window that is not active makes it the active one.
#include "sampler_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>

namespace {

// What the control shows: its text, a combo box's edit field, a list's current row.
QString shownBy(QWidget* control) {
    if (auto* list = qobject_cast<QListWidget*>(control))
        return list->currentItem() ? list->currentItem()->text() : QString();
    return forms::testing::captionOf(control);
}

}  // namespace

class ScriptTest : public SamplerFixture {
    Q_OBJECT

  private slots:
    void init() { open(); }
    void cleanup() { close(); }

    void eachStepDoesWhatTheUserDoes_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("shown");
        QTest::newRow("type at the caret, append at the end")
            << "click Text1; type Ma; key Home; type X; append Z"
            << "Text1"
            << "XMaZ";
        QTest::newRow("a multi-line box: append after its last line")
            << "click Text2; type ab; key Return; type cd; key Ctrl+Home; append !"
            << "Text2"
            << "ab\ncd!";
        QTest::newRow("blanks that end a text are typed")
            << "click Text1; type Ada  ; click cmdAzione"
            << "Text1"
            << "Ada  ";
        QTest::newRow("paste, then erase") << "click Text1; paste Mario; erase"
                                           << "Text1"
                                           << "";
        QTest::newRow("paste") << "click Text1; type x; paste Mario"
                               << "Text1"
                               << "xMario";
        QTest::newRow("pick with the mouse") << "pick Combo1 banana"
                                             << "Combo1"
                                             << "banana";
        QTest::newRow("pick with the keys") << "keypick Combo1 Zucca"
                                            << "Combo1"
                                            << "Zucca";
        QTest::newRow("a list's row") << "click Text1; type pera; click cmdAzione; pick List1 pera"
                                      << "List1"
                                      << "pera";
        QTest::newRow("an access key") << "alt a"
                                       << "Log"
                                       << "diverso;";
        QTest::newRow("a menu entry") << "click Text2; type x; menu File/Apri"
                                      << "Log"
                                      << "Apri;x";
        QTest::newRow("Tab, then Space") << "click Text2; tab; space"
                                         << "Log"
                                         << "diverso;";
    }
    void eachStepDoesWhatTheUserDoes() {
        QFETCH(QString, steps);
        QFETCH(QString, control);
        QFETCH(QString, shown);
        QVERIFY(act(steps));
        QCOMPARE(shownBy(get(control.toLatin1().constData())), shown);
    }

    // A pick leaves its window active and the focus in the combo box whatever events come
    // before the next step; a pick straight after another, where the pointer already is, takes.
    void aPickLeavesTheFocusInTheComboBox_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("shown");
        QTest::newRow("with the mouse") << "pick Combo1 banana"
                                        << "banana";
        QTest::newRow("with the keys") << "keypick Combo1 Zucca"
                                       << "Zucca";
        QTest::newRow("the same item again with the mouse")
            << "pick Combo1 banana; erase; pick Combo1 banana"
            << "banana";
        QTest::newRow("with the keys, then the mouse") << "keypick Combo1 Zucca; pick Combo1 pera"
                                                       << "pera";
    }
    void aPickLeavesTheFocusInTheComboBox() {
        QFETCH(QString, steps);
        QFETCH(QString, shown);
        QVERIFY(act(steps));
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::activeWindow(), window);
        QCOMPARE(forms::testing::focusedControl(), QStringLiteral("Combo1"));
        QCOMPARE(shownBy(get("Combo1")), shown);
    }

    void aStepThatCannotBeDoneEndsTheScript_data() {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("why");
        QTest::newRow("no such control") << "click Nessuno"
                                         << "no control";
        QTest::newRow("no such item") << "pick Combo1 kiwi"
                                      << "no such item";
        QTest::newRow("no such list") << "pick Nessuno pera"
                                      << "no control";
        QTest::newRow("no such item to reach with the keys") << "keypick Combo1 kiwi"
                                                             << "no such item";
        QTest::newRow("keys on a list box") << "keypick List1 pera"
                                            << "not a combo box";
        QTest::newRow("no such menu entry") << "menu File/Chiudi"
                                            << "no such entry";
        QTest::newRow("a hidden menu entry") << "menu File/Nascosto"
                                             << "no such entry";
        QTest::newRow("no keys") << "key"
                                 << "no keys";
        QTest::newRow("a dialog answered with no dialogs scripted") << "colour 102030"
                                                                    << "no scripted dialogs";
        QTest::newRow("an unknown verb") << "wave Text1"
                                         << "unknown step";
    }
    void aStepThatCannotBeDoneEndsTheScript() {
        QFETCH(QString, step);
        QFETCH(QString, why);
        QCOMPARE(script.run(step + "; alt a"), step + ": " + why);
        QTest::qWait(150);  // the access key after it would have clicked by now
        QCOMPARE(log(), QString());
        QVERIFY2(!QApplication::activePopupWidget(), "a list opened on the way is left open");
    }

    void aClickIntoAnInactiveWindowMakesItActive() {
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(act("click Text1; type Ada"));
        QCOMPARE(QApplication::activeWindow(), window);
        QCOMPARE(get<QLineEdit>("Text1")->text(), QStringLiteral("Ada"));
    }
};

QTEST_MAIN(ScriptTest)
#include "script_test.moc"
