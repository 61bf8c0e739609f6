// The running program: loaded forms, dispatch, the standard error message and the end.
//   Show/Unload/End, "the last window closed ends the program", one handler at a time.
//   Each delivered event, Unload, End and the error message are told to the observer.
//   Closed forms are destroyed from the event loop, never inside their own handler.
#include "form/program_state.h"

#include <forms/form.h>

#include "convert.h"
#include "core/messages.h"
#include "form/form_window.h"
#include "form/observed_event.h"
#include "form/peer.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <new>
#include <stdexcept>

namespace forms::detail {

namespace {
ProgramState* currentState = nullptr;
}

ProgramState::ProgramState(ProgramInfo info) : info_(std::move(info)) {
    if (currentState) throw std::logic_error("one program at a time");
    currentState = this;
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

std::vector<Form*> ProgramState::forms() const {
    std::vector<Form*> all;
    for (const Loaded& l : loaded_) all.push_back(l.form.get());
    return all;
}

void ProgramState::unload(Form& form) {
    const auto it = std::find_if(loaded_.begin(), loaded_.end(),
                                 [&](const Loaded& l) { return l.form.get() == &form; });
    if (it == loaded_.end()) return;
    if (observer) observer->lifecycle(LifecycleStep::Unload, form.name());
    if (form.peer_->window) form.peer_->window->hide();
    unloaded_.push_back(std::move(it->form));
    loaded_.erase(it);
    QTimer::singleShot(0, &context_, [this] { destroyUnloaded(); });
    if (!ended_ && !anyFormVisible()) end(0);
}

void ProgramState::end(int code) {
    if (ended_) return;
    if (observer) observer->lifecycle(LifecycleStep::End, "");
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

int ProgramState::exec() {
    if (ended_) return exitCode_;
    running_ = true;
    const int code = QApplication::exec();
    running_ = false;
    return ended_ ? exitCode_ : code;
}

void ProgramState::destroyUnloaded() { unloaded_.clear(); }

bool ProgramState::anyFormVisible() const {
    return std::any_of(loaded_.begin(), loaded_.end(), [](const Loaded& l) {
        return l.form->peer_->window && l.form->peer_->window->isVisible();
    });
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
    try {
        action();
    } catch (const EndOfProgram&) {
    } catch (const Error& error) {
        report(error);
    } catch (const std::bad_alloc&) {
        report(Error(errors::OutOfMemory));
    } catch (const std::exception& e) {
        report(Error(errors::Internal,
                     String(e.what(), e.what() + std::char_traits<char>::length(e.what()))));
    }
}

void ProgramState::dispatch(const EventInfo& info, const Event& event) {
    if (ended_) return;
    const ObservedEvent observed(info);
    if (event) guard([&] { event(); });
}

void ProgramState::report(const Error& error) {
    if (ended_) return;
    const String message = core::errorMessage(error, info_.language);
    if (observer) observer->errorRaised(message);
    QMessageBox box(QMessageBox::Critical, toQString(info_.title), toQString(message),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("runtimeError"));
    box.exec();
    end(1);
}

}  // namespace forms::detail

namespace forms {

Form& detail::instance(std::type_index type, const std::function<std::unique_ptr<Form>()>& make) {
    return ProgramState::current().instance(type, make);
}

void End() {
    detail::ProgramState::current().end(0);
    throw detail::EndOfProgram{};
}

}  // namespace forms
