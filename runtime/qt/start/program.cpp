// A program's start, event loop, End and exit status; the executables' main.
#include <forms/program.h>

#include "core/messages.h"
#include "form/program_state.h"
#include "readying/font_configuration.h"
#include "start/application.h"
#include "start/caret_blink.h"
#include "start/program_icon.h"
#include "start/screen_visual.h"
#include "start/startup_messages.h"
#include "start/translations.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace forms {

Program::Program(ProgramInfo info)
    : state_(std::make_unique<detail::ProgramState>(std::move(info))) {
    detail::followCaretBlink();
}

Program::~Program() = default;

bool Program::ended() const { return state_->ended(); }

int Program::exitCode() const { return state_->exitCode(); }

void Program::startWith(const std::function<void()>& showStartForm) {
    state_->guard(showStartForm);
}

int Program::exec() { return state_->exec(); }

void End(std::source_location where) {
    detail::ProgramState::current().end(0, where);
    throw detail::EndOfProgram{};
}

namespace {

// Whether the command line names the X display for Qt (-display), in place of $DISPLAY.
bool namesDisplay(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-display") == 0 || std::strcmp(argv[i], "--display") == 0)
            return true;
    return false;
}

}  // namespace

int detail::run(int& argc, char** argv, const ProgramInfo& info,
                const std::function<void(Program&)>& start,
                const std::function<int(int status)>& afterEnd) {
    const std::string platform = askedPlatform(argc, argv);
    const ScreenVisual visual = screenVisual(platform);
    if (visual.refused && !namesDisplay(argc, argv)) {
        std::fprintf(stderr, "%s\n",
                     core::startFailureLine(core::StartFailure::RefusedDisplay,
                                            std::getenv("DISPLAY"), info.language)
                         .c_str());
        return 1;
    }
    if (!visual.paintable) {
        std::fprintf(stderr, "%s\n", core::fewColoursLine(info.language));
        return 1;
    }
    // Qt's windows take the visual named by its -visual argument, after the program's name.
    static char visualOption[] = "-visual";
    std::string visualId = visual.id ? std::to_string(*visual.id) : std::string();
    std::vector<char*> args(argv, argv + argc);
    if (visual.id) args.insert(args.begin() + 1, {visualOption, visualId.data()});
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);

    FontConfigPreload fontConfig;  // read while Qt starts and connects to the display
    std::optional<Application> app;
    {
        // Where the platform cannot start, this prints the one line of the program's language
        // that says why and exits.
        StartupMessages messages(platform, info.language);
        app.emplace(count, args.data());
    }
    if (*info.desktopFileName)
        QGuiApplication::setDesktopFileName(QString::fromLatin1(info.desktopFileName));
    QApplication::setWindowIcon(detail::programIcon());
    loadTranslations();
    // The start form measures its texts as it is made; with no font to draw them in, every
    // window would show empty boxes and nothing would say why.
    if (!fontConfig.findsFonts()) {
        std::fprintf(stderr, "%s\n", core::noFontLine(info.language));
        return 1;
    }
    Program program(info);
    start(program);
    const int status = program.exec();
    return afterEnd ? afterEnd(status) : status;
}

}  // namespace forms
