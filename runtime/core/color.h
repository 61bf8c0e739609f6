// The channels of a 0x00BBGGRR colour.
#pragma once

#include <forms/values.h>

namespace forms::core {

// Packs and unpacks colour channels with red in the low byte: rgb(255, 128, 0) gives 0x000080FF,
// and an argument of 256 wraps to 0.
constexpr int red(Color c) { return static_cast<int>(c & 0xFFu); }
constexpr int green(Color c) { return static_cast<int>((c >> 8) & 0xFFu); }
constexpr int blue(Color c) { return static_cast<int>((c >> 16) & 0xFFu); }
constexpr Color rgb(int r, int g, int b) {
    return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

}  // namespace forms::core
