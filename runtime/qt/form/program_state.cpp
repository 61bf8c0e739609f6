// The running program: one at a time; its forms' instances, Unload and End; one handler at a
// time; the run time's error message; its event loop and exit status.
#include "form/program_state.h"

#include <forms/error.h>
#include <forms/form.h>
#include <forms/qt/convert.h>

#include "core/messages.h"
#include "form/access_keys.h"
#include "form/form_window.h"
#include "form/observed_event.h"
#include "form/peer.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <exception>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>

namespace forms::detail {

namespace {

ProgramState* currentState = nullptr;

// What the standard error message says of `failure`; nothing for End's leaving a handler.
std::optional<Error> errorOf(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const EndOfProgram&) {
        return std::nullopt;
    } catch (const Error& error) {
        return error;
    } catch (const std::bad_alloc&) {
        return Error(errors::OutOfMemory);
    } catch (const std::exception& e) {
        return Error(errors::Internal,
                     String(e.what(), e.what() + std::char_traits<char>::length(e.what())));
    } catch (...) {
        return Error(errors::Internal);
    }
}

}  // namespace

ProgramState::ProgramState(ProgramInfo info)
    : info_(std::move(info)), accessKeys_(followAccessKeys()) {
    if (currentState) throw std::logic_error("one program at a time");
    currentState = this;
    // The run time itself ends the program when its last form closes (unload).
    QApplication::setQuitOnLastWindowClosed(false);
}

ProgramState::~ProgramState() {
    // Forms go first, newest first, while the state they report to still exists.
    while (!loaded_.empty()) loaded_.pop_back();
    unloaded_.clear();
    currentState = nullptr;
}

ProgramState& ProgramState::current() {
    if (!currentState) throw std::logic_error("no program is running");
    return *currentState;
}

ProgramState* ProgramState::running() { return currentState; }

std::vector<Form*> ProgramState::forms() const {
    std::vector<Form*> all;
    for (const Loaded& l : loaded_) all.push_back(l.form.get());
    return all;
}

Form& ProgramState::instance(std::type_index type,
                             const std::function<std::unique_ptr<Form>()>& make) {
    const auto found = std::find_if(loaded_.begin(), loaded_.end(),
                                    [&](const Loaded& l) { return l.type == type; });
    if (found != loaded_.end()) return *found->form;
    loaded_.push_back({type, make()});
    Form& form = *loaded_.back().form;
    try {
        form.load();
    } catch (...) {
        // A form that failed to load is not loaded: drop it before the error goes on.
        const auto it = std::find_if(loaded_.begin(), loaded_.end(),
                                     [&](const Loaded& l) { return l.form.get() == &form; });
        if (it != loaded_.end()) {
            unloaded_.push_back(std::move(it->form));
            loaded_.erase(it);
        }
        throw;
    }
    return form;
}

void ProgramState::unload(Form& form, const std::source_location& where) {
    const auto it = std::find_if(loaded_.begin(), loaded_.end(),
                                 [&](const Loaded& l) { return l.form.get() == &form; });
    if (it == loaded_.end()) return;
    if (observer) observer->lifecycle(LifecycleStep::Unload, form.name(), where);
    if (form.peer_->window) form.peer_->window->hide();
    unloaded_.push_back(std::move(it->form));
    loaded_.erase(it);
    QTimer::singleShot(0, &context_, [this] { destroyUnloaded(); });
    if (!ended_ && !anyFormVisible()) end(0);
}

void ProgramState::end(int code, const std::source_location& where) {
    if (ended_) return;
    if (observer) observer->lifecycle(LifecycleStep::End, "", where);
    ended_ = true;
    exitCode_ = code;
    for (Loaded& l : loaded_) {
        if (l.form->peer_->window) l.form->peer_->window->hide();
        unloaded_.push_back(std::move(l.form));
    }
    loaded_.clear();
    QTimer::singleShot(0, &context_, [this] { destroyUnloaded(); });
    // Only a running loop is told to stop: Qt remembers an exit asked for outside any loop and
    // would make every later dialog return at once.
    if (running_) QCoreApplication::exit(code);
}

void ProgramState::guard(const std::function<void()>& action) {
    if (ended_) return;
    if (inHandler_) {
        action();
        return;
    }
    inHandler_ = true;
    struct Leave {
        bool& flag;
        ~Leave() { flag = false; }
    } leave{inHandler_};
    std::optional<Error> failure;
    try {
        action();
    } catch (...) {
        failure = errorOf(std::current_exception());
    }
    // What the handler left for its end is done before anything else runs, the error box too.
    while (!atHandlerEnd_.empty()) {
        std::vector<std::function<void()>> steps;
        steps.swap(atHandlerEnd_);
        for (const auto& step : steps) step();
    }
    if (failure) report(*failure);
}

void ProgramState::deliver(const EventInfo& info, const Event& event) {
    if (ended_) return;
    const ObservedEvent observed(info);
    if (event) guard([&] { event(); });
}

void ProgramState::whenHandlerEnds(std::function<void()> step) {
    if (inHandler_)
        atHandlerEnd_.push_back(std::move(step));
    else
        step();
}

void ProgramState::fail(std::exception_ptr failure) {
    if (const std::optional<Error> error = errorOf(std::move(failure))) report(*error);
}

int ProgramState::exec() {
    if (ended_) return exitCode_;
    running_ = true;
    const int code = QApplication::exec();
    running_ = false;
    return ended_ ? exitCode_ : code;
}

void ProgramState::report(const Error& error) {
    // A failure while the message is open (it runs an event loop) adds no second one.
    if (ended_ || reporting_) return;
    reporting_ = true;
    const String message = core::errorMessage(error, info_.language);
    if (observer) observer->errorRaised(message);
    QMessageBox box(QMessageBox::Critical, toQString(info_.title), toQString(message),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("runtimeError"));
    box.exec();
    end(1);
}

void ProgramState::destroyUnloaded() { unloaded_.clear(); }

bool ProgramState::anyFormVisible() const {
    return std::any_of(loaded_.begin(), loaded_.end(), [](const Loaded& l) {
        return l.form->peer_->window && l.form->peer_->window->isVisible();
    });
}

}  // namespace forms::detail
