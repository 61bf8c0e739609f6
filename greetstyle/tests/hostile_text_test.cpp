// Hostile texts pasted into both boxes of the styled greeting window come back whole, through
// the accessibility interface, after one press and after two.
#include "hostile_texts.h"
#include "window_fixture.h"

#include <QLineEdit>
#include <QPlainTextEdit>

using namespace forms::testing;

class HostileTextTest : public WindowFixture {
    Q_OBJECT

  private slots:
    void init() { open(); }
    void cleanup() { close(); }

    void pastedTextsComeBackWhole_data() { addHostileTextRows(20000); }
    void pastedTextsComeBackWhole() {
        QFETCH(QString, text);
        const QString typed = text.left(text.size() / 2);
        act("click Option1");
        paste(get<QLineEdit>("Text2"), text);
        paste(get<QPlainTextEdit>("Text1"), typed);
        act("click Command1");
        QCOMPARE(accessibleText(get("Text2")), text);
        QCOMPARE(accessibleText(get("Text1")), u"Ciao "_qs + text + typed);
        act("click Command1");
        QCOMPARE(accessibleText(get("Text1")), u"Ciao "_qs + text + u"Ciao "_qs + text + typed);
    }
};

QTEST_MAIN(HostileTextTest)
#include "hostile_text_test.moc"
