// How well a text reads on its background: relative luminance and contrast ratio as the web's
// accessibility guidelines define them, and the colours chosen so that a text reads.
#pragma once

#include <forms/values.h>

namespace forms::core {

// The ratio an ordinary text needs against its background to read well (the guidelines' AA).
inline constexpr double readableContrast = 4.5;

// 0 for black to 1 for white, as the eye weighs the three channels of sRGB.
double relativeLuminance(Color c);
// From 1 (the same luminance) to 21 (black on white), whichever of the two is the lighter.
double contrastRatio(Color a, Color b);

// Black or white, whichever contrasts more with `back`.
Color blackOrWhiteOn(Color back);
// The colour of a text drawn on `back`: `preferred` where it reads there, otherwise black or
// white, whichever contrasts more with `back`.
Color readableTextOn(Color back, Color preferred);

// The background of a text in the program's own colour `text` where the desktop gives
// `preferred`: that, unless the text does not read on it and reads better on white, the light
// ground the programs' text colours are chosen for.
Color groundFor(Color text, Color preferred);

}  // namespace forms::core
