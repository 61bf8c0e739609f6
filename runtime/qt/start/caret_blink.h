// The caret blinks as the desktop says, and holds still in a box whose text is too long to lay out
// again at every blink.
#pragma once

namespace forms::detail {

// From now on, the caret's blink follows the focused box and its text; once for the application,
// however many programs it runs.
void followCaretBlink();

}  // namespace forms::detail
