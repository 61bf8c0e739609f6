// The random walk: seeds, runs, the printed failure and its replay.
#include "random_walk.h"

#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>

namespace forms::testing {

namespace {

// Draws runs of random actions, performs each on a fresh window until it differs from its model,
// and turns a failing run into text that can be read back. One generator is carried through all
// runs of a walk, so the later runs depend on what the earlier ones drew. A failing run passes
// from runOnce to failed, which prints it through replayText; replayedActions reads that text
// back. So unescaped must undo exactly what printable does.
const QString cutAbove = QStringLiteral("----- 8< -----");
const QString cutBelow = QStringLiteral("----- >8 -----");

QString unescaped(const QString& line) {
    QString out;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] != u'\\' || i + 1 >= line.size()) {
            out += line[i];
        } else if (line[i + 1] == u'u') {
            out += QChar(static_cast<char16_t>(line.mid(i + 2, 4).toUShort(nullptr, 16)));
            // Passes the "u" and four digits, and the loop's own step the sixth character: an
            // escape at 0 goes on at 6.
            i += 5;
        } else {
            out += line[++i];
        }
    }
    return out;
}

// Runs `actions` on a fresh window; returns the first difference, and in `done` the number of
// steps performed up to it.
QString runOnce(const Walk& w, const QStringList& actions, qsizetype& done) {
    QString failure = w.open();
    // The count goes up after a failing step too, so the failing action is the last of the first
    // `done`: a difference in the third gives 3. A difference on opening leaves it at 0.
    for (done = 0; failure.isEmpty() && done < actions.size() && !w.ended(); ++done)
        failure = w.perform(actions[done]);
    w.close();
    return failure;
}

// Prints raw to standard output, beside the test's own output, so that the lines can be cut
// from a log as they are.
void print(const QString& text) {
    std::fputs(qPrintable(text + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

QString failed(const QString& origin, const QStringList& actions, qsizetype done,
               const QString& failure) {
    const QString what = QStringLiteral("%1, after step %2: %3").arg(origin).arg(done).arg(failure);
    print(what);
    print(
        QStringLiteral("replay with FORMS_WALK_REPLAY=FILE, FILE holding the lines between the "
                       "markers (or this whole log):"));
    print(replayText(actions.first(done)));
    return what;
}

}  // namespace

WalkSettings WalkSettings::fromEnvironment() {
    WalkSettings s;
    const QString seed = qEnvironmentVariable("FORMS_WALK_SEED");
    if (seed == u"random")
        s.seed = QRandomGenerator::global()->generate();
    else if (!seed.isEmpty())
        s.seed = seed.toUInt();
    // Unset or not a number gives 0, which walk takes as the walk's own number.
    s.steps = qEnvironmentVariableIntValue("FORMS_WALK_STEPS");
    s.replayFile = qEnvironmentVariable("FORMS_WALK_REPLAY");
    return s;
}

QString walk(const Walk& w, const WalkSettings& settings) {
    qsizetype done = 0;
    if (!settings.replayFile.isEmpty()) {
        QFile file(settings.replayFile);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return QStringLiteral("cannot read %1").arg(settings.replayFile);
        const QStringList actions = replayedActions(QString::fromUtf8(file.readAll()));
        const QString failure = runOnce(w, actions, done);
        return failure.isEmpty() ? failure : failed(settings.replayFile, actions, done, failure);
    }
    print(QStringLiteral("random walk, seed %1 (FORMS_WALK_SEED=%1 walks the same way)")
              .arg(settings.seed));
    QRandomGenerator random(settings.seed);
    const int total = settings.steps > 0 ? settings.steps : w.steps;
    QElapsedTimer clock;
    clock.start();
    int steps = 0, run = 1;
    for (; steps < total; ++run) {
        const QStringList actions = w.draw(random);
        const QString failure = runOnce(w, actions, done);
        if (!failure.isEmpty())
            return failed(QStringLiteral("seed %1, run %2").arg(settings.seed).arg(run), actions,
                          done, failure);
        // An empty run counts as one step, or a draw that returns nothing would loop for ever. The
        // last run is not cut short: with a total of 100 and runs of 40, the walk ends after three
        // runs, at 120.
        steps += static_cast<int>(std::max<qsizetype>(actions.size(), 1));
    }
    const double seconds = std::max<double>(static_cast<double>(clock.nsecsElapsed()) / 1e9, 1e-9);
    print(QStringLiteral("random walk, seed %1: %2 steps in %3 runs, %4 steps a second")
              .arg(settings.seed)
              .arg(steps)
              .arg(run - 1)
              .arg(steps / seconds, 0, 'f', 0));
    return {};
}

QString differs(const QString& what, const QString& seen, const QString& modelled) {
    if (seen == modelled) return {};
    return what + QLatin1Char(' ') + printable(seen.left(80)) + QStringLiteral(", model ") +
           printable(modelled.left(80));
}

QString printable(const QString& line) {
    QString out;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        const bool trailingBlank = c == u' ' && i + 1 == line.size();
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c.unicode() >= 0x20 && c.unicode() < 0x7F && !trailingBlank)
            out += c;
        else
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return out;
}

QString replayText(const QStringList& actions) {
    QStringList lines{cutAbove};
    for (const QString& a : actions) lines << printable(a);
    lines << cutBelow;
    return lines.join(QLatin1Char('\n'));
}

QStringList replayedActions(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    const qsizetype above = lines.indexOf(cutAbove);
    // With no marker, `above` is -1 and the search starts at 0; the test below then fails and all
    // lines are kept.
    const qsizetype below = lines.indexOf(cutBelow, above + 1);
    if (above >= 0 && below > above) lines = lines.mid(above + 1, below - above - 1);
    QStringList actions;
    // Drops empty lines, such as the one after a file's last newline.
    for (const QString& line : lines)
        if (!line.isEmpty()) actions << unescaped(line);
    return actions;
}

}  // namespace forms::testing
