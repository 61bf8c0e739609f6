// What the user sees, read from the pixels that the widgets draw.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>

namespace forms::testing {

// The widget as the user sees it (a window: its client area and menu bar), at the screen's pixel
// ratio.
QImage picture(QWidget* widget);

// What is drawn over the plain background of `area` of a widget's picture.
struct Ink {
    QColor colour;  // of the pixel farthest from the background: the middle of a stroke, since
                    // a stroke's edges blend into the background; invalid when nothing is drawn
    QRect box;      // around every pixel that is not the background, in the widget's pixels
};
// `area` defaults to the whole widget; its background is the colour two pixels in from its
// top-left corner.
Ink inkOf(QWidget* widget, const QRect& area = {});

// The colour of the text drawn on `widget`: inkOf(widget).colour.
QColor textColour(QWidget* widget);

}  // namespace forms::testing
