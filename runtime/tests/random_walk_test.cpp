// The shared random walk: a printed failure replays to the same failure, and the printed actions
// survive the log they are cut from, whatever characters they hold.
#include "random_walk.h"

#include <QTemporaryFile>
#include <QTest>

using forms::testing::replayedActions;
using forms::testing::replayText;

class RandomWalkTest : public QObject {
    Q_OBJECT

  private slots:
    void printedActionsReadBackExactly_data() {
        QTest::addColumn<QStringList>("actions");
        QTest::newRow("plain") << QStringList{"click Option1", "tab", "alt r"};
        QTest::newRow("blanks at the end") << QStringList{"type  Ada  ", "type "};
        QTest::newRow("backslashes and escapes typed")
            << QStringList{"type C:\\dir\\u0041", "type \\", "type \\\\u"};
        QTest::newRow("beyond ASCII") << QStringList{QString::fromUtf8("type Zoë 東京 😀 \u00a0")};
        QTest::newRow("control characters") << QStringList{"type a\tb\nc\rd"};
    }
    void printedActionsReadBackExactly() {
        QFETCH(QStringList, actions);
        const QString printed = replayText(actions);
        for (const QChar c : printed)
            QVERIFY2(c == u'\n' || (c.unicode() >= 0x20 && c.unicode() < 0x7F),
                     qPrintable(printed));
        for (const QString& line : printed.split(u'\n')) QVERIFY(!line.endsWith(u' '));
        QCOMPARE(replayedActions(printed), actions);
        // Cut from a whole log, with the test's own output around it.
        QCOMPARE(replayedActions("PASS   : x\nseed 1, run 2\n" + printed + "\nFAIL!  : y\n"),
                 actions);
    }

    // A window that goes wrong on "c" after a "b" in the same run: the walk stops at the first
    // such step, and the actions it printed, replayed, fail at the same step in the same way.
    void aPrintedFailureReplaysToTheSameFailure() {
        QStringList performed;
        bool sawB = false, ended = false;
        const forms::testing::Walk walk{
            .steps = 10000,
            .draw =
                [](QRandomGenerator& random) {
                    static const QStringList choices{"a", "b", "c", "end"};
                    QStringList run;
                    for (int i = 0; i < 20; ++i) run << choices[random.bounded(4)];
                    return run;
                },
            .open =
                [&] {
                    performed.clear();
                    sawB = ended = false;
                    return QString();
                },
            .perform =
                [&](const QString& action) {
                    performed << action;
                    ended = action == u"end";
                    if (action == u"c" && sawB) return QStringLiteral("c after b");
                    sawB |= action == u"b";
                    return QString();
                },
            .ended = [&] { return ended; },
            .close = [] {},
        };
        const QString failure = forms::testing::walk(walk, {.seed = 7});
        QVERIFY(failure.startsWith(u"seed 7, run "));
        QVERIFY(
            failure.endsWith(QStringLiteral(", after step %1: c after b").arg(performed.size())));
        QCOMPARE(performed.last(), QStringLiteral("c"));
        QVERIFY(!performed.contains(u"end"));

        const QStringList printed = performed;
        QTemporaryFile log;
        QVERIFY(log.open());
        log.write("the test's output\n" + replayText(printed).toUtf8() + "\nmore output\n");
        log.close();
        const QString replayed = forms::testing::walk(walk, {.replayFile = log.fileName()});
        QCOMPARE(
            replayed,
            QStringLiteral("%1, after step %2: c after b").arg(log.fileName()).arg(printed.size()));
        QCOMPARE(performed, printed);
    }
};

QTEST_MAIN(RandomWalkTest)
#include "random_walk_test.moc"
