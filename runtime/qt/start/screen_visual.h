// Before the application object is made: on an X display whose default visual Qt cannot paint
// (a palette screen of 8 bits), Qt's windows are given a true-colour visual of the display.
#pragma once

#include <optional>
#include <string_view>

namespace forms::detail {

struct ScreenVisual {
    bool paintable = true;       // false: the display has no visual Qt can paint in colour
    std::optional<unsigned> id;  // the visual to ask Qt for, when not its default
    bool refused = false;        // the X display that $DISPLAY names refused the connection
};

// The visual for the X display named by $DISPLAY, where `platform` (the one Qt is asked for,
// empty for its default) is X's; a default when there is none to connect to.
ScreenVisual screenVisual(std::string_view platform);

}  // namespace forms::detail
