// Form -> FormWindow (form_window.h), built from the design when the form loads (loader.h).
//   Caption   -> window title
//   BackColor -> the client area's Window colour (loader.cpp)
//   load      -> the window built from the design, then Load, once per loading; the observer
//                is told of Load as an event, once the design values are kept for it
//   Show      -> show(); the first time, the focus on the lowest TabIndex that can take it;
//                a form shown already is raised
//   Unload, close box -> the running program's unload (program_state.h)
#include <forms/form.h>
#include <forms/menu.h>
#include <forms/qt/convert.h>

#include "form/form_window.h"
#include "form/loader.h"
#include "form/observed_event.h"
#include "form/peer.h"
#include "form/program_state.h"
#include "introspection/introspection.h"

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

Form::Form(Design design)
    : design_(std::move(design)), peer_(std::make_unique<detail::FormPeer>()) {}

Form::~Form() { delete peer_->window.data(); }

void Form::add(Control* control) { peer_->controls.push_back(control); }

void Form::add(Menu* menu) { peer_->menus.push_back(menu); }

String Form::caption() const { return detail::fromQString(peer_->window->windowTitle()); }

void Form::setCaption(String value) { peer_->window->setWindowTitle(detail::toQString(value)); }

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
    const detail::ObservedEvent observed({name(), name(), Load.name(), static_cast<bool>(Load)});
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

}  // namespace forms
