// dialog_cycles: the memory that greetwin keeps per open-and-cancel cycle of the font dialog
// ("Scegli" > "Carattere") and of the colour dialog ("Scegli" > "Colore"), and per open-and-close
// cycle of the greeting window ("Form1", then "&Esci"), as the cycles go on.
//
//   dialog_cycles [--cycles N]
//
// Each dialog is opened through the real menu and closed with Cancel N times, the greeting
// window opened from the launcher's menu and closed with its button N times; the heap in use
// and the resident memory are printed at doubling counts of cycles, with what each cycle kept
// since the count before. A cost per cycle that falls towards nothing is a cache filling up to
// its bound; one that stays is memory that grows for ever.
#include "form1.h"
#include "forms_test.h"
#include "process_memory.h"

#include <QApplication>
#include <QDialog>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

double heapKb() { return forms::testing::heapBytes() / 1024; }

long residentKb() { return forms::testing::processStatusKb("VmRSS"); }

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    int cycles = 1600;
    for (int i = 1; i + 1 < argc; ++i)
        if (!std::strcmp(argv[i], "--cycles")) cycles = std::max(2, std::atoi(argv[i + 1]));

    forms::Program program({.title = u"greetwin"});
    program.start<greetwin::Form1>();
    forms::testing::chooseMenu(forms::testing::formWindow("Form1"), {"Visualizza Form", "Form1"});
    QWidget* window = forms::testing::activeFormWindow("Form2");
    if (!window) {
        std::fprintf(stderr, "dialog_cycles: the greeting window did not open\n");
        return 1;
    }
    QWidget* launcher = forms::testing::formWindow("Form1");
    // One cycle: the dialog opened and cancelled, or the greeting window opened and closed.
    const auto cycle = [&](const char* entry) {
        if (!std::strcmp(entry, "Form1")) {
            forms::testing::click(forms::testing::control<QWidget>(window, "cmdEsci"));
            QCoreApplication::processEvents();
            forms::testing::chooseMenu(launcher, {"Visualizza Form", "Form1"});
            window = forms::testing::activeFormWindow("Form2");
            return;
        }
        forms::testing::whileModal(
            [&] {
                forms::testing::chooseMenu(window, {"Scegli", entry});
            },
            [](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    };
    for (const char* entry : {"Carattere", "Colore", "Form1"}) {
        std::printf("\n\"%s\", then %s\n\n", entry,
                    std::strcmp(entry, "Form1") ? "Cancel" : "\"&Esci\"");
        std::printf("| cycles | heap in use (KB) | kept per cycle (bytes) | resident (KB) |\n");
        std::printf("|---:|---:|---:|---:|\n");
        double lastHeap = 0;
        int last = 0;
        for (int done = 1, next = 25; done <= cycles; ++done) {
            cycle(entry);
            QCoreApplication::processEvents();
            if (done == next || done == cycles) {
                forms::testing::releaseFreeHeap();
                const double heap = heapKb();
                std::printf("| %d | %.0f | ", done, heap);
                if (last)
                    std::printf("%.0f |", (heap - lastHeap) * 1024 / (done - last));
                else
                    std::printf("|");
                std::printf(" %ld |\n", residentKb());
                lastHeap = heap;
                last = done;
                next *= 2;
            }
        }
    }
    return 0;
}
