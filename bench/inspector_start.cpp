// inspector_start: each program's start, from exec() to its window painted, alone and under the
// inspector with the inspector's first trace lines painted too, in interleaved rounds.
//
//   inspector_start [--rounds N]
//
// A round runs each of the four programs twice, alone and under the inspector (the order
// alternating from round to round), each a process of its own started as saluti-inspect starts
// it, on Qt's offscreen platform. The process notes the time from its exec() until the start
// form's window has been painted and, under the inspector, the trace view too with lines in it,
// and ends there. It prints, for each program, the median of both and the median of the
// per-round ratios. One unrecorded round goes first.
#include "driver/stats.h"
#include "inspected_programs.h"
#include "inspector_window.h"

#include <QApplication>
#include <QEvent>
#include <QProcess>
#include <QTreeView>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

using xbench::median;

namespace {

double nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// In the child: ends the process once the program's window, and the trace view with lines in
// it, have been painted, printing the milliseconds since the parent's exec().
class PaintWatch : public QObject {
  public:
    PaintWatch(double startedMs, bool inspected) : started_(startedMs), inspected_(inspected) {}
    QTreeView* trace = nullptr;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget) return false;
        const double now = nowMs();
        if (trace && widget == trace->viewport()) {
            if (tracePainted_ < 0 && trace->model() && trace->model()->rowCount() > 0)
                tracePainted_ = now;
        } else if (programPainted_ < 0 && (!trace || widget->window() != trace->window())) {
            programPainted_ = now;
        }
        if (programPainted_ >= 0 && (!inspected_ || tracePainted_ >= 0)) {
            std::printf("%.3f\n", std::max(programPainted_, tracePainted_) - started_);
            std::fflush(stdout);
            std::_Exit(0);
        }
        return false;
    }

  private:
    double started_;
    bool inspected_;
    double programPainted_ = -1, tracePainted_ = -1;
};

int child(char** argv, const InspectedProgram& program, bool inspected) {
    PaintWatch watch(std::atof(std::getenv("INSPECTOR_START_MS")), inspected);
    int programArgc = 1;
    return forms::detail::run(programArgc, argv, program.info, [&](forms::Program& running) {
        qApp->installEventFilter(&watch);
        InspectorWindow* inspector = nullptr;
        if (inspected) {
            inspector = new InspectorWindow(QString::fromLatin1(program.name));
            watch.trace = inspector->findChild<QTreeView*>(QStringLiteral("trace"));
        }
        program.start(running);
        if (inspector) {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w != inspector && w->isVisible()) {
                    inspector->showBeside(w);
                    break;
                }
        }
    });
}

// In the parent: one run of the child; its milliseconds.
double runOnce(const char* self, const char* program, bool inspected) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("INSPECTOR_START_MS"), QString::number(nowMs(), 'f', 3));
    p.setProcessEnvironment(env);
    p.start(QString::fromLocal8Bit(self),
            {QStringLiteral("--child"), QString::fromLatin1(program),
             inspected ? QStringLiteral("inspected") : QStringLiteral("alone")});
    if (!p.waitForFinished(10000) || p.exitCode() != 0) {
        std::fprintf(stderr, "inspector_start: %s did not paint: %s\n", program,
                     p.readAllStandardError().constData());
        std::exit(1);
    }
    return p.readAllStandardOutput().trimmed().toDouble();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0) {
        const InspectedProgram* program = findProgram(argv[2]);
        if (!program) return 2;
        return child(argv, *program, std::strcmp(argv[3], "inspected") == 0);
    }
    QCoreApplication app(argc, argv);
    int rounds = 9;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--rounds") == 0) rounds = std::atoi(argv[i + 1]);
    const std::span<const InspectedProgram> programs = inspectedPrograms();
    std::vector<std::vector<double>> alone(programs.size()), inspected(programs.size()),
        ratios(programs.size());
    for (int r = -1; r < rounds; ++r) {
        for (std::size_t i = 0; i < programs.size(); ++i) {
            const bool inspectedFirst = r % 2 != 0;
            const double first = runOnce(argv[0], programs[i].name, inspectedFirst);
            const double second = runOnce(argv[0], programs[i].name, !inspectedFirst);
            if (r < 0) continue;
            const double a = inspectedFirst ? second : first, t = inspectedFirst ? first : second;
            alone[i].push_back(a);
            inspected[i].push_back(t);
            ratios[i].push_back(t / a);
        }
    }
    std::printf("exec() to painted, median of %d interleaved rounds (offscreen)\n", rounds);
    std::printf("  %-12s %10s %30s %8s\n", "program", "alone ms", "with the inspector's trace ms",
                "ratio");
    for (std::size_t i = 0; i < programs.size(); ++i)
        std::printf("  %-12s %10.1f %30.1f %8.2f\n", programs[i].name, median(alone[i]),
                    median(inspected[i]), median(ratios[i]));
    return 0;
}
