// Control: what every control has:
//   the form     -> a control registers with its form when made; its widget goes with it
//   Visible      -> shown or hidden; read as the control's own state, whatever its container's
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

// A control's own state, whatever its container's: a control in a hidden frame still reads as
// visible, as its handler last wrote it.
Truth Control::visible() const {
    const QWidget* w = peer().widget;
    return truthOf(w->isVisibleTo(w->parentWidget()));
}

void Control::setVisible(Truth value) { peer().widget->setVisible(isTrue(value)); }

}  // namespace forms
