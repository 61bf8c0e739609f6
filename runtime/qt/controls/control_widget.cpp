// The members several control kinds map alike: Enabled and ForeColor.
#include "controls/control_widget.h"

namespace forms::detail {

Truth enabled(const ControlPeer& peer) { return truthOf(peer.widget->isEnabled()); }

void setEnabled(const ControlPeer& peer, Truth value) { peer.widget->setEnabled(isTrue(value)); }

Color foreColor(const ControlPeer& peer) { return foreground(peer.widget, peer.colors); }

void setForeColor(const ControlPeer& peer, Color value) {
    setForeground(peer.widget, peer.colors, value);
}

}  // namespace forms::detail
