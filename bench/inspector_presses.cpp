// inspector_presses: 1,000 presses of "&Visualizza" in greetwin's greeting window, with and
// without the inspector tracing them, in interleaved rounds.
//
//   inspector_presses [--rounds N] [--presses N] [--alone]
//
// Each round starts the program afresh (under the inspector in every other round), opens the
// greeting window, types a name and times the presses of the real button, each one ending with
// a synchronous repaint of the greeting box and the events that are ready (the trace's own
// updates among them). It prints the median time of one round's presses for both, their ratio,
// and how many greeting events the inspector's trace holds at the end of its rounds. With
// --alone it runs only the rounds without the inspector: the presses are `pressAll`, for
// `valgrind --tool=callgrind --toggle-collect='*pressAll*'` to count their instructions.
#include "driver/stats.h"
#include "greeting_round.h"
#include "tracer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

using xbench::median;

using namespace forms::testing;

namespace {

struct Round {
    double milliseconds = 0;
    int tracedPresses = 0;
};

// The presses, each ending with a synchronous repaint of the box and the events that are ready.
[[gnu::noinline]] void pressAll(QAbstractButton* button, QWidget* box, int presses) {
    for (int i = 0; i < presses; ++i) {
        button->click();
        box->repaint();
        QCoreApplication::processEvents();
    }
}

Round pressRound(bool inspected, int presses) {
    const GreetingRound greetwin("inspector_presses", inspected);
    InspectorWindow* inspector = greetwin.inspector();
    QWidget* window = greetwin.window();
    QAbstractButton* button = greetwin.showButton();
    QWidget* box = control<QWidget>(window, "Text1");
    QElapsedTimer timer;
    timer.start();
    pressAll(button, box, presses);
    Round round{static_cast<double>(timer.nsecsElapsed()) / 1e6, 0};
    if (inspector) {
        const QStringList lines = inspector->tracer().plainText().split(QLatin1Char('\n'));
        round.tracedPresses = static_cast<int>(
            std::count(lines.begin(), lines.end(), QStringLiteral("Form2: cmdVisualizza_Click")));
    }
    return round;
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    int rounds = 7, presses = 1000;
    bool alone = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--alone") == 0) alone = true;
        if (i + 1 == argc) break;
        if (std::strcmp(argv[i], "--rounds") == 0) rounds = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--presses") == 0) presses = std::atoi(argv[i + 1]);
    }
    if (alone) {
        std::vector<double> times;
        for (int r = 0; r < rounds; ++r) times.push_back(pressRound(false, presses).milliseconds);
        std::printf(
            "%d presses of \"&Visualizza\" without the inspector, median of %d rounds: "
            "%.1f ms\n",
            presses, rounds, median(times));
        return 0;
    }
    std::vector<double> plain, traced;
    int tracedPresses = presses;
    for (int r = 0; r < rounds; ++r) {
        plain.push_back(pressRound(false, presses).milliseconds);
        const Round t = pressRound(true, presses);
        traced.push_back(t.milliseconds);
        tracedPresses = std::min(tracedPresses, t.tracedPresses);
    }
    const double p = median(plain), t = median(traced);
    std::printf("%d presses of \"&Visualizza\", median of %d interleaved rounds\n", presses,
                rounds);
    std::printf("  without the inspector  %9.1f ms\n", p);
    std::printf("  with the inspector     %9.1f ms\n", t);
    std::printf("  ratio                  %9.3f\n", t / p);
    std::printf("  presses in the trace   %9d of %d (fewest in a round)\n", tracedPresses, presses);
    return 0;
}
