// The trace's tree view, painting anew only the lines whose look changed.
#include "trace_view.h"
#include "trace_line_delegate.h"
#include "trace_model.h"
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

// Whether `entry`'s line has a time: an event's and a step of the top level's.
bool hasTime(const TraceEntry& entry) {
    return entry.kind == TraceEntry::Kind::Event || !entry.parent;
}

// Whether `entry`'s line reads as `kept`'s, the line of an entry unchanged since it was painted.
bool readsAs(const TraceEntry& kept, const TraceEntry& entry) {
    return &kept == &entry || sameLine(kept, entry);
}

// Whether `entry`'s line has `kept`'s time, or neither has one.
bool sameTime(const TraceEntry& kept, const TraceEntry& entry) {
    return &kept == &entry ||
           (hasTime(kept) ? hasTime(entry) && kept.time == entry.time : !hasTime(entry));
}

// What a line's state adds to its look.
constexpr unsigned Open = 1, HasSteps = 2, HasNext = 4, Selected = 8, TimeSelected = 16,
                   Current = 32, TimeCurrent = 64, Hovered = 128;

}  // namespace

TraceView::TraceView() {
    // The scroll bar changes at every press; the view's and its header's others are asked for
    // their size at every line added.
    setVerticalScrollBar(new TraceScrollBar(Qt::Vertical));
    setHorizontalScrollBar(new TraceScrollBar(Qt::Horizontal));
    header()->setVerticalScrollBar(new TraceScrollBar(Qt::Vertical));
    header()->setHorizontalScrollBar(new TraceScrollBar(Qt::Horizontal));
    // Every pixel of the lines is painted from the picture: their ground is not filled first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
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

std::vector<TraceView::Placed> TraceView::linesPlaced() const {
    std::vector<Placed> lines;
    const QAbstractItemModel* shown = model();
    if (!shown) return lines;
    const bool traced = qobject_cast<const TraceModel*>(shown);
    const QItemSelectionModel* selection = selectionModel();
    const QModelIndex current = currentIndex();
    const int height = viewport()->height();
    for (QModelIndex i = indexAt(QPoint(0, 0)).siblingAtColumn(0); i.isValid(); i = indexBelow(i)) {
        const QRect rect = visualRect(i);
        if (rect.top() >= height) break;
        Line l;
        l.top = rect.top();
        l.height = rect.height();
        if (traced) l.entry = TraceModel::entryOf(i);
        const QModelIndex time = i.siblingAtColumn(1), parent = i.parent();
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
        lines.push_back({std::move(l), i});
    }
    return lines;
}

bool TraceView::picturesEntries(const Frame& frame) const {
    return !entriesChanged_ && !picture_.isNull() && frame == frame_ &&
           qobject_cast<const TraceModel*>(model());
}

const TraceView::Line* TraceView::inPictureAt(int top, std::size_t& from) const {
    while (from < lines_.size() && lines_[from].top < top) ++from;
    return from < lines_.size() && lines_[from].top == top ? &lines_[from] : nullptr;
}

std::vector<TraceView::Line> TraceView::linesShown(const Frame& frame) const {
    std::vector<Line> lines;
    const bool fromPicture = picturesEntries(frame);
    std::size_t inPicture = 0;  // where the next line's place was looked for in the picture
    for (auto& [l, i] : linesPlaced()) {
        const Line* before = fromPicture ? inPictureAt(l.top, inPicture) : nullptr;
        const bool sameText = before && readsAs(*before->entry, *l.entry);
        const bool same = sameText && sameTime(*before->entry, *l.entry);
        if (sameText) {
            l.text = before->text;
            l.fore = before->fore;
        } else {
            // A long line that grows beyond its end looks the same.
            const QString text = i.data(Qt::DisplayRole).toString();
            l.text = text.left(visible_.length(text, font(), header()->sectionSize(0)));
            const QVariant fore = i.data(Qt::ForegroundRole);
            if (fore.isValid()) l.fore = fore.value<QColor>().rgba();
        }
        if (same) {
            l.time = before->time;
            l.hash = before->hash;
        } else {
            l.time = i.siblingAtColumn(1).data(Qt::DisplayRole).toString();
            l.hash = qHash(l.text) ^ (qHash(l.time) << 1);
        }
        lines.push_back(std::move(l));
    }
    return lines;
}

void TraceView::changeQuietly(const std::function<void()>& change) {
    QWidget* port = viewport();
    // Updates already held back, or a view not shown, are left as they are. The flag is set
    // itself, where setUpdatesEnabled(true) would update the whole view again: the viewport has
    // no children it would have to reach.
    const bool quiet = port->isVisible() && port->updatesEnabled();
    if (quiet) port->setAttribute(Qt::WA_UpdatesDisabled);
    change();
    if (!quiet) return;
    port->setAttribute(Qt::WA_UpdatesDisabled, false);
    executeDelayedItemsLayout();
    const Frame frame = frameNow();
    if (!picturesEntries(frame)) {
        port->update();
        return;
    }
    // A line at the same place as one in the picture that reads as it, in the same state, looks
    // as it; the rest is painted again, lines next to each other together.
    QRegion changed;
    int from = 0, to = 0;  // the rows changed that are not in `changed` yet
    int bottom = 0;        // where the lines end
    std::size_t inPicture = 0;
    for (const auto& [l, i] : linesPlaced()) {
        bottom = l.top + l.height;
        const Line* before = inPictureAt(l.top, inPicture);
        const bool same = before && before->height == l.height && before->state == l.state &&
                          before->depth == l.depth && readsAs(*before->entry, *l.entry) &&
                          sameTime(*before->entry, *l.entry);
        if (same) continue;
        if (l.top != to) {
            if (to > from) changed += QRect(0, from, frame.size.width(), to - from);
            from = l.top;
        }
        to = l.top + l.height;
    }
    if (to > from) changed += QRect(0, from, frame.size.width(), to - from);
    // Below the last line, where lines may have been.
    if (bottom < frame.size.height())
        changed += QRect(0, bottom, frame.size.width(), frame.size.height() - bottom);
    port->update(changed);
}

void TraceView::setModel(QAbstractItemModel* model) {
    entriesChanged_ = true;
    QTreeView::setModel(model);
}

void TraceView::reset() {
    entriesChanged_ = true;
    QTreeView::reset();
}

void TraceView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                            const QList<int>& roles) {
    entriesChanged_ = true;
    QTreeView::dataChanged(topLeft, bottomRight, roles);
}

void TraceView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        entriesChanged_ = true;
        if (const auto* lines = dynamic_cast<const TraceLineDelegate*>(itemDelegate()))
            lines->forgetSizes();
        viewport()->update();
    }
    QTreeView::changeEvent(event);
}

void TraceView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
    // An entry removed may leave its place in memory to a new one.
    entriesChanged_ = true;
    QTreeView::rowsAboutToBeRemoved(parent, start, end);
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
    std::vector<Line> lines = linesShown(frame);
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
    entriesChanged_ = false;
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
