// The parts every control and menu entry shares: registration with the form, the peer's lifetime.
#include <forms/control.h>
#include <forms/form.h>
#include <forms/menu.h>

#include "form/peer.h"

#include <QAction>
#include <QMenu>
#include <stdexcept>

namespace forms {

Control::Control(Form& form, const char* name) : name_(name) { form.add(this); }

// The widget goes with the control, so no signal of it can reach a control that is gone.
Control::~Control() {
    if (peer_) delete peer_->widget.data();
}

detail::ControlPeer& Control::peer() const {
    if (!peer_) throw std::logic_error("control used before its form was loaded");
    return *peer_;
}

Menu::Menu(Form& form, Design design) : design_(std::move(design)) { form.add(this); }

Menu::~Menu() {
    if (!peer_) return;
    if (peer_->menu)
        delete peer_->menu.data();
    else
        delete peer_->action.data();
}

}  // namespace forms
