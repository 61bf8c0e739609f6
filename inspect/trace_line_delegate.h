// How the trace view paints a line: the style's ground and focus frame, the swatch, and the text
// on one line as it stands. The standard delegate lays out and draws each line's text anew at
// each paint, which was the most of what a press cost the inspector: here a line's text on the
// view's plain ground is drawn once into a picture, and the picture is copied while the same
// text is painted again (a handler's steps repeat from press to press).
#pragma once

#include "visible_text.h"

#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QStyledItemDelegate>
#include <array>
#include <utility>

// Draws `text` on one line on a picture of `size`, at its left and centred in its height, as
// QPainter::drawText draws it in the picture's rectangle with Qt::TextSingleLine, but without
// laying it out for line breaks first where it has no character that could change how it is
// laid out.
void drawOneLine(QPainter& painter, QSize size, const QString& text);

class TraceLineDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // The standard delegate's size of a trace entry's line, kept for the few lines it was last
    // worked out for until the trace says a line changed or went: the view asks again for its
    // first line's and its time's at every line added, and working it out writes the line out.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The sizes kept are worked out anew: the lines are written in another language.
    void forgetSizes() const;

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
    // What the standard delegate's size of a line depends on: the entry, the column, the trace's
    // changes since, and the view's options.
    struct Measured {
        const void* entry;
        int column;
        quint64 changes;
        QString font;
        QSize decoration;
        QStyleOptionViewItem::Position decorationAt;
        Qt::Alignment alignment;
        Qt::LayoutDirection direction;
        const QStyle* style;
        bool operator==(const Measured&) const = default;
    };
    // Counts the changes of `trace` that may change a line's look or leave an entry's place in
    // memory to another, from the first size asked for in it on.
    void follow(const QAbstractItemModel* trace) const;
    // The sizes last worked out, the oldest replaced first: the view asks for its first line's
    // and its time's in turn.
    mutable std::array<std::pair<Measured, QSize>, 4> measured_{};
    mutable std::size_t nextMeasured_ = 0;
    mutable QPointer<const QAbstractItemModel> followed_;
    mutable quint64 changes_ = 0;
    // The pictures of texts drawn on the plain ground; dropped all at once when full.
    mutable QHash<Picture, QPixmap> drawn_;
    mutable VisibleText visible_;
};
