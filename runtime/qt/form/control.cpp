// The parts every control shares: registration with the form, the peer's lifetime.
#include <forms/control.h>
#include <forms/form.h>

#include "form/peer.h"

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

}  // namespace forms
