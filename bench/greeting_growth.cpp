// greeting_growth: the cost of one "&Visualizza" press of greetwin's greeting window (handler
// plus repaint) as the greeting grows, beside the plain Qt way, and the window's memory.
//
//   greeting_growth [--reps N]
//
// For each length the greeting box is first filled with that many characters of greetings
// (as a paste would), then every round times one press of the real button on the real window
// and, interleaved, the plain way on a QPlainTextEdit of the same size and font:
// setPlainText("Ciao " + name + toPlainText()). Each step ends with a synchronous repaint and
// the events that are ready. Medians are printed. Memory is the process's resident set and
// the heap in use with the window at 1 KB and at 1 MB, measured before the plain widget exists.
#include "driver/stats.h"
#include "form1.h"
#include "forms_test.h"
#include "process_memory.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

using xbench::median;

namespace {

using forms::testing::control;

const QString name = QStringLiteral("Mario");

QString greetings(qsizetype length) {
    return QStringLiteral("Ciao Mario").repeated(length / 10 + 1).left(length);
}

// The box repainted at once (its frame and its text), then every event that is ready.
void settle(QWidget* box) {
    box->repaint();
    QCoreApplication::processEvents();
}

template <class Step>
double timed(Step step) {
    QElapsedTimer timer;
    timer.start();
    step();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

long residentKb() { return forms::testing::processStatusKb("VmRSS"); }

long heapKb() { return static_cast<long>(forms::testing::heapBytes() / 1024); }

// The greeting window, opened from the launcher as the user opens it.
struct Greeting {
    QWidget* window;
    QPlainTextEdit* box;
    QAbstractButton* visualizza;

    // Fills the box with `length` characters, then makes one untimed press.
    void fill(qsizetype length) {
        box->setPlainText(greetings(length));
        visualizza->click();
        settle(box);
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    int reps = 15;
    for (int i = 1; i + 1 < argc; ++i)
        if (!std::strcmp(argv[i], "--reps")) reps = std::max(1, std::atoi(argv[i + 1]));

    forms::Program program({.title = u"greetwin"});
    program.start<greetwin::Form1>();
    forms::testing::chooseMenu(forms::testing::formWindow("Form1"), {"Visualizza Form", "Form1"});
    QWidget* window = forms::testing::formWindow("Form2");
    if (!window) {
        std::fprintf(stderr, "greeting_growth: the greeting window did not open\n");
        return 1;
    }
    Greeting greeting{window, control<QPlainTextEdit>(window, "Text1"),
                      control<QAbstractButton>(window, "cmdVisualizza")};
    control<QLineEdit>(window, "Text2")->setText(name);

    greeting.fill(1000);
    const long rss1k = residentKb(), heap1k = heapKb();
    greeting.fill(1000000);
    const long rss1m = residentKb(), heap1m = heapKb();

    // The plain way: the same box size and font, Qt's defaults otherwise.
    QWidget plainWindow;
    plainWindow.resize(window->size());
    QPlainTextEdit plain(&plainWindow);
    plain.setGeometry(greeting.box->geometry());
    QFont font = greeting.box->font();
    font.setStyleStrategy(QFont::PreferDefault);
    plain.setFont(font);
    plain.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    plain.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    plain.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    plainWindow.show();

    std::printf("One press of \"&Visualizza\" (handler + repaint), median of %d, offscreen\n\n",
                reps);
    std::printf("| greeting | press (ms) | plain setPlainText (ms) | press / plain |\n");
    std::printf("|---:|---:|---:|---:|\n");
    for (const qsizetype length : {1000, 10000, 100000, 1000000}) {
        greeting.fill(length);
        plain.setPlainText(greetings(length));
        settle(&plain);
        std::vector<double> press, set;
        for (int r = 0; r < reps; ++r) {
            press.push_back(timed([&] {
                greeting.visualizza->click();
                settle(greeting.box);
            }));
            set.push_back(timed([&] {
                plain.setPlainText(QStringLiteral("Ciao ") + name + plain.toPlainText());
                settle(&plain);
            }));
        }
        const double p = median(press), s = median(set);
        std::printf("| %7lld chars | %10.3f | %10.3f | %5.2fx |\n", static_cast<long long>(length),
                    p, s, p / s);
    }

    std::printf(
        "\nMemory of the program with the greeting window (before the plain widget exists)\n\n");
    std::printf("| greeting | resident (KB) | heap in use (KB) |\n|---:|---:|---:|\n");
    std::printf("| 1 KB | %ld | %ld |\n| 1 MB | %ld | %ld |\n", rss1k, heap1k, rss1m, heap1m);
    std::printf("| 1 MB / 1 KB | %.2fx | %.2fx |\n",
                static_cast<double>(rss1m) / static_cast<double>(rss1k),
                static_cast<double>(heap1m) / static_cast<double>(heap1k));
    return 0;
}
