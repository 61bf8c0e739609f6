// inspector_pace: the processor time a press of "&Visualizza" costs at a learner's pace, presses
// 80 ms apart, in greetwin's greeting window with and without the inspector, in interleaved
// rounds.
//
//   inspector_pace [--rounds N] [--presses N] [--apart MS]
//
// Each round starts the program afresh (under the inspector in every other round, its trace
// page shown), opens the greeting window, types a name, lets the windows settle, and then
// clicks the real button with the mouse every 80 ms, the event loop running in between as it
// runs for a user (the trace's updates and every repaint among it). The figure is the
// process's processor time over the presses and the pauses after them, divided by the
// presses. It prints the median of both and the median of the per-round ratios, with the
// middle half of those ratios. The presses and pauses are `pressPaced`, for
// `valgrind --tool=callgrind --toggle-collect='*pressPaced*'` to count their instructions.
#include "driver/stats.h"
#include "greeting_round.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

using xbench::median;

using namespace forms::testing;

namespace {

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Runs the event loop for `ms` of wall time, as it runs between a user's presses.
void idle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Clicks `button` `presses` times, `apart` ms apart; a function of its own, for callgrind.
[[gnu::noinline]] void pressPaced(QAbstractButton* button, int presses, int apart) {
    for (int i = 0; i < presses; ++i) {
        QTest::mouseClick(button, Qt::LeftButton);
        idle(apart);
    }
}

// The processor time of one press, in ms, a round of `presses` presses `apart` ms apart.
double paceRound(bool inspected, int presses, int apart) {
    const GreetingRound greetwin("inspector_pace", inspected);
    QAbstractButton* button = greetwin.showButton();
    idle(600);
    const double before = cpuMs();
    pressPaced(button, presses, apart);
    return (cpuMs() - before) / presses;
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    int rounds = 7, presses = 40, apart = 80;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0) rounds = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--presses") == 0) presses = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--apart") == 0) apart = std::atoi(argv[i + 1]);
    }
    std::vector<double> plain, traced, ratios;
    for (int r = 0; r < rounds; ++r) {
        const bool inspectedFirst = r % 2 == 1;
        const double first = paceRound(inspectedFirst, presses, apart);
        const double second = paceRound(!inspectedFirst, presses, apart);
        const double p = inspectedFirst ? second : first, t = inspectedFirst ? first : second;
        plain.push_back(p);
        traced.push_back(t);
        ratios.push_back(t / p);
    }
    std::printf(
        "processor time per press of \"&Visualizza\", %d presses %d ms apart, median of %d "
        "interleaved rounds\n",
        presses, apart, rounds);
    std::printf("  without the inspector  %8.3f ms\n", median(plain));
    std::printf("  with the inspector     %8.3f ms\n", median(traced));
    // A round's ratio moves by a fifth or more from round to round: the spread says how far the
    // median can be trusted.
    std::printf("  ratio                  %8.2f   (middle half of the rounds: %s)\n",
                median(ratios), xbench::middleHalf(ratios).c_str());
    return 0;
}
