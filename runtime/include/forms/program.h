// Starting and ending a program: the start form, the event loop, End, and the exit status.
#pragma once

#include <forms/error.h>
#include <forms/form.h>

#include <functional>
#include <memory>
#include <source_location>

namespace forms {

namespace detail {
class ProgramState;
}

struct ProgramInfo {
    String title;  // the program's name, shown as the title of the run time's messages
    Language language = Language::Default;
    const char* desktopFileName = "";  // the desktop entry that matches the program's windows
};

// Ends the program at once, whatever is open: every window closes and no handler runs after it,
// not even the rest of the one that called End.
[[noreturn]] void End(std::source_location where = std::source_location::current());

// One running program. The executables make one through `run`; the tests make one per case on
// the application object of the test.
class Program {
  public:
    explicit Program(ProgramInfo info);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    // Loads and shows the start form, as the run time does when the program starts.
    template <class T>
    void start() {
        startWith([] { instance<T>().Show(); });
    }

    bool ended() const;
    int exitCode() const;
    // Delivers events until the program ends; returns its exit status.
    int exec();

  private:
    void startWith(const std::function<void()>& showStartForm);
    std::unique_ptr<detail::ProgramState> state_;
};

namespace detail {
// `afterEnd`, when given, runs once the program has ended, with its exit status, while the
// application still exists (a tool keeps its own window open there); the process exits with
// what it returns.
int run(int& argc, char** argv, const ProgramInfo& info, const std::function<void(Program&)>& start,
        const std::function<int(int status)>& afterEnd = {});
}  // namespace detail

// The whole of a program's main: opens the display, starts `T` and runs until the program ends.
template <class T>
int run(int& argc, char** argv, const ProgramInfo& info) {
    return detail::run(argc, argv, info, [](Program& program) { program.start<T>(); });
}

}  // namespace forms
