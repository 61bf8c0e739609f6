// A seeded random walk of user actions on a window, checked against a model of the window after
// every step, and the replay of a walk that failed.
//
// Each action is one line of text ("click Option1", "Tab"). Under ctest every walk takes the
// same fixed seed, so a failure shows on every run and reproduces from the log. The environment
// changes that:
//   FORMS_WALK_SEED=N        walks with seed N; FORMS_WALK_SEED=random with a fresh one (printed)
//   FORMS_WALK_STEPS=N       takes N steps in all instead of the test's own number
//   FORMS_WALK_REPLAY=FILE   performs once the actions of FILE instead of walking: the lines
//                            between the markers a failing walk prints (a whole saved log does)
// A failing walk prints its seed and, between the markers, the actions up to the failing one; a
// walk that holds prints its seed, steps, runs and steps a second (bench/walks gathers them).
#pragma once

#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

namespace forms::testing {

// What a program's random test gives the walk.
struct Walk {
    int steps = 0;  // in all, over as many runs as it takes
    // One run's actions, drawn from `random`; a draw that depends on what the window shows
    // keeps a model of its own.
    std::function<QStringList(QRandomGenerator& random)> draw;
    // Opens a fresh window and model; returns what differs between them, or an empty text.
    std::function<QString()> open;
    // Performs `action` on the window and on the model; returns what differs, or an empty text.
    std::function<QString(const QString& action)> perform;
    // Whether the model has ended its program, which ends the run.
    std::function<bool()> ended;
    // Ends the window's program.
    std::function<void()> close;
};

struct WalkSettings {
    // The seed of every walk under ctest.
    static constexpr quint32 fixedSeed = 20261222;

    quint32 seed = fixedSeed;
    int steps = 0;       // 0: the walk's own number
    QString replayFile;  // not empty: replay this file instead of walking

    // As the environment variables above say; the fixed seed when they are not set.
    static WalkSettings fromEnvironment();
};

// Walks as `settings` say. On the first run whose window differs from its model, prints the
// run for replay and returns the difference with the seed, run and step; otherwise returns an
// empty text.
QString walk(const Walk& walk, const WalkSettings& settings = WalkSettings::fromEnvironment());

// One run of at most `most` actions for a walk checked against a model: each drawn by
// `next(model)` from what a model of its own says after the actions before it, until that model
// says its program ended.
template <class Model, class Next>
QStringList drawAgainst(int most, Next next) {
    Model drawn;
    QStringList actions;
    while (actions.size() < most && !drawn.ended) {
        actions << next(std::as_const(drawn));
        drawn.apply(actions.back());
    }
    return actions;
}

// "WHAT SEEN, model MODELLED", the texts printable and cut at 80 characters, when the window's
// text `seen` differs from the model's; otherwise an empty text.
QString differs(const QString& what, const QString& seen, const QString& modelled);

// `text` in printable ASCII: another character as \uXXXX, a backslash as \\, and a blank that
// ends the text as \u0020, since editors and terminals lose it.
QString printable(const QString& text);
// The actions as a failing walk prints them, between the markers: one printable line each.
QString replayText(const QStringList& actions);
// The actions of a replay text: its lines between the markers, or all of them when it has none.
QStringList replayedActions(const QString& text);

}  // namespace forms::testing
