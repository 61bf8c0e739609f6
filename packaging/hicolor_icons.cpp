// hicolor_icons: makes the desktop theme's small PNG icons from the program icon's images.
//
// Usage: hicolor_icons ICON.ico OUTDIR SIZE...  writes OUTDIR/SIZE.png for every SIZE.
// The icon is pixel art drawn for its own sizes, so no image is scaled: each size gets the
// largest image that fits, centred on a transparent square, and among equals the one with more
// bits per pixel. Sizes above the largest image are rendered from the scalable icon instead.
#include <QFile>
#include <QImage>
#include <cstdio>
#include <vector>

#include "core/icon_file.h"

namespace {

using forms::core::IconImage;

// The image to draw on a square of `size` pixels, or null when every image is larger.
const IconImage* bestFor(const std::vector<IconImage>& images, int size) {
    const IconImage* best = nullptr;
    for (const IconImage& image : images) {
        if (image.width != image.height || image.width > size) continue;
        if (!best || image.width > best->width ||
            (image.width == best->width && image.bitsPerPixel > best->bitsPerPixel))
            best = &image;
    }
    return best;
}

QImage render(const IconImage& image, int size) {
    QImage out(size, size, QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    const int offset = (size - image.width) / 2;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            out.setPixel(offset + x, offset + y,
                         image.pixels[static_cast<std::size_t>(y * image.width + x)]);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: hicolor_icons ICON.ico OUTDIR SIZE...\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    const QByteArray data = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const std::vector<IconImage> images = forms::core::readIconFile(
        std::string_view(data.constData(), static_cast<std::size_t>(data.size())));
    if (images.empty()) {
        std::fprintf(stderr, "hicolor_icons: %s is not a readable icon file\n", argv[1]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        const int size = QByteArray(argv[i]).toInt();
        const IconImage* image = bestFor(images, size);
        const QString path =
            QString::fromLocal8Bit(argv[2]) + u'/' + QString::number(size) + QStringLiteral(".png");
        if (!image || !render(*image, size).save(path, "PNG")) {
            std::fprintf(stderr, "hicolor_icons: cannot make %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
