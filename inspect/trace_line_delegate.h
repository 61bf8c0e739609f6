// How the trace view paints a line: the style's ground and focus frame, the swatch, and the text
// on one line as it stands. The standard delegate lays out and draws each line's text anew at
// each paint, which was the most of what a press cost the inspector: here a line's text on the
// view's plain ground is drawn once into a picture, and the picture is copied while the same
// text is painted again (a handler's steps repeat from press to press).
#pragma once

#include "visible_text.h"

#include <QHash>
#include <QPixmap>
#include <QStyledItemDelegate>

class TraceLineDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  private:
    // What a picture shows: the part of the text that shows, its colours, font, size and pixel
    // ratio.
    struct Picture {
        QString text, font;
        QRgb fore, back;
        QSize size;
        qreal ratio;
        bool operator==(const Picture&) const = default;
        friend size_t qHash(const Picture& p, size_t seed = 0) {
            return qHashMulti(seed, p.text, p.font, p.fore, p.back, p.size.width(), p.size.height(),
                              p.ratio);
        }
    };
    // The pictures of texts drawn on the plain ground; dropped all at once when full.
    mutable QHash<Picture, QPixmap> drawn_;
    mutable VisibleText visible_;
};
