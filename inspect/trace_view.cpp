// The trace's tree view, painting anew only the lines whose look changed.
#include "trace_view.h"

#include <QHeaderView>
#include <QHoverEvent>
#include <QItemSelectionModel>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

namespace {

// What a line's state adds to its look.
constexpr unsigned Open = 1, HasSteps = 2, HasNext = 4, Selected = 8, TimeSelected = 16,
                   Current = 32, TimeCurrent = 64, Hovered = 128;

}  // namespace

TraceView::TraceView() {
    // The scroll bar changes at every press: it fills its own ground, so that the frame and the
    // page behind it are not painted again with it.
    verticalScrollBar()->setAutoFillBackground(true);
}

bool TraceView::Line::looksLike(const Line& other) const {
    return hash == other.hash && height == other.height && state == other.state &&
           depth == other.depth && fore == other.fore && text == other.text && time == other.time;
}

TraceView::Frame TraceView::frameNow() const {
    const QWidget* port = viewport();
    Frame f;
    f.size = port->size();
    f.ratio = port->devicePixelRatioF();
    f.offset = header()->offset();
    f.firstWidth = header()->sectionSize(0);
    f.secondStart = header()->sectionPosition(1);
    f.secondWidth = header()->sectionSize(1);
    f.indentation = indentation();
    f.focus = hasFocus();
    f.active = isActiveWindow();
    f.enabled = isEnabled();
    f.palette = palette().cacheKey();
    f.font = font();
    f.style = style();
    f.model = model();
    return f;
}

std::vector<TraceView::Line> TraceView::linesShown() const {
    std::vector<Line> lines;
    const QAbstractItemModel* shown = model();
    if (!shown) return lines;
    const int height = viewport()->height();
    const QModelIndex current = currentIndex();
    const QItemSelectionModel* selection = selectionModel();
    for (QModelIndex i = indexAt(QPoint(0, 0)).siblingAtColumn(0); i.isValid(); i = indexBelow(i)) {
        const QRect rect = visualRect(i);
        if (rect.top() >= height) break;
        Line l;
        l.top = rect.top();
        l.height = rect.height();
        const QModelIndex time = i.siblingAtColumn(1);
        // A long line that grows beyond its end looks the same.
        const QString text = i.data(Qt::DisplayRole).toString();
        l.text = text.left(visible_.length(text, font(), header()->sectionSize(0)));
        l.time = time.data(Qt::DisplayRole).toString();
        const QVariant fore = i.data(Qt::ForegroundRole);
        if (fore.isValid()) l.fore = fore.value<QColor>().rgba();
        const QModelIndex parent = i.parent();
        for (QModelIndex p = parent; p.isValid(); p = p.parent()) ++l.depth;
        if (shown->hasChildren(i)) l.state |= HasSteps | (isExpanded(i) ? Open : 0);
        if (i.row() + 1 < shown->rowCount(parent)) l.state |= HasNext;
        if (selection && selection->isSelected(i)) l.state |= Selected;
        if (selection && selection->isSelected(time)) l.state |= TimeSelected;
        if (current == i) l.state |= Current;
        if (current == time) l.state |= TimeCurrent;
        if (hover_.isValid() && hover_.model() == shown && hover_.row() == i.row() &&
            hover_.parent() == parent)
            l.state |= Hovered;
        l.hash = qHash(l.text) ^ (qHash(l.time) << 1);
        lines.push_back(std::move(l));
    }
    return lines;
}

void TraceView::paintEvent(QPaintEvent* event) {
    executeDelayedItemsLayout();
    QWidget* port = viewport();
    const Frame frame = frameNow();
    std::vector<Line> lines = linesShown();
    const bool same = frame == frame_ && !picture_.isNull();
    if (spare_.size() != frame.size * frame.ratio) spare_ = QPixmap(frame.size * frame.ratio);
    spare_.setDevicePixelRatio(frame.ratio);
    const int width = frame.size.width();
    {
        QPainter p(&spare_);
        QRegion fresh(QRect(QPoint(0, 0), frame.size));
        // A line that looks as one in the picture is copied from there, wherever it moved; lines
        // that moved together are copied together.
        struct Run {
            int top = 0, height = 0, from = 0;
        };
        std::vector<Run> runs;
        std::size_t next = lines_.size();  // the line after the last one copied
        for (const Line& l : lines) {
            if (!same) break;
            // The line after the last one copied first: lines that moved together go on.
            std::size_t found = next;
            if (found >= lines_.size() || !l.looksLike(lines_[found]))
                for (found = 0; found < lines_.size() && !l.looksLike(lines_[found]); ++found) {
                }
            if (found >= lines_.size()) continue;
            const Line& before = lines_[found];
            if (!runs.empty() && runs.back().top + runs.back().height == l.top &&
                runs.back().from + runs.back().height == before.top)
                runs.back().height += l.height;
            else
                runs.push_back({l.top, l.height, before.top});
            next = found + 1;
        }
        for (const Run& r : runs) {
            p.drawPixmap(
                QRectF(0, r.top, width, r.height), picture_,
                QRectF(0, r.from * frame.ratio, width * frame.ratio, r.height * frame.ratio));
            fresh -= QRect(0, r.top, width, r.height);
        }
        // The rest is painted as the tree view paints it.
        if (!fresh.isEmpty()) {
            p.setClipRegion(fresh);
            p.fillRect(QRect(QPoint(0, 0), frame.size),
                       port->palette().brush(port->backgroundRole()));
            drawTree(&p, fresh);
        }
    }
    std::swap(picture_, spare_);
    lines_ = std::move(lines);
    frame_ = frame;
    QPainter on(port);
    for (const QRect& r : event->region())
        on.drawPixmap(QRectF(r), picture_,
                      QRectF(QPointF(r.topLeft()) * frame.ratio, QSizeF(r.size()) * frame.ratio));
}

bool TraceView::viewportEvent(QEvent* event) {
    // The line under the mouse, followed as the tree view follows it to mark it.
    switch (event->type()) {
        case QEvent::HoverEnter:
        case QEvent::HoverMove:
            hover_ = indexAt(static_cast<QHoverEvent*>(event)->position().toPoint());
            break;
        case QEvent::HoverLeave:
        case QEvent::Leave:
            hover_ = QPersistentModelIndex();
            break;
        default:
            break;
    }
    return QTreeView::viewportEvent(event);
}
