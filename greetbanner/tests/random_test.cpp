// Long random sequences of user actions, checked after every step against the reference model.
// A failing sequence is printed; GREETBANNER_REPLAY="Verde Tab Space ..." runs just that one, and
// GREETBANNER_SEED=N repeats a whole run.
#include "banner_model.h"
#include "banner_window.h"

#include <forms/program.h>

#include <QRandomGenerator>
#include <QTest>

using banner::Act;
using banner::State;

class RandomTest : public QObject {
    Q_OBJECT

    static constexpr int sequences = 100;
    static constexpr int steps = 50;

    static QString spelt(const QList<Act>& acts) {
        QStringList names;
        for (Act a : acts) names << QString::fromLatin1(banner::nameOf(a));
        return names.join(QLatin1Char(' '));
    }

    // Ending actions are rare, so most sequences run long before the program ends.
    static Act randomAct(QRandomGenerator& random) {
        static constexpr Act common[] = {Act::Rosso,      Act::Verde,    Act::Blu, Act::Nero,
                                         Act::Visualizza, Act::Cancella, Act::Tab, Act::Space,
                                         Act::Enter,      Act::Esc};
        if (random.bounded(60) == 0) return random.bounded(2) ? Act::Esci : Act::CloseBox;
        return common[random.bounded(int(std::size(common)))];
    }

    // The rules that hold in every state, whatever the model says.
    static void checkWindowRules(const banner::Seen& seen, bool colourChosenBefore) {
        if (seen.ended) return;
        QVERIFY2(seen.option >= 0, "more than one option is on");
        QCOMPARE(seen.visualizza, seen.cancella);
        QVERIFY(seen.esci);
        QCOMPARE(seen.visualizza, seen.option != 0);
        if (colourChosenBefore)
            QVERIFY2(seen.option != 0, "the window went back to no colour chosen");
        QVERIFY(seen.banner.isEmpty() || seen.banner == QLatin1String("BUON GIORNO"));
        if (!seen.banner.isEmpty()) QCOMPARE(seen.ink, banner::bannerColourOf(seen.option));
    }

    // Runs `acts` on a fresh program; on the first mismatch the test fails and the caller prints.
    static void run(const QList<Act>& acts, qsizetype& step) {
        forms::Program program({.title = u"greetbanner"});
        banner::BannerWindow window(program);
        QVERIFY(window.isOpen());
        const QColor defaultColour =
            QApplication::palette(window.label).color(QPalette::Active, QPalette::WindowText);
        banner::Model model;
        bool colourChosen = false;
        for (step = 0; step < acts.size(); ++step) {
            window.perform(acts[step]);
            model.apply(acts[step]);
            const banner::Seen seen = window.seen();
            QCOMPARE(seen, banner::expectedSeen(model.state(), model.option(), defaultColour));
            checkWindowRules(seen, colourChosen);
            if (QTest::currentTestFailed()) return;
            if (model.state() == State::Ended) {
                QCOMPARE(program.exitCode(), 0);
                return;
            }
            QCOMPARE(window.focused(), model.focused());
            colourChosen = seen.option != 0;
        }
    }

    static bool check(const QList<Act>& acts) {
        qsizetype step = 0;
        run(acts, step);
        QTest::qWait(1);
        if (!QTest::currentTestFailed()) return true;
        qWarning("failing sequence, wrong after step %lld: GREETBANNER_REPLAY=\"%s\"",
                 static_cast<long long>(step + 1), qPrintable(spelt(acts.first(step + 1))));
        return false;
    }

  private slots:
    void randomSequencesFollowTheModel() {
        if (const QByteArray replay = qgetenv("GREETBANNER_REPLAY"); !replay.isEmpty()) {
            QList<Act> acts;
            for (const QString& name :
                 QString::fromLatin1(replay).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                const std::optional<Act> act = banner::actNamed(name);
                QVERIFY2(act, qPrintable(QStringLiteral("no action %1").arg(name)));
                acts << *act;
            }
            check(acts);
            return;
        }
        const quint32 seed = qEnvironmentVariableIsSet("GREETBANNER_SEED")
                                 ? quint32(qEnvironmentVariableIntValue("GREETBANNER_SEED"))
                                 : QRandomGenerator::global()->generate();
        qInfo("GREETBANNER_SEED=%u", seed);
        QRandomGenerator random(seed);
        for (int s = 0; s < sequences; ++s) {
            QList<Act> acts;
            for (int i = 0; i < steps; ++i) acts << randomAct(random);
            if (!check(acts)) return;
        }
    }
};

QTEST_MAIN(RandomTest)
#include "random_test.moc"
