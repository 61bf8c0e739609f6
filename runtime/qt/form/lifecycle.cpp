// A form's life and the program's end, in one place:
//   instance  -> the program-wide instance of a form class: made and loaded on first use, and
//                again on the first use after Unload; a form that fails to load is not loaded
//   load      -> the window built from the design (loader.h), then Load, once per loading
//   Show      -> show(); the first time, the focus on the lowest TabIndex that can take it;
//                a form shown already is raised
//   Unload    -> hidden at once, destroyed from the event loop (never inside its own handler)
//   close box -> Unload
//   End       -> every window closes at once; no handler runs after it, not even the rest of
//                the one that called End
//   the last window closed ends the program with status 0
//   the observer is told of Load (as an event, once the design values are kept for it), Show,
//   Unload and End
#include <forms/form.h>
#include <forms/menu.h>
#include <forms/program.h>

#include "form/form_window.h"
#include "form/loader.h"
#include "form/observed_event.h"
#include "form/peer.h"
#include "form/program_state.h"
#include "introspection/introspection.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>

namespace forms {

namespace {

// The control that takes the focus when the window opens: the lowest tab index that can.
QWidget* firstInTabOrder(const detail::FormPeer& peer) {
    for (const detail::ControlPeer* p : peer.tabOrder) {
        QWidget* w = p->widget;
        if (w && w->isEnabled() && w->isVisibleTo(peer.window) && (w->focusPolicy() & Qt::TabFocus))
            return w;
    }
    return nullptr;
}

}  // namespace

void Form::load() {
    detail::Loader loader(*this, *peer_, design_);
    for (Control* c : peer_->controls) loader.create(*c);
    loader.buildMenus(peer_->menus);
    loader.orderTabs();
    loader.describeToAssistiveTechnology();
    peer_->window->fitClientArea();
    peer_->window->onClose = [this] { detail::ProgramState::current().unload(*this); };
    if (detail::observer) [[unlikely]]
        detail::keepDesignTexts(*this, *peer_);
    const detail::ObservedEvent observed({name(), name(), "Load", static_cast<bool>(Load)});
    if (Load) Load();
}

void Form::Show(std::source_location where) {
    if (detail::observer) detail::observer->lifecycle(LifecycleStep::Show, name(), where);
    detail::FormWindow* window = peer_->window;
    if (window->isVisible()) {
        window->raise();
        window->activateWindow();
        return;
    }
    if (!peer_->shownOnce) {
        peer_->shownOnce = true;
        if (QWidget* first = firstInTabOrder(*peer_)) first->setFocus(Qt::TabFocusReason);
    }
    window->show();
}

void Form::Unload(std::source_location where) {
    detail::ProgramState::current().unload(*this, where);
}

Form& detail::instance(std::type_index type, const std::function<std::unique_ptr<Form>()>& make) {
    return ProgramState::current().instance(type, make);
}

void End(std::source_location where) {
    detail::ProgramState::current().end(0, where);
    throw detail::EndOfProgram{};
}

}  // namespace forms

namespace forms::detail {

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

void ProgramState::destroyUnloaded() { unloaded_.clear(); }

bool ProgramState::anyFormVisible() const {
    return std::any_of(loaded_.begin(), loaded_.end(), [](const Loaded& l) {
        return l.form->peer_->window && l.form->peer_->window->isVisible();
    });
}

}  // namespace forms::detail
