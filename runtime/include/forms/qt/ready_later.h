// The one way the run time readies something for later: work that draws nothing (an icon looked
// up, a font engine loaded), run a moment after it is asked for; the inspector readies its own
// pages this way too. What the run time readies this way is in qt/readying/, each in a file
// named for it with its figure.
#pragma once

#include <functional>

class QObject;

namespace forms::detail {

// Runs `work` on the event loop 100 ms after it is asked for, not at the next turn: a window that
// has just opened still has paints to come (its first, its activation, its focus, its caret)
// that the work would hold up, and a person needs longer than that to act on what it shows. Not
// run if `context` is destroyed first.
void readyLater(QObject* context, std::function<void()> work);

}  // namespace forms::detail
