// Whether the system's font configuration finds any font to draw texts in.
#pragma once

namespace forms::detail {

// Asked once Qt has started and before the start form measures its texts: with no font, every
// window would show empty boxes and nothing would say why. Reads the font configuration, which
// Qt's first text then finds read.
bool fontsAvailable();

}  // namespace forms::detail
