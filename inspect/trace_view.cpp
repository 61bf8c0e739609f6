// The trace's tree view, painting anew only the lines whose look changed.
#include "trace_view.h"
#include "trace_scroll_bar.h"

#include <QHeaderView>
#include <QHoverEvent>
#include <QItemSelectionModel>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <optional>

namespace {

// What a line's state adds to its look.
constexpr unsigned Open = 1, HasSteps = 2, HasNext = 4, Selected = 8, TimeSelected = 16,
                   Current = 32, TimeCurrent = 64, Hovered = 128;

}  // namespace

TraceView::TraceView() {
    setVerticalScrollBar(new TraceScrollBar(Qt::Vertical));
    // The scroll bar changes at every press: it fills its own ground, so that the frame and the
    // page behind it are not painted again with it.
    verticalScrollBar()->setAutoFillBackground(true);
}

void TraceView::openWithItsEvents(const QModelIndex& index) {
    expand(index);
    const QAbstractItemModel* shown = model();
    for (int row = 0, rows = shown->rowCount(index); row < rows; ++row) {
        const QModelIndex step = shown->index(row, 0, index);
        if (shown->hasChildren(step)) openWithItsEvents(step);
    }
}

void TraceView::scrollToEnd() {
    // Laying out updates the scroll bar's range.
    executeDelayedItemsLayout();
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void TraceView::scrollContentsBy(int dx, int dy) {
    // The tree view moves its header; its lines are painted anew where they moved to.
    QTreeView::scrollContentsBy(dx, 0);
    if (dy != 0) viewport()->update();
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

std::vector<TraceView::Run> TraceView::runsFrom(const std::vector<Line>& lines) const {
    std::vector<Run> runs;
    std::size_t next = lines_.size();  // the line after the last one copied
    for (const Line& l : lines) {
        // The line that was at the same place first, which needs no copy; then the line after
        // the last one copied, so that lines that moved together go on together; then any.
        std::size_t found = lines_.size();
        for (std::size_t i = 0; i < lines_.size() && found == lines_.size(); ++i)
            if (lines_[i].top == l.top && l.looksLike(lines_[i])) found = i;
        if (found == lines_.size() && next < lines_.size() && l.looksLike(lines_[next]))
            found = next;
        for (std::size_t i = 0; i < lines_.size() && found == lines_.size(); ++i)
            if (l.looksLike(lines_[i])) found = i;
        if (found >= lines_.size()) continue;
        const Line& before = lines_[found];
        if (!runs.empty() && runs.back().top + runs.back().height == l.top &&
            runs.back().from + runs.back().height == before.top)
            runs.back().height += l.height;
        else
            runs.push_back({l.top, l.height, before.top});
        next = found + 1;
    }
    return runs;
}

bool TraceView::movesInPlace(const std::vector<Run>& runs, qreal ratio) {
    if (ratio != 1) return false;
    // A run copied in place must not cover where a run copied after it comes from.
    for (std::size_t i = 0; i < runs.size(); ++i)
        for (std::size_t j = i + 1; j < runs.size(); ++j)
            if (runs[i].from != runs[i].top && runs[j].from != runs[j].top &&
                runs[i].top < runs[j].from + runs[j].height &&
                runs[j].from < runs[i].top + runs[i].height)
                return false;
    return true;
}

void TraceView::paintEvent(QPaintEvent* event) {
    executeDelayedItemsLayout();
    QWidget* port = viewport();
    const Frame frame = frameNow();
    std::vector<Line> lines = linesShown();
    const bool same = frame == frame_ && !picture_.isNull();
    const int width = frame.size.width();
    // A line that looks as one in the picture is copied from there, wherever it moved; lines that
    // moved together are copied together. Where no copy covers another's source, the lines are
    // moved within the picture, and those that stayed where they were are not copied at all.
    const std::vector<Run> runs = same ? runsFrom(lines) : std::vector<Run>();
    const bool inPlace = same && movesInPlace(runs, frame.ratio);
    if (!inPlace) {
        if (spare_.size() != frame.size * frame.ratio) spare_ = QPixmap(frame.size * frame.ratio);
        spare_.setDevicePixelRatio(frame.ratio);
    }
    {
        QPixmap& into = inPlace ? picture_ : spare_;
        QRegion fresh(QRect(QPoint(0, 0), frame.size));
        std::optional<QPainter> p;
        if (!inPlace) p.emplace(&spare_);
        for (const Run& r : runs) {
            if (inPlace) {
                if (r.from != r.top) into.scroll(0, r.top - r.from, 0, r.from, width, r.height);
            } else {
                p->drawPixmap(
                    QRectF(0, r.top, width, r.height), picture_,
                    QRectF(0, r.from * frame.ratio, width * frame.ratio, r.height * frame.ratio));
            }
            fresh -= QRect(0, r.top, width, r.height);
        }
        // The rest is painted as the tree view paints it.
        if (!fresh.isEmpty()) {
            if (!p) p.emplace(&into);
            p->setClipRegion(fresh);
            p->fillRect(QRect(QPoint(0, 0), frame.size),
                        port->palette().brush(port->backgroundRole()));
            drawTree(&*p, fresh);
        }
    }
    if (!inPlace) std::swap(picture_, spare_);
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
