// The program icon from ":/assets/greet.ico".
#include "start/program_icon.h"

#include "core/icon_file.h"

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <map>

namespace forms::detail {

// Returns an empty icon when the resource cannot be opened. The map points into `images`, so that
// vector must stay alive and unchanged until the loop below has copied the pixels.
QIcon programIcon() {
    QFile file(QStringLiteral(":/assets/greet.ico"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray data = file.readAll();
    std::map<int, const core::IconImage*> richest;  // by width
    const std::vector<core::IconImage> images = core::readIconFile(
        std::string_view(data.constData(), static_cast<std::size_t>(data.size())));
    for (const core::IconImage& image : images) {
        const core::IconImage*& best = richest[image.width];
        // Only a strictly greater depth replaces an image, so a tie keeps the earlier one: widths
        // of 32 at 4, 32 and 8 bits leave the 32-bit image.
        if (!best || image.bitsPerPixel > best->bitsPerPixel) best = &image;
    }
    QIcon icon;
    for (const auto& [width, image] : richest) {
        QImage pixels(image->width, image->height, QImage::Format_ARGB32);
        // Row y starts at element y * width: in an image 16 wide, row 2 starts at 32.
        for (int y = 0; y < image->height; ++y)
            std::copy_n(image->pixels.data() + y * image->width, image->width,
                        reinterpret_cast<std::uint32_t*>(pixels.scanLine(y)));
        icon.addPixmap(QPixmap::fromImage(pixels));
    }
    return icon;
}

}  // namespace forms::detail
