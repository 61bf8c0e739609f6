// The greeting and the clearing, through real input: what the greeting box and the name box show.
#include "window_fixture.h"

#include <QLineEdit>
#include <QPlainTextEdit>

// Drives the real window through scripted clicks and keys, then compares what the greeting box and
// the name box hold. The main test is table-driven: each row gives a list of actions and the two
// texts expected after the last one. Qt Test calls init and cleanup around each row, so a row
// starts from a newly opened window and has to choose a colour itself before the greeting buttons
// respond. A second test checks that clearing leaves the other settings alone.
class GreetingTest : public WindowFixture {
    Q_OBJECT

  private slots:
    void init() { open(); }
    void cleanup() { close(); }

    // The values of a row must follow the order of the columns: actions, name, greeting.
    void greetingGoesInFrontOfTheText_data() {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("greeting");
        const QString emoji = QString::fromUtf8("Zoë 東京 😀");
        const QString longName(3000, u'x');
        // clang-format off
        QTest::newRow("three presses, same name") << QStringList{"click Option1", "click Text2", "append Ada", "click Command1", "click Command1", "click Command1"}
                                                  << "Ada" << "Ciao AdaCiao AdaCiao Ada";
        // The first press gives "Ciao Ada"; the name is then replaced by "Bea", and the second
        // press puts "Ciao Bea" in front of the old text.
        QTest::newRow("newest first") << QStringList{"click Option1", "click Text2", "append Ada", "click Command1", "click Text2", "erase", "append Bea", "click Command1"}
                                      << "Bea" << "Ciao BeaCiao Ada";
        QTest::newRow("empty name, once") << QStringList{"click Option1", "click Command1"} << "" << "Ciao ";
        QTest::newRow("empty name, twice") << QStringList{"click Option1", "click Command1", "click Command1"} << "" << "Ciao Ciao ";
        // The first blank after "append" separates verb and text, so the name keeps two blanks on
        // either side and the greeting shows three after "Ciao".
        QTest::newRow("blanks kept") << QStringList{"click Option1", "click Text2", "append   Ada  ", "click Command1"} << "  Ada  " << "Ciao   Ada  ";
        QTest::newRow("typed text stays after") << QStringList{"click Option1", "click Text1", "append mondo", "click Text2", "append Ada", "click Command1"}
                                                << "Ada" << "Ciao Adamondo";
        // The "!" lands after the first greeting, and the second press goes in front of both:
        // "Ciao Ada" + "Ciao Ada!".
        QTest::newRow("typed after a greeting") << QStringList{"click Option1", "click Text2", "append Ada", "click Command1", "click Text1", "append !", "click Command1"}
                                                << "Ada" << "Ciao AdaCiao Ada!";
        QTest::newRow("cancella, then visualizza") << QStringList{"click Option1", "click Text2", "append Ada", "click Command1", "click Command1", "click Command3", "click Command1"}
                                                   << "Ada" << "Ciao Ada";
        QTest::newRow("cancella on an empty box") << QStringList{"click Option1", "click Text2", "append Ada", "click Command3"} << "Ada" << "";
        QTest::newRow("access keys") << QStringList{"alt v", "click Text2", "append Ada", "alt i", "alt i", "alt c", "alt i"} << "Ada" << "Ciao Ada";
        // Tab leads from the name box to "Command1" only because the colour choice has enabled it.
        QTest::newRow("space on the focused button") << QStringList{"click Option1", "click Text2", "append Ada", "tab", "space"} << "Ada" << "Ciao Ada";
        QTest::newRow("non-ASCII name") << QStringList{"click Option3", "click Text2", "append " + emoji, "click Command1"} << emoji << "Ciao " + emoji;
        QTest::newRow("ampersand is typed, not an access key") << QStringList{"click Option1", "click Text2", "append R&B", "click Command1"} << "R&B" << "Ciao R&B";
        QTest::newRow("very long name") << QStringList{"click Option4", "click Text2", "append " + longName, "click Command1", "click Command1"}
                                        << longName << "Ciao " + longName + "Ciao " + longName;
        // clang-format on
    }
    void greetingGoesInFrontOfTheText() {
        QFETCH(QStringList, actions);
        QFETCH(QString, name);
        QFETCH(QString, greeting);
        act(actions);
        QCOMPARE(get<QPlainTextEdit>("Text1")->toPlainText(), greeting);
        QCOMPARE(get<QLineEdit>("Text2")->text(), name);
    }

    // Clearing empties the box and nothing else: colour, style, enabled states and name stay.
    void clearingChangesNothingElse() {
        // Green and italic are chosen because they differ from the window's opening state, so a
        // clear that reset the style would show.
        act({"click Option2", "click Check2", "click Text2", "append Ada", "click Command1",
             "click Command3"});
        auto* box = get<QPlainTextEdit>("Text1");
        QCOMPARE(box->toPlainText(), QString());
        QCOMPARE(box->palette().color(QPalette::Active, QPalette::Text), QColor(0, 0xFF, 0));
        QVERIFY(box->font().italic());
        for (const char* on : {"Text1", "Command1", "Command3"}) QVERIFY2(get(on)->isEnabled(), on);
        QCOMPARE(get<QLineEdit>("Text2")->text(), QStringLiteral("Ada"));
    }
};

QTEST_MAIN(GreetingTest)
#include "greeting_test.moc"
