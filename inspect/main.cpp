// saluti-inspect PROGRAM: runs one of the four programs exactly as it starts, with the inspector's
// window beside it.
#include "inspected_programs.h"
#include "inspector_window.h"
#include "translation.h"

#include <QApplication>
#include <QTranslator>
#include <cstdio>
#include <cstring>

namespace {

int usage() {
    std::fprintf(stderr, "usage: saluti-inspect PROGRAM\n  PROGRAM is one of:");
    for (const InspectedProgram& p : inspectedPrograms()) std::fprintf(stderr, " %s", p.name);
    std::fprintf(stderr, "\n");
    return 2;
}

// The program's window that is open, to open the inspector beside it.
QWidget* programWindow(const QWidget* inspector) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != inspector && w->isVisible()) return w;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return usage();
    const InspectedProgram* program = findProgram(argv[1]);
    if (!program) return usage();
    // The program reads no command line: it sees only its own name, as when started alone.
    int programArgc = 1;
    InspectorWindow* inspector = nullptr;
    QTranslator translator;
    return forms::detail::run(programArgc, argv, program->info, [&](forms::Program& running) {
        installInspectorTranslation(translator);
        inspector = new InspectorWindow(QString::fromLatin1(program->name));
        // The inspector goes before the application does, and with it the observer.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&] {
            delete inspector;
            inspector = nullptr;
        });
        program->start(running);
        if (running.ended()) {
            delete inspector;
            inspector = nullptr;
            return;
        }
        inspector->showBeside(programWindow(inspector));
    });
}
