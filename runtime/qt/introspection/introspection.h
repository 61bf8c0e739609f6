// The run time's side of introspection: what it keeps for a tool when a form loads.
#pragma once

#include <forms/dispatch.h>
#include <forms/form.h>

#include "form/peer.h"

namespace forms::detail {

// Reaches the peers of forms and controls for the introspection API.
struct Introspection {
    static FormPeer& peerOf(const Form& form) { return *form.peer_; }
    static ControlPeer& peerOf(const Control& control) { return *control.peer_; }
    static MenuPeer& peerOf(const Menu& menu) { return *menu.peer_; }
    // The object of a loaded object control; nullptr before its form has loaded.
    static Dispatch* objectOf(const ObjectControl& control) { return control.object_.get(); }
};

// Keeps the values of the properties of `form`, its controls and menu entries as loaded, before
// Load runs, as the design values that "back to design" writes back.
void keepDesignTexts(const Form& form, FormPeer& peer);

}  // namespace forms::detail
