// Reads the images of an icon file (a directory of uncompressed bitmaps with 1, 4 or 8 bits per
// pixel and a transparency mask) into 32-bit pixels, so windows get their icon without an image
// plugin being loaded at start-up.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace forms::core {

struct IconImage {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, top row first
};

// The images of the icon file, in the file's order; an empty list when the data is not an icon
// file of that kind.
std::vector<IconImage> readIconFile(std::string_view data);

}  // namespace forms::core
