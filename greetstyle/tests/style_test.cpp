// Colour options and style check boxes, through mouse, space bar and access keys: the colour
// and the style the greeting box shows, and the fonts that never change.
#include "window_fixture.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QRadioButton>

using forms::testing::textColour;

class StyleTest : public WindowFixture {
    Q_OBJECT

    QPlainTextEdit* box() const { return get<QPlainTextEdit>("Text1"); }
    QColor colourShown() const { return textColour(box()->viewport()); }

  private slots:
    void init() { open(); }
    void cleanup() { close(); }

    // The box gets the bright colours of the handlers, not the captions' darker ones, on all of
    // its text at once, also on text written under an earlier colour.
    void optionsColourAllTheText_data() {
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<QColor>("shown");
        QTest::newRow("Rosso") << QStringList{"click Option1"} << QColor(0xFF, 0, 0);
        QTest::newRow("Verde") << QStringList{"click Option2"} << QColor(0, 0xFF, 0);
        QTest::newRow("Blu") << QStringList{"click Option3"} << QColor(0, 0, 0xFF);
        QTest::newRow("Nero") << QStringList{"click Option4"} << QColor(0, 0, 0);
        QTest::newRow("Rosso, then Blu")
            << QStringList{"click Option1", "click Option3"} << QColor(0, 0, 0xFF);
        QTest::newRow("Verde twice")
            << QStringList{"click Option2", "click Option2"} << QColor(0, 0xFF, 0);
        QTest::newRow("Alt+R") << QStringList{"alt r"} << QColor(0xFF, 0, 0);
        QTest::newRow("Alt+V") << QStringList{"alt v"} << QColor(0, 0xFF, 0);
        QTest::newRow("Alt+B") << QStringList{"alt b"} << QColor(0, 0, 0xFF);
        QTest::newRow("Alt+N after Alt+B") << QStringList{"alt b", "alt n"} << QColor(0, 0, 0);
    }
    void optionsColourAllTheText() {
        QFETCH(QStringList, choices);
        QFETCH(QColor, shown);
        act({"click Option4", "click Text2", "append Ada", "click Command1"});  // written in black
        QCOMPARE(colourShown(), QColor(0, 0, 0));
        act(choices);
        QCOMPARE(colourShown(), shown);
        QCOMPARE(box()->toPlainText(), QStringLiteral("Ciao Ada"));
        int on = 0;
        for (const char* option : {"Option1", "Option2", "Option3", "Option4"})
            on += get<QRadioButton>(option)->isChecked();
        QCOMPARE(on, 1);
    }

    // Each check box toggles between 0 and 1 and its flag of the box follows, however clicked.
    void checkBoxesSetTheirFlag_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("reach");  // gives the box the focus without toggling it
        QTest::addColumn<QString>("toggle");
        QTest::addColumn<QString>("flag");
        const struct {
            const char *name, *flag, *key;
            int backtabs;  // from the name box
        } boxes[] = {{"Check2", "italic", "alt o", 3},
                     {"Check3", "bold", "alt g", 2},
                     {"Check4", "underline", "alt s", 1}};
        for (const auto& b : boxes) {
            QStringList reach{"click Text2"};
            for (int i = 0; i < b.backtabs; ++i) reach << "backtab";
            QTest::addRow("%s, mouse", b.flag)
                << b.name << QStringList{} << QStringLiteral("click ") + b.name << b.flag;
            QTest::addRow("%s, access key", b.flag) << b.name << QStringList{} << b.key << b.flag;
            QTest::addRow("%s, space bar", b.flag) << b.name << reach << "space" << b.flag;
        }
    }
    void checkBoxesSetTheirFlag() {
        QFETCH(QString, box);
        QFETCH(QStringList, reach);
        QFETCH(QString, toggle);
        QFETCH(QString, flag);
        auto* check = get<QCheckBox>(box.toLatin1().constData());
        auto flagOn = [&] {
            const QFont f = this->box()->font();
            return flag == u"italic" ? f.italic() : flag == u"bold" ? f.bold() : f.underline();
        };
        act({"click Option1", "click Text2", "append Ada", "click Command1"});
        act(reach);
        for (bool on : {true, false}) {
            act(toggle);
            QCOMPARE(check->checkState(), on ? Qt::Checked : Qt::Unchecked);
            QCOMPARE(flagOn(), on);
        }
        QCOMPARE(focused(), box);
        QCOMPARE(colourShown(), QColor(0xFF, 0, 0));  // colour and text are left alone
        QCOMPARE(this->box()->toPlainText(), QStringLiteral("Ciao Ada"));
    }

    void boldTickedBeforeAnyColourShowsOnceAColourIsChosen() {
        act("click Check3");
        QVERIFY(!box()->isEnabled());
        QVERIFY(box()->font().bold());
        act({"click Option1", "click Text2", "append Ada", "click Command1"});
        QCOMPARE(colourShown(), QColor(0xFF, 0, 0));
        QVERIFY(box()->font().bold());
        QVERIFY(!box()->font().italic());
        QVERIFY(!box()->font().underline());
    }

    // Unticking bold makes the greeting regular while the form's bold font stays on every
    // caption, and the style boxes keep their own styles.
    void stylesChangeOnlyTheGreetingBox() {
        act({"click Option2", "click Text2", "append Ada", "click Command1", "click Check3",
             "click Check2", "click Check4", "click Check3"});
        QVERIFY(!box()->font().bold());
        QVERIFY(box()->font().italic());
        QVERIFY(box()->font().underline());
        for (const char* bold :
             {"Label1", "Frame1", "Frame2", "Option1", "Option2", "Option3", "Option4", "Check3",
              "Command1", "Command2", "Command3", "Text2"}) {
            const QFont f = get(bold)->font();
            QVERIFY2(f.bold() && !f.italic() && !f.underline(), bold);
        }
        QVERIFY(!get("Check2")->font().bold() && get("Check2")->font().italic() &&
                !get("Check2")->font().underline());
        QVERIFY(!get("Check4")->font().bold() && !get("Check4")->font().italic() &&
                get("Check4")->font().underline());
    }
};

QTEST_MAIN(StyleTest)
#include "style_test.moc"
