// The state of the running program: its loaded forms, whether and how it ended, one handler at
// a time, and its event loop. The rules it keeps:
//   instance  -> the program-wide instance of a form class: made and loaded on first use, and
//                again on the first use after Unload; a form that fails to load is not loaded
//   Unload    -> hidden at once, destroyed from the event loop (never inside its own handler);
//                the close box unloads too
//   End       -> every window closes at once; no handler runs after it, not even the rest of
//                the one that called End
//   the last window closed ends the program with status 0
//   a handler runs to its last line, to End, or to an error, which the run time's error message
//   (a modal box over the active window, titled with the program's name, in its message
//   language) reports before the program ends with status 1; nothing runs once it has ended;
//   what a control put off to the handler's end runs as it ends; a failure outside any handler
//   (start/application.h) is reported the same way
//   the observer is told of every event delivered, Unload, End and the error message
// Loading a form and showing it are the form's own (form.cpp).
#pragma once

#include <forms/observer.h>
#include <forms/program.h>
#include <forms/property.h>

#include <QObject>
#include <exception>
#include <memory>
#include <source_location>
#include <typeindex>
#include <vector>

namespace forms::detail {

// Thrown by End to leave the handler that called it; caught where the handler was delivered.
struct EndOfProgram {};

class ProgramState {
  public:
    explicit ProgramState(ProgramInfo info);
    ~ProgramState();

    static ProgramState& current();
    // The running program's state, or nullptr when none is running.
    static ProgramState* running();

    const ProgramInfo& info() const { return info_; }
    bool ended() const { return ended_; }
    bool inHandler() const { return inHandler_; }
    int exitCode() const { return exitCode_; }

    // The loaded forms, oldest first.
    std::vector<Form*> forms() const;

    Form& instance(std::type_index type, const std::function<std::unique_ptr<Form>()>& make);
    // Closes `form` now and destroys it once the handler that asked for it has returned; `where`
    // is the line of the program's code that asked, if any.
    void unload(Form& form, const std::source_location& where = {});
    // Ends the program with `code`: every window closes at once.
    void end(int code, const std::source_location& where = {});

    // Runs `action` as one handler: to its end, or to End, or to an error that is reported by
    // the standard error message and ends the program. An event raised while a handler runs
    // (by a write of that handler) runs inside it, under its guard, so that End and errors
    // leave the outer handler too.
    void guard(const std::function<void()>& action);
    // Runs the handler bound to `event`, if any, as one handler; the observer is told of the
    // event, handled or not.
    void deliver(const EventInfo& info, const Event& event);
    // Runs `step` when the handler that is running ends, however it ends, or at once when none
    // is: a control then hands Qt the outcome of a run of writes instead of every write.
    void whenHandlerEnds(std::function<void()> step);
    // Ends the program with the standard error message for `failure`, an exception that left
    // the handling of an event outside any handler (End's own leaves it quietly).
    void fail(std::exception_ptr failure);

    // Runs the application's event loop until the program ends.
    int exec();

  private:
    void report(const Error& error);
    void destroyUnloaded();
    bool anyFormVisible() const;

    struct Loaded {
        std::type_index type;
        std::unique_ptr<Form> form;
    };

    ProgramInfo info_;
    bool ended_ = false;
    int exitCode_ = 0;
    bool running_ = false;    // inside exec(): ending must also stop the event loop
    bool inHandler_ = false;  // a handler is running
    bool reporting_ = false;  // the error message is open
    std::vector<std::function<void()>> atHandlerEnd_;
    std::vector<Loaded> loaded_;
    std::vector<std::unique_ptr<Form>> unloaded_;  // closed, waiting for their handler to return
    QObject context_;                              // owns the queued destruction of closed forms
    std::unique_ptr<QObject> accessKeys_;          // access keys at once, dead ones ignored
};

}  // namespace forms::detail
