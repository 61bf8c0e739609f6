// Decoding the images of an icon file.
#include "icon_file.h"

#include <cstddef>

namespace forms::core {

namespace {

// Decodes little-endian icon data by walking its directory and turning each bitmap it points to
// into 32-bit pixels. readIconFile checks the six-byte header, then passes readImage the offset
// held in each 16-byte entry. readImage works out where palette, colour rows and mask end before
// it reads a pixel. The two byte readers check no bounds, so their callers must compare with the
// size first. One unreadable image empties the whole result.
std::uint32_t le16(std::string_view d, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(d[at]) |
                                      (static_cast<unsigned char>(d[at + 1]) << 8));
}
std::uint32_t le32(std::string_view d, std::size_t at) {
    return le16(d, at) | (le16(d, at + 2) << 16);
}

// One image: a bitmap header, the palette, the colour rows and the mask rows, both bottom-up.
bool readImage(std::string_view d, std::size_t at, IconImage& image) {
    if (at + 40 > d.size() || le32(d, at) != 40) return false;
    const int width = static_cast<int>(le32(d, at + 4));
    // The stored height counts colour and mask rows together: a 32-pixel icon says 64.
    const int height = static_cast<int>(le32(d, at + 8)) / 2;
    const int bits = static_cast<int>(le16(d, at + 14));
    if (width <= 0 || height <= 0 || width > 256 || height > 256 ||
        (bits != 1 && bits != 4 && bits != 8) || le32(d, at + 16) != 0)
        return false;
    const std::size_t used = le32(d, at + 32);
    // A count of zero means a full palette, 16 colours at 4 bits.
    const std::size_t colours = used ? used : (std::size_t{1} << bits);
    const std::size_t palette = at + 40;
    // Rows are padded to whole 32-bit words: 33 pixels at 1 bit fill 8 bytes, not 5.
    const std::size_t colourRow =
        ((static_cast<std::size_t>(width) * static_cast<std::size_t>(bits) + 31) / 32) * 4;
    const std::size_t maskRow = ((static_cast<std::size_t>(width) + 31) / 32) * 4;
    const std::size_t rows = palette + colours * 4;
    const std::size_t mask = rows + colourRow * static_cast<std::size_t>(height);
    if (mask + maskRow * static_cast<std::size_t>(height) > d.size()) return false;

    image = {width, height, bits,
             std::vector<std::uint32_t>(static_cast<std::size_t>(width * height))};
    for (int y = 0; y < height; ++y) {
        const std::size_t from = static_cast<std::size_t>(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const std::size_t bit = static_cast<std::size_t>(x) * static_cast<std::size_t>(bits);
            const auto byte = static_cast<unsigned char>(d[rows + from * colourRow + bit / 8]);
            // The leftmost pixel has the highest bits. At 4 bits, x = 1 starts at bit 4, so the
            // shift is 0 and the low half of the byte is taken.
            const std::size_t index = (byte >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
            const auto maskByte = static_cast<unsigned char>(
                d[mask + from * maskRow + static_cast<std::size_t>(x) / 8]);
            const bool transparent = (maskByte >> (7 - x % 8)) & 1;
            std::uint32_t rgb = 0;
            // An index beyond a short palette stays black; looking it up would read pixel rows as
            // colours.
            if (index < colours) {
                const std::size_t entry = palette + index * 4;
                rgb = static_cast<std::uint32_t>(static_cast<unsigned char>(d[entry])) |
                      (static_cast<std::uint32_t>(static_cast<unsigned char>(d[entry + 1])) << 8) |
                      (static_cast<std::uint32_t>(static_cast<unsigned char>(d[entry + 2])) << 16);
            }
            image.pixels[static_cast<std::size_t>(y * width + x)] =
                transparent ? 0u : (0xFF000000u | rgb);
        }
    }
    return true;
}

}  // namespace

std::vector<IconImage> readIconFile(std::string_view d) {
    if (d.size() < 6 || le16(d, 0) != 0 || le16(d, 2) != 1) return {};
    const std::size_t count = le16(d, 4);
    std::vector<IconImage> images;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = 6 + 16 * i;
        if (entry + 16 > d.size()) return {};
        IconImage image;
        if (!readImage(d, le32(d, entry + 12), image)) return {};
        images.push_back(std::move(image));
    }
    return images;
}

}  // namespace forms::core
