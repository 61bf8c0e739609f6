// saluti-inspect PROGRAM: runs one of the programs (programs.txt) as it starts, with the
// inspector's window beside it. saluti-inspect --replay RECORDING: the same for the recording's
// program, with the recording ready to replay.
#include "inspected_programs.h"
#include "inspector_window.h"
#include "program_end.h"
#include "recording_panel.h"
#include "translation.h"

#include <QApplication>
#include <QTranslator>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: saluti-inspect PROGRAM | saluti-inspect --replay RECORDING\n"
                 "  PROGRAM is one of:");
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
    std::optional<Recording> recording;
    if (argc == 3 && std::strcmp(argv[1], "--replay") == 0) {
        // A recording that cannot be replayed whole is refused before its program starts.
        auto read = readRecording(QString::fromLocal8Bit(argv[2]));
        if (const QString* refused = std::get_if<QString>(&read)) {
            std::fprintf(stderr, "saluti-inspect: %s: %s\n", argv[2], qPrintable(*refused));
            return 2;
        }
        recording = std::get<Recording>(std::move(read));
        if (!findProgram(recording->program.toStdString())) {
            std::fprintf(stderr,
                         "saluti-inspect: %s: the recording is of %s, not of a program this "
                         "inspector runs\n",
                         argv[2], qPrintable(recording->program));
            return 2;
        }
    } else if (argc != 2) {
        return usage();
    }
    const InspectedProgram* program =
        findProgram(recording ? recording->program.toStdString() : std::string(argv[1]));
    if (!program) return usage();
    // The program reads no command line: it sees only its own name, as when started alone.
    int programArgc = 1;
    InspectorWindow* inspector = nullptr;
    QTranslator translator;
    return forms::detail::run(
        programArgc, argv, program->info,
        [&](forms::Program& running) {
            installInspectorTranslation(translator);
            inspector = new InspectorWindow(QString::fromLatin1(program->name));
            program->start(running);
            // A program that ended as it started has no window; the inspector opens all the
            // same, with the trace of that start.
            inspector->showBeside(programWindow(inspector));
            if (recording) inspector->recordings().replay(std::move(*recording));
        },
        [&](int status) {
            // The program's windows have closed; the inspector stays with the trace until it is
            // closed, and goes before the application does, and with it the observer.
            if (inspector) status = keepOpenAfterEnd(*inspector, status);
            delete inspector;
            inspector = nullptr;
            return status;
        });
}
