// What the plain Qt twins share: the designs' twips as pixels, colours written 0x00BBGGRR as the
// designs write them, a form's white client area in its font, and palette-coloured buttons.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QPushButton>
#include <QRect>
#include <QWidget>

namespace twin {

inline int pixels(int twips) { return (twips + 7) / 15; }

inline QRect twips(int left, int top, int width, int height) {
    return QRect(QPoint(pixels(left), pixels(top)),
                 QPoint(pixels(left + width) - 1, pixels(top + height) - 1));
}

inline QColor bgr(unsigned value) {
    return QColor(static_cast<int>(value & 0xff), static_cast<int>(value >> 8 & 0xff),
                  static_cast<int>(value >> 16 & 0xff));
}

inline void setColour(QWidget* widget, QPalette::ColorRole role, QColor colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

inline void fillWhite(QWidget* widget) {
    setColour(widget, QPalette::Window, Qt::white);
    widget->setAutoFillBackground(true);
}

// A form's client area: white, of the design's size, in "Sans Serif" 12 pt bold.
inline QWidget* clientArea(int width, int height, QWidget* parent = nullptr) {
    auto* client = new QWidget(parent);
    client->setFixedSize(pixels(width), pixels(height));
    fillWhite(client);
    client->setFont(QFont(QStringLiteral("Sans Serif"), 12, QFont::Bold));
    return client;
}

inline QPushButton* button(QWidget* parent, const QString& text, QRect place, unsigned colour) {
    auto* b = new QPushButton(text, parent);
    b->setGeometry(place);
    setColour(b, QPalette::Button, bgr(colour));
    return b;
}

}  // namespace twin
