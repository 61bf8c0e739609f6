// Forms: loading from the design, Show, Unload, Caption.
//   Caption   -> window title
//   BackColor -> the client area's Window colour
//   Load      <- raised by load(), once, before the first Show
//   Show      -> show() and, the first time, focus on the lowest TabIndex that can take it
#include <forms/form.h>
#include <forms/menu.h>

#include "convert.h"
#include "form/form_window.h"
#include "form/loader.h"
#include "form/program_state.h"

#include <vector>

namespace forms {

Form::Form(Design design)
    : design_(std::move(design)), peer_(std::make_unique<detail::FormPeer>()) {}

Form::~Form() { delete peer_->window.data(); }

void Form::add(Control* control) { peer_->controls.push_back(control); }

void Form::add(Menu* menu) { peer_->menus.push_back(menu); }

void Form::load() {
    detail::Loader loader(*this, *peer_, design_);
    for (Control* c : peer_->controls) loader.create(*c);
    loader.buildMenus(peer_->menus);
    loader.orderTabs();
    loader.describeToAssistiveTechnology();
    peer_->window->fitClientArea();
    peer_->window->onClose = [this] { detail::ProgramState::current().unload(*this); };
    if (Load) Load();
}

void Form::Show() {
    detail::FormWindow* window = peer_->window;
    if (window->isVisible()) {
        window->raise();
        window->activateWindow();
        return;
    }
    if (!peer_->shownOnce) {
        peer_->shownOnce = true;
        if (QWidget* first = detail::firstInTabOrder(*peer_)) first->setFocus(Qt::TabFocusReason);
    }
    window->show();
}

void Form::Unload() { detail::ProgramState::current().unload(*this); }

String Form::caption() const { return detail::fromQString(peer_->window->windowTitle()); }

void Form::setCaption(String value) { peer_->window->setWindowTitle(detail::toQString(value)); }

}  // namespace forms
