// hostile_text: greetwin's "&Visualizza" press with long names, with and without spaces: the
// press time and its growth, the idle CPU with the text in a focused box, and the memory per
// greeting character.
//
//   hostile_text [--rounds N] [--idle SECONDS]
//
// Each round, for every size and kind of name, empties the greeting box, puts the name into the
// name box (as a paste does) and times one press of the real button on the real window,
// handler and repaint; sizes and kinds are interleaved and medians printed. The growth is the
// press time over that of the size before: a linear press grows 4x when the text does. Memory is
// the heap in use after one more such press less that before it, per character of the greeting.
// Idle CPU is the process's CPU time while the event loop runs for SECONDS with the focus in the
// name box, then in the greeting box, each holding the longest text. Last, a thousand presses with
// an empty name: the median press at the start and after, and the heap kept per press; and a
// hundred presses of a 100 K name, with the heap they keep per greeting character.
#include "driver/stats.h"
#include "form1.h"
#include "forms_test.h"
#include "process_memory.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <vector>

using xbench::median;

namespace {

using forms::testing::control;
using forms::testing::heapBytes;

constexpr std::array sizes{25'000, 100'000, 400'000, 1'000'000};

QString nameOf(qsizetype length, bool spaces) {
    const QString word = spaces ? QStringLiteral("Mario ") : QStringLiteral("Mario");
    return word.repeated(length / word.size() + 1).left(length);
}

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

struct Greeting {
    QLineEdit* name;
    QPlainTextEdit* box;
    QAbstractButton* visualizza;
    QAbstractButton* cancella;

    void settle() {
        box->repaint();
        QCoreApplication::processEvents();
    }
    // Empties the greeting box and puts `text` into the name box.
    void prepare(const QString& text) {
        cancella->click();
        name->setText(text);
        settle();
        forms::testing::releaseFreeHeap();
    }
    double press() {
        QElapsedTimer timer;
        timer.start();
        visualizza->click();
        settle();
        return static_cast<double>(timer.nsecsElapsed()) / 1e6;
    }
};

// CPU seconds used while the event loop runs for `seconds` with the focus in `box`.
double idleCpu(QWidget* box, double seconds) {
    box->setFocus();
    QTest::qWait(200);
    const double start = cpuSeconds();
    QTest::qWait(static_cast<int>(seconds * 1000));
    return cpuSeconds() - start;
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    int rounds = 3;
    double idleSeconds = 5;
    for (int i = 1; i + 1 < argc; ++i) {
        if (!std::strcmp(argv[i], "--rounds")) rounds = std::max(1, std::atoi(argv[i + 1]));
        if (!std::strcmp(argv[i], "--idle")) idleSeconds = std::max(0.1, std::atof(argv[i + 1]));
    }

    forms::Program program({.title = u"greetwin"});
    program.start<greetwin::Form1>();
    forms::testing::chooseMenu(forms::testing::formWindow("Form1"), {"Visualizza Form", "Form1"});
    QWidget* window = forms::testing::activeFormWindow("Form2");
    if (!window) {
        std::fprintf(stderr, "hostile_text: the greeting window did not open\n");
        return 1;
    }
    Greeting greeting{control<QLineEdit>(window, "Text2"), control<QPlainTextEdit>(window, "Text1"),
                      control<QAbstractButton>(window, "cmdVisualizza"),
                      control<QAbstractButton>(window, "cmdCancella")};

    std::map<std::pair<bool, int>, std::vector<double>> times, bytes;
    for (int r = 0; r < rounds; ++r) {
        for (const int size : sizes) {
            for (const bool spaces : {false, true}) {
                greeting.prepare(nameOf(size, spaces));
                times[{spaces, size}].push_back(greeting.press());
            }
        }
    }

    // The memory, size by size: a first press and "&Cancella" let go of what the size before
    // left for Qt to free later, then the press measured.
    for (const int size : sizes) {
        for (const bool spaces : {false, true}) {
            greeting.prepare(nameOf(size, spaces));
            greeting.press();
            greeting.prepare(nameOf(size, spaces));
            const double before = heapBytes();
            greeting.press();
            forms::testing::releaseFreeHeap();
            bytes[{spaces, size}].push_back((heapBytes() - before) / (size + 5));
        }
    }

    std::printf(
        "One press of \"&Visualizza\" on an empty greeting box, median of %d, offscreen\n\n",
        rounds);
    std::printf("| name | press (ms) | growth | heap per greeting char (bytes) |\n");
    std::printf("|---|---:|---:|---:|\n");
    for (const bool spaces : {false, true}) {
        double previous = 0;
        for (const int size : sizes) {
            const double t = median(times[{spaces, size}]);
            std::printf("| %7d chars, %s | %9.1f | ", size, spaces ? "spaces   " : "no spaces", t);
            if (previous > 0)
                std::printf("%5.2fx |", t / previous);
            else
                std::printf("       |");
            std::printf(" %5.1f |\n", median(bytes[{spaces, size}]));
            previous = t;
        }
    }

    std::printf("\nIdle CPU over %.0f s, %d characters in the focused box\n\n", idleSeconds,
                sizes.back());
    std::printf("| box | no spaces (CPU s) | spaces (CPU s) |\n|---|---:|---:|\n");
    double idle[2][2];
    for (const bool spaces : {false, true}) {
        greeting.prepare(nameOf(sizes.back(), spaces));
        greeting.press();
        idle[spaces][0] = idleCpu(greeting.name, idleSeconds);
        idle[spaces][1] = idleCpu(greeting.box, idleSeconds);
    }
    std::printf("| name box (one line) | %.3f | %.3f |\n", idle[0][0], idle[1][0]);
    std::printf("| greeting box (multi-line) | %.3f | %.3f |\n", idle[0][1], idle[1][1]);
    greeting.prepare(QStringLiteral("Mario"));
    greeting.press();
    std::printf("| greeting box, \"Ciao Mario\" | %.3f | |\n", idleCpu(greeting.box, idleSeconds));

    // A thousand presses with an empty name, each adding "Ciao ": the press stays as fast and
    // the memory as small at the end as at the start.
    greeting.prepare(QString());
    std::vector<double> first, last;
    const double before = heapBytes();
    for (int press = 0; press < 1000; ++press)
        (press < 100 ? first : last).push_back(greeting.press());
    forms::testing::releaseFreeHeap();
    std::printf("\n1,000 presses with an empty name\n\n");
    std::printf("| presses 1-100 (ms) | presses 101-1000 (ms) | heap kept per press (bytes) |\n");
    std::printf("|---:|---:|---:|\n| %.3f | %.3f | %.0f |\n", median(first), median(last),
                (heapBytes() - before) / 1000);

    // A hundred presses of a name of 100 K characters, a greeting of 10 M characters at the end,
    // with the focus left in the greeting box, where the caret is drawn.
    greeting.prepare(nameOf(100'000, false));
    const double empty = heapBytes();
    for (int press = 0; press < 100; ++press) greeting.press();
    forms::testing::releaseFreeHeap();
    const double characters = 100 * (100'000 + 5);
    std::printf(
        "\n100 presses of a 100 K name: %.1f bytes of heap per greeting character, %.1f "
        "beyond one UTF-16 copy of the text\n",
        (heapBytes() - empty) / characters, (heapBytes() - empty) / characters - 2);
    return 0;
}
