// What the widgets draw, pixel by pixel.
#include "pixels.h"

#include <cstdlib>

namespace forms::testing {

QImage picture(QWidget* widget) { return widget->grab().toImage(); }

Ink inkOf(QWidget* widget, const QRect& area) {
    const QImage image = picture(widget);
    // Clipping to the picture keeps each pixel read below within the image.
    const QRect scanned = area.isEmpty() ? image.rect() : area & image.rect();
    const QColor background = image.pixelColor(scanned.topLeft() + QPoint(2, 2));
    Ink ink;
    int farthest = 0;
    for (int y = scanned.top(); y <= scanned.bottom(); ++y)
        for (int x = scanned.left(); x <= scanned.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The sum of the three channel differences, from 0 to 765: on white, black scores 765
            // and a grey of 128 scores 381, so black wins.
            const int d = std::abs(c.red() - background.red()) +
                          std::abs(c.green() - background.green()) +
                          std::abs(c.blue() - background.blue());
            if (d == 0) continue;
            ink.box |= QRect(x, y, 1, 1);
            // Strictly greater, so among equally far pixels the first in reading order gives the
            // colour.
            if (d > farthest) {
                farthest = d;
                ink.colour = c;
            }
        }
    return ink;
}

QColor textColour(QWidget* widget) { return inkOf(widget).colour; }

}  // namespace forms::testing
