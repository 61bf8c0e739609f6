// Work that only readies something for later and draws nothing: a font engine loaded, an icon
// looked up.
#pragma once

#include <functional>

class QObject;

namespace forms::detail {

// Runs `work` on the event loop a moment after it is asked for, not at the next turn: a window
// that has just painted for the first time still has paints to come (its activation, its focus,
// its caret) that the work would hold up. Not run if `context` is destroyed first.
void readyLater(QObject* context, std::function<void()> work);

}  // namespace forms::detail
