// A control's default text colour chosen anew when the desktop's palette changes while it runs.
#pragma once

#include "form/peer.h"

namespace forms::detail {

// Chooses the control's colours anew whenever the desktop's palette changes while it runs.
void followDesktopPalette(ControlPeer& peer);

}  // namespace forms::detail
