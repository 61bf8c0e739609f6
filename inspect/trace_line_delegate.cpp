// The trace view's lines, painted on one line each.
#include "trace_line_delegate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>

namespace {

// The pictures kept at most: a few screens of lines.
constexpr qsizetype keptPictures = 512;

// The part of `text` that can show in `width`, a few characters to spare: what lies beyond is
// cut off at the row's end, and a long value is not laid out for nothing.
QString visiblePart(const QString& text, const QFontMetrics& metrics, int width) {
    int advance = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        advance += metrics.horizontalAdvance(text[i]);
        if (advance > width) return text.left(i + 4);
    }
    return text;
}

// The text of a line in `fore` on `back`, as a picture of `size` for a device of `ratio`.
QPixmap pictureOf(const QString& text, const QFont& font, const QColor& fore, const QColor& back,
                  QSize size, qreal ratio) {
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(back);
    QPainter p(&picture);
    p.setFont(font);
    p.setPen(fore);
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               text);
    return picture;
}

}  // namespace

void TraceLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    QStyleOptionViewItem o(option);
    initStyleOption(&o, index);
    const QWidget* widget = o.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &o, painter, widget);
    // The style's own margins, as the standard delegate leaves them.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, &o, widget) + 1;
    QRect text = o.rect.adjusted(margin, 0, -margin, 0);
    if (o.features & QStyleOptionViewItem::HasDecoration) {
        const QSize size = o.decorationSize;
        const QRect icon(QPoint(text.left(), o.rect.top() + (o.rect.height() - size.height()) / 2),
                         size);
        o.icon.paint(painter, icon);
        text.setLeft(icon.right() + 1 + 2 * margin);
    }
    const QPalette::ColorGroup group = !(o.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (o.state & QStyle::State_Active) ? QPalette::Active
                                                                          : QPalette::Inactive;
    const bool selected = o.state & QStyle::State_Selected;
    const QColor fore =
        o.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
    // A selected or pointed-at line has a ground of the style's own: drawn as it is.
    if (selected || (o.state & QStyle::State_MouseOver) ||
        o.backgroundBrush.style() != Qt::NoBrush) {
        painter->save();
        painter->setFont(o.font);
        painter->setPen(fore);
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, o.text);
        painter->restore();
    } else {
        const QColor back = o.palette.color(group, QPalette::Base);
        const qreal ratio = painter->device()->devicePixelRatioF();
        // Keyed by what shows: a greeting that grows beyond the row's end shows the same at
        // each press.
        const QString shown = visiblePart(o.text, QFontMetrics(o.font), text.width());
        const QString key = QStringLiteral("%1 %2 %3 %4 %5 %6 ")
                                .arg(fore.rgba())
                                .arg(back.rgba())
                                .arg(ratio)
                                .arg(text.width())
                                .arg(text.height())
                                .arg(o.font.key()) +
                            shown;
        auto picture = drawn_.constFind(key);
        if (picture == drawn_.constEnd()) {
            if (drawn_.size() >= keptPictures) drawn_.clear();
            picture = drawn_.insert(key, pictureOf(shown, o.font, fore, back, text.size(), ratio));
        }
        painter->drawPixmap(text.topLeft(), *picture);
    }
    if (o.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(o);
        focus.backgroundColor =
            o.palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
}
