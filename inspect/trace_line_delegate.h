// How the trace view paints a line: the style's ground and focus frame, the swatch, and the text
// on one line as it stands. The standard delegate lays out and draws each line's text anew at
// each paint, which was the most of what a press cost the inspector: here a line's text on the
// view's plain ground is drawn once into a picture, and the picture is copied while the same
// text is painted again (a handler's steps repeat from press to press).
#pragma once

#include <QHash>
#include <QPixmap>
#include <QStyledItemDelegate>

class TraceLineDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  private:
    // The pictures of texts drawn on the plain ground, by text, colours, font and pixel ratio;
    // dropped all at once when full.
    mutable QHash<QString, QPixmap> drawn_;
};
