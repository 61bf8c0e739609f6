// Long random sequences of user actions, checked after every step against the reference model.
// The shared random walk seeds the sequences and prints a failing one for replay.
#include "banner_model.h"
#include "banner_window.h"
#include "forms_test.h"
#include "random_walk.h"

#include <forms/program.h>

#include <QRandomGenerator>
#include <QTest>

using banner::Act;
using banner::State;

// Plays random acts on the real window and on the model side by side, and stops at the first
// difference. The shared walk drives it through callbacks: one draws a sequence, one opens a
// program with a reset model, one performs an act, and others report the end and close down. Acts
// travel as names, which perform() turns back into Act values. The callbacks share the window, the
// model and the colour fields, so open() has to come before perform().
class RandomTest : public QObject {
    Q_OBJECT

    static constexpr int sequences = 100;
    static constexpr int steps = 50;

    std::unique_ptr<forms::Program> program;
    // Refers to the program, so it is declared after it and destroyed before it.
    std::unique_ptr<banner::BannerWindow> window;
    QColor defaultColour;
    banner::Model model;
    // Whether an option was on after the previous step; brokenRule needs it to notice a return to
    // no option.
    bool colourChosen = false;

    // Ending actions are rare, so most sequences run long before the program ends.
    static Act randomAct(QRandomGenerator& random) {
        static constexpr Act common[] = {Act::Rosso,      Act::Verde,    Act::Blu, Act::Nero,
                                         Act::Visualizza, Act::Cancella, Act::Tab, Act::Space,
                                         Act::Enter,      Act::Esc};
        // One draw in 60 ends the program directly, so about 43 of 100 sequences of 50 acts
        // contain neither Esci nor the close box. Space or Enter can still end it when Esci has
        // the focus.
        if (random.bounded(60) == 0) return random.bounded(2) ? Act::Esci : Act::CloseBox;
        return common[random.bounded(int(std::size(common)))];
    }

    // Draws without looking at the state, so a list may hold acts after one that ends the program.
    static QStringList draw(QRandomGenerator& random) {
        QStringList acts;
        for (int i = 0; i < steps; ++i)
            acts << QString::fromLatin1(banner::nameOf(randomAct(random)));
        return acts;
    }

    // The rules that hold in every state, whatever the model says; the first one broken.
    static QString brokenRule(const banner::Seen& seen, bool colourChosenBefore) {
        // This comes first because an ended Seen has esci false, which would break a rule below.
        if (seen.ended) return {};
        if (seen.option < 0) return QStringLiteral("more than one option is on");
        if (seen.visualizza != seen.cancella)
            return QStringLiteral("Visualizza and Cancella differ in being enabled");
        if (!seen.esci) return QStringLiteral("Esci is greyed");
        if (seen.visualizza != (seen.option != 0))
            return QStringLiteral("Visualizza enabled other than with an option on");
        if (colourChosenBefore && seen.option == 0)
            return QStringLiteral("the window went back to no colour chosen");
        if (!seen.banner.isEmpty() && seen.banner != QLatin1String("BUON GIORNO"))
            return QStringLiteral("the banner shows another text");
        if (!seen.banner.isEmpty() && seen.ink != banner::bannerColourOf(seen.option))
            return QStringLiteral("the banner is drawn in another colour");
        return {};
    }

    QString open() {
        window = std::make_unique<banner::BannerWindow>(program);
        if (!window->isOpen()) return QStringLiteral("the window did not open");
        // Taken from the application's palette for the label's class, not from the label's own
        // palette, which may already carry a colour.
        defaultColour =
            QApplication::palette(window->label).color(QPalette::Active, QPalette::WindowText);
        model = {};
        colourChosen = false;
        return {};
    }

    QString perform(const QString& name) {
        const std::optional<Act> act = banner::actNamed(name);
        if (!act) return QStringLiteral("no action %1").arg(name);
        // The model moves only after the window has done the act; otherwise the two would drift
        // apart.
        if (const QString failed = window->perform(*act); !failed.isEmpty()) return failed;
        model.apply(*act);
        const banner::Seen seen = window->seen();
        const banner::Seen expected =
            banner::expectedSeen(model.state(), model.option(), defaultColour);
        if (seen != expected)
            return QStringLiteral("sees %1; model %2").arg(describe(seen), describe(expected));
        // Runs after the comparison has passed, so it catches a rule that window and model break
        // alike.
        if (const QString broken = brokenRule(seen, colourChosen); !broken.isEmpty()) return broken;
        // An ended program has no focus to compare, so its exit status is checked instead.
        if (model.state() == State::Ended)
            return program->exitCode() == 0 ? QString() : QStringLiteral("a failure status");
        if (window->focused() != model.focused())
            return QStringLiteral("focus on %1; model %2").arg(window->focused(), model.focused());
        // Updated last, so that brokenRule above gets the value from before this act.
        colourChosen = seen.option != 0;
        return {};
    }

    void close() {
        window.reset();
        forms::testing::stopProgram(program);
    }

  private slots:
    void randomSequencesFollowTheModel() {
        const QString failure = forms::testing::walk({
            .steps = sequences * steps,
            .draw = draw,
            .open = [this] { return open(); },
            .perform = [this](const QString& action) { return perform(action); },
            .ended = [this] { return model.state() == State::Ended; },
            .close = [this] { close(); },
        });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

QTEST_MAIN(RandomTest)
#include "random_test.moc"
