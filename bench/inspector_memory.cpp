// inspector_memory: what the inspector's trace keeps over presses of "&Visualizza" on a long
// greeting that the user edits in its middle between presses, with and without the inspector,
// in interleaved rounds.
//
//   inspector_memory [--rounds N] [--presses N] [--length CHARS]
//
// Each round starts greetwin afresh (under the inspector in every other round), opens the
// greeting window, fills the greeting box with CHARS characters of greetings (as a paste would)
// and makes one press; then, PRESSES times, puts the caret in the middle of the greeting, types
// a letter there and presses the real button. The heap in use and the resident set are taken
// after the first press and after the last, with the allocator's free memory given back first;
// their growth is printed per press, median of the rounds, for both.
#include "driver/stats.h"
#include "greeting_round.h"
#include "process_memory.h"
#include "tracer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

using xbench::median;

using namespace forms::testing;

namespace {

struct Memory {
    double heap = 0;      // bytes
    double resident = 0;  // bytes
};

Memory now() {
    QCoreApplication::processEvents();
    releaseFreeHeap();
    return {heapBytes(), static_cast<double>(processStatusKb("VmRSS")) * 1024.0};
}

// The growth per press over one round.
Memory pressRound(bool inspected, int presses, qsizetype length) {
    const GreetingRound greetwin("inspector_memory", inspected);
    InspectorWindow* inspector = greetwin.inspector();
    QWidget* window = greetwin.window();
    QAbstractButton* button = greetwin.showButton();
    auto* box = control<QPlainTextEdit>(window, "Text1");
    box->setPlainText(QStringLiteral("Ciao Mario").repeated(length / 10 + 1).left(length));
    button->click();
    const Memory first = now();
    for (int i = 0; i < presses; ++i) {
        QTextCursor caret = box->textCursor();
        caret.setPosition(static_cast<int>(box->document()->characterCount() / 2));
        box->setTextCursor(caret);
        QTest::keyClick(box, Qt::Key_X);
        button->click();
        box->repaint();
        QCoreApplication::processEvents();
    }
    if (inspector) inspector->tracer().flush();
    const Memory last = now();
    return {(last.heap - first.heap) / presses, (last.resident - first.resident) / presses};
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    int rounds = 5, presses = 100;
    qsizetype length = 500'000;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--rounds") == 0) rounds = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--presses") == 0) presses = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--length") == 0) length = std::max(10, std::atoi(argv[i + 1]));
    }
    std::vector<double> plainHeap, plainResident, tracedHeap, tracedResident;
    for (int r = 0; r < rounds; ++r) {
        const Memory plain = pressRound(false, presses, length);
        plainHeap.push_back(plain.heap);
        plainResident.push_back(plain.resident);
        const Memory traced = pressRound(true, presses, length);
        tracedHeap.push_back(traced.heap);
        tracedResident.push_back(traced.resident);
    }
    std::printf(
        "%d presses of \"&Visualizza\" on a greeting of %lld characters typed into in its "
        "middle, median of %d interleaved rounds\n\n",
        presses, static_cast<long long>(length), rounds);
    std::printf("| growth per press | heap in use (KB) | resident (KB) |\n|---|---:|---:|\n");
    std::printf("| without the inspector | %.1f | %.1f |\n", median(plainHeap) / 1024,
                median(plainResident) / 1024);
    std::printf("| with the inspector | %.1f | %.1f |\n", median(tracedHeap) / 1024,
                median(tracedResident) / 1024);
    return 0;
}
