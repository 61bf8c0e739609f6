// Hostile texts pasted into both boxes of the greeting window come back whole, through the
// accessibility interface, after one press and after two.
#include "greetwin_test.h"
#include "hostile_texts.h"

using namespace greetwin::testing;

class HostileTextTest : public QObject {
    Q_OBJECT
    std::unique_ptr<forms::Program> program;
    QWidget* window = nullptr;

  private slots:
    void init() {
        QWidget* launcher = startLauncher(program);
        QVERIFY(launcher);
        window = openGreeting(launcher);
        QVERIFY(window);
    }
    void cleanup() { stopProgram(program); }

    void pastedTextsComeBackWhole_data() { addHostileTextRows(20000); }
    void pastedTextsComeBackWhole() {
        QFETCH(QString, text);
        const QString typed = text.left(text.size() / 2);
        paste(nameBox(window), text);
        paste(greetingBox(window), typed);
        click(window, "cmdVisualizza");
        QCOMPARE(accessibleText(nameBox(window)), text);
        QCOMPARE(accessibleText(greetingBox(window)), u"Ciao "_qs + text + typed);
        click(window, "cmdVisualizza");
        QCOMPARE(accessibleText(greetingBox(window)),
                 u"Ciao "_qs + text + u"Ciao "_qs + text + typed);
    }
};

QTEST_MAIN(HostileTextTest)
#include "hostile_text_test.moc"
