// Relative luminance, contrast ratio and the colours chosen so that a text reads.
#include "core/contrast.h"

#include "core/color.h"

#include <algorithm>
#include <cmath>

namespace forms::core {

namespace {

constexpr Color black = 0x00000000;
constexpr Color white = 0x00FFFFFF;

// A channel of 0 to 255 as linear light.
double linear(int channel) {
    const double c = channel / 255.0;
    // The sRGB curve is straight near black and a power above: channel 10 (0.039) is divided, 11
    // (0.043) takes the power.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double relativeLuminance(Color c) {
    // The weights add up to 1, so white gives 1.
    return 0.2126 * linear(red(c)) + 0.7152 * linear(green(c)) + 0.0722 * linear(blue(c));
}

double contrastRatio(Color a, Color b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    // The 0.05 also keeps the divisor above zero for black: 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Color blackOrWhiteOn(Color back) {
    // A tie goes to black. Grey 128 has luminance 0.216: black gives 5.3, white 3.9, so black.
    return contrastRatio(back, black) >= contrastRatio(back, white) ? black : white;
}

Color readableTextOn(Color back, Color preferred) {
    // The fallback always reaches the threshold: the worst background still gives about 4.58.
    return contrastRatio(back, preferred) >= readableContrast ? preferred : blackOrWhiteOn(back);
}

Color groundFor(Color text, Color preferred) {
    const double onPreferred = contrastRatio(text, preferred);
    // Both conditions are needed: white text on a pale ground fails the first test, but white
    // would give 1, so `preferred` stays.
    return onPreferred < readableContrast && contrastRatio(text, white) > onPreferred ? white
                                                                                      : preferred;
}

}  // namespace forms::core
