// The trace view's lines, painted on one line each.
#include "trace_line_delegate.h"

#include "trace_model.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QPainter>

namespace {

// The pictures kept at most: a few screens of lines.
constexpr qsizetype keptPictures = 512;

constexpr int oneLine = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;

// Whether QPainter::drawText would change or break `text` before laying it out: control
// characters (a tab, a line feed), the separator of length variants, line and paragraph
// separators.
bool isPlain(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029) return false;
    }
    return true;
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
    drawOneLine(p, size, text);
    return picture;
}

}  // namespace

void drawOneLine(QPainter& painter, QSize size, const QString& text) {
    if (text.isEmpty()) return;
    if (!isPlain(text)) {
        painter.drawText(QRect(QPoint(0, 0), size), oneLine, text);
        return;
    }
    // Where QPainter::drawText puts the one line's baseline: its height (ascent and descent)
    // centred in the rectangle. What lies beyond the picture is cut off with it.
    const QFontMetricsF metrics(painter.font());
    const qreal height = metrics.ascent() + metrics.descent();
    painter.drawText(QPointF(0, (size.height() - height) / 2 + metrics.ascent()), text);
}

QSize TraceLineDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    // A search shows the trace's entries through its filter.
    const auto* filter = qobject_cast<const QAbstractProxyModel*>(index.model());
    const QModelIndex line = filter ? filter->mapToSource(index) : index;
    if (!qobject_cast<const TraceModel*>(line.model()))
        return QStyledItemDelegate::sizeHint(option, index);
    follow(line.model());
    const Measured m{TraceModel::entryOf(line),
                     line.column(),
                     changes_,
                     visible_.fontKey(option.font),
                     option.decorationSize,
                     option.decorationPosition,
                     option.displayAlignment,
                     option.direction,
                     option.widget ? option.widget->style() : QApplication::style()};
    for (const auto& [known, size] : measured_)
        if (size.isValid() && known == m) return size;
    auto& kept = measured_[nextMeasured_++ % measured_.size()];
    kept = {m, QStyledItemDelegate::sizeHint(option, index)};
    return kept.second;
}

void TraceLineDelegate::forgetSizes() const { ++changes_; }

void TraceLineDelegate::follow(const QAbstractItemModel* trace) const {
    if (followed_ == trace) return;
    if (followed_) disconnect(followed_, nullptr, this, nullptr);
    followed_ = trace;
    ++changes_;
    const auto changed = [this] { ++changes_; };
    connect(trace, &QAbstractItemModel::dataChanged, this, changed);
    connect(trace, &QAbstractItemModel::rowsAboutToBeRemoved, this, changed);
    connect(trace, &QAbstractItemModel::modelAboutToBeReset, this, changed);
    connect(trace, &QAbstractItemModel::layoutAboutToBeChanged, this, changed);
}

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
        painter->drawText(text, oneLine, o.text);
        painter->restore();
    } else {
        const QColor back = o.palette.color(group, QPalette::Base);
        const qreal ratio = painter->device()->devicePixelRatioF();
        // Keyed by what shows: a greeting that grows beyond the row's end shows the same at
        // each press.
        const Picture key{o.text.left(visible_.length(o.text, o.font, text.width())),
                          visible_.fontKey(o.font),
                          fore.rgba(),
                          back.rgba(),
                          text.size(),
                          ratio};
        auto picture = drawn_.constFind(key);
        if (picture == drawn_.constEnd()) {
            if (drawn_.size() >= keptPictures) drawn_.clear();
            picture =
                drawn_.insert(key, pictureOf(key.text, o.font, fore, back, text.size(), ratio));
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
