// What every control kind's widget is given, so that a kind's own file keeps only what is its own:
// the widget made in its container (the form's client area or its frame), then named, placed,
// given its font copy, tab index, enabled and visible (Loader::place), and given the design's
// colours in the kind's palette roles. The members those kinds have in common are Control's and
// StyledControl's (control.cpp, styled_control.cpp).
#pragma once

#include <forms/control.h>
#include <forms/values.h>

#include "controls/desktop_palette_follower.h"
#include "form/loader.h"
#include "form/peer.h"
#include "palette.h"

#include <utility>

namespace forms::detail {

// The palette roles of the kinds' colours.
namespace roles {
// Labels and frames fill with Window and draw their text in WindowText.
inline constexpr ColorRoles panel{QPalette::Window, QPalette::WindowText};
// Check boxes and option buttons fill with Button, not Window; styles draw their caption in
// WindowText or ButtonText.
inline constexpr ColorRoles toggle{QPalette::Button, QPalette::WindowText, QPalette::ButtonText};
// Text, combo and list boxes: a field filled with Base, its text in Text.
inline constexpr ColorRoles field{QPalette::Base, QPalette::Text};
// Command buttons: only a graphical button shows its back colour, painted by the button itself.
inline constexpr ColorRoles button{QPalette::NoRole, QPalette::ButtonText};
}  // namespace roles

// What a control kind says of itself, in its own file, to the loader and to tools.
struct ControlKind {
    const char16_t* name;  // as tools show it: "CommandButton"
    ColorRoles colors{};   // where it draws BackColor and ForeColor; none for an image
    // A box that shows no caption of its own (a text, combo or list box) is named for screen
    // readers by the label that describes it (accessibility.h).
    bool namedByLabel = false;
    bool hasEnabled = true;  // not so an image, which the user never acts on
};

// Makes `control`'s widget, a W built from `args` followed by its container's widget, and applies
// what every design has, its colours in the kind's roles included.
template <class W, class D, class... Args>
W* makeWidget(Loader& loader, Control& control, const D& design, const ControlKind& kind,
              Args&&... args) {
    auto* widget = new W(std::forward<Args>(args)..., loader.parentFor(design.container));
    ControlPeer& peer = loader.place(control, widget, design);
    peer.design.kind = kind.name;
    peer.colors = kind.colors;
    peer.namedByLabel = kind.namedByLabel;
    if (!kind.hasEnabled) peer.design.enabled.reset();
    if constexpr (requires { design.backColor; }) peer.backColor = design.backColor;
    if constexpr (requires { design.foreColor; }) peer.foreColor = design.foreColor;
    if (peer.backGiven()) setBackground(widget, kind.colors.back, *peer.backColor);
    showForeground(widget, kind.colors, peer.foreColor, peer.backGiven());
    followDesktopPalette(peer);
    return widget;
}

}  // namespace forms::detail
