// hicolor_icons: makes the desktop theme's PNG icons from the program icon's images.
//
// Usage: hicolor_icons ICON.ico OUTDIR SIZE...  writes OUTDIR/SIZE.png for every SIZE.
// The icon is pixel art, so each size is one of its images enlarged by a whole factor with no
// smoothing, centred on a transparent square: the image and factor that fill the most of the
// square win, and among equals the image with more bits per pixel (then the larger one).
#include <QFile>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <vector>

#include "core/icon_file.h"

namespace {

using forms::core::IconImage;

int filled(const IconImage& image, int size) { return size / image.width * image.width; }

// The image to enlarge for a square of `size` pixels, or null when every image is larger.
const IconImage* bestFor(const std::vector<IconImage>& images, int size) {
    const IconImage* best = nullptr;
    for (const IconImage& image : images) {
        if (image.width != image.height || image.width > size) continue;
        if (!best || filled(image, size) > filled(*best, size) ||
            (filled(image, size) == filled(*best, size) &&
             (image.bitsPerPixel > best->bitsPerPixel ||
              (image.bitsPerPixel == best->bitsPerPixel && image.width > best->width))))
            best = &image;
    }
    return best;
}

QImage render(const IconImage& image, int size) {
    QImage source(image.width, image.height, QImage::Format_ARGB32);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            source.setPixel(x, y, image.pixels[static_cast<std::size_t>(y * image.width + x)]);
    const int scaled = filled(image, size);
    const int offset = (size - scaled) / 2;
    QImage out(size, size, QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.drawImage(QPoint(offset, offset),
                      source.scaled(scaled, scaled, Qt::IgnoreAspectRatio, Qt::FastTransformation));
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
