// Twips to device-independent pixels: 15 twips to a pixel at 96 dpi, rounded to the nearest.
#pragma once

#include <forms/values.h>

namespace forms::core {

inline constexpr int twipsPerPixel = 15;

// The nearest pixel to a position in twips; halves round away from zero.
constexpr int pixels(Twips t) {
    return t >= 0 ? (t + twipsPerPixel / 2) / twipsPerPixel
                  : -((-t + twipsPerPixel / 2) / twipsPerPixel);
}

struct PixelRect {
    int x, y, width, height;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// A rectangle in twips to pixels. Edges are rounded, not sizes, so controls that touch in the
// design still touch on the screen.
constexpr PixelRect pixelRect(Twips left, Twips top, Twips width, Twips height) {
    const int x = pixels(left), y = pixels(top);
    return {x, y, pixels(left + width) - x, pixels(top + height) - y};
}

}  // namespace forms::core
