// The search and the filters of the trace: which entries match, and the filter model that shows
// them with the events they happened in.
#include "trace_filter.h"

namespace {

QString latin(const char* s) { return QString::fromLatin1(s); }

// Returns the entry's own pointer, not a copy, because collect uses the address as its key.
// collect also reads the first character, so the pointer must not be null; an empty name means no
// control.
const char* controlNameOf(const TraceEntry& e) {
    switch (e.kind) {
        case TraceEntry::Kind::Event:
            return e.event.control;
        case TraceEntry::Kind::Lifecycle:
            return e.form;
        default:
            return e.control;
    }
}

QString controlOf(const TraceEntry& e) { return latin(controlNameOf(e)); }

// An event is no step and gives nullopt, so with a step set it never matches by itself; it shows
// only when an entry beneath it does.
std::optional<TraceCriteria::Step> stepOf(TraceEntry::Kind kind) {
    using Step = TraceCriteria::Step;
    switch (kind) {
        case TraceEntry::Kind::Read:
            return Step::Read;
        case TraceEntry::Kind::Write:
            return Step::Write;
        case TraceEntry::Kind::Dispatch:
        case TraceEntry::Kind::Call:
            return Step::Call;
        case TraceEntry::Kind::Lifecycle:
            return Step::Lifecycle;
        case TraceEntry::Kind::Error:
            return Step::Error;
        default:
            return std::nullopt;
    }
}

// Whether `entry` or an event it happened in meets `meets`.
template <class Test>
bool inItsEvents(const TraceEntry& entry, Test meets) {
    // Starts at the entry itself and climbs to the outermost parent. Each criterion climbs on its
    // own, so different entries may meet them: with control "Text1" and event "Click", a write to
    // Text1 passes by its own control and by the Click above it.
    for (const TraceEntry* e = &entry; e; e = e->parent)
        if (meets(*e)) return true;
    return false;
}

}  // namespace

bool shownUnder(const TraceEntry& entry, const TraceCriteria& c) {
    if (c.step && stepOf(entry.kind) != c.step) return false;
    if (!c.control.isEmpty() &&
        !inItsEvents(entry, [&](const TraceEntry& e) { return controlOf(e) == c.control; }))
        return false;
    if (!c.event.isEmpty() && !inItsEvents(entry, [&](const TraceEntry& e) {
            return e.kind == TraceEntry::Kind::Event && latin(e.event.event) == c.event;
        }))
        return false;
    // Tested last because it builds a line for the entry and for each parent climbed; entries the
    // other criteria reject never cost that.
    if (!c.text.isEmpty() && !inItsEvents(entry, [&](const TraceEntry& e) {
            return lineOf(e).contains(c.text, Qt::CaseInsensitive);
        }))
        return false;
    return true;
}

TraceFilter::TraceFilter(TraceModel& source) : source_(source) {
    // An entry shown brings the events it happened in along.
    setRecursiveFilteringEnabled(true);
    // Connected to the trace itself, not through the proxy, so names are gathered even while no
    // criterion is set and the proxy has no source.
    connect(&source, &QAbstractItemModel::rowsInserted, this, &TraceFilter::collect);
    connect(&source, &QAbstractItemModel::modelReset, this, [this] {
        // The seen pointers must go along with the names: one left behind would keep its name from
        // being listed again.
        controls_.clear();
        events_.clear();
        seenControls_.clear();
        seenEvents_.clear();
        emit namesChanged();
    });
}

void TraceFilter::setCriteria(const TraceCriteria& criteria) {
    criteria_ = criteria;
    // The filter follows the trace only while something narrows it: following the whole trace,
    // it would map every line added for no view.
    QAbstractItemModel* followed = criteria.empty() ? nullptr : &source_;
    // Attaching or detaching the source rebuilds the rows by itself; going from one search to
    // another keeps the source, so the rows must be tested again. With empty criteria the proxy
    // has no rows, and a view has to show the trace model directly.
    if (sourceModel() != followed)
        setSourceModel(followed);
    else
        invalidateFilter();
}

bool TraceFilter::filterAcceptsRow(int row, const QModelIndex& parent) const {
    const QModelIndex index = source_.index(row, 0, parent);
    const auto* entry = static_cast<const TraceEntry*>(index.internalPointer());
    return entry && shownUnder(*entry, criteria_);
}

void TraceFilter::collect(const QModelIndex& parent, int first, int last) {
    // The sets only grow in here, so comparing sizes is enough to tell whether a name is new, and
    // one insertion emits at most one signal.
    const std::size_t before = controls_.size() + events_.size();
    const auto visit = [this](const TraceEntry& e, const auto& self) -> void {
        // Keyed by address, not by characters: the same name at a second address gets past this
        // check, but the sorted set drops it and no signal follows. An address must stand for the
        // same name until the reset.
        if (const char* control = controlNameOf(e);
            *control && seenControls_.insert(control).second)
            controls_.insert(latin(control));
        if (e.kind == TraceEntry::Kind::Event && seenEvents_.insert(e.event.event).second)
            events_.insert(latin(e.event.event));
        // An inserted row may already have steps beneath it, so its whole subtree is visited.
        for (const auto& child : e.children) self(*child, self);
    };
    for (int row = first; row <= last; ++row) {
        const auto* entry =
            static_cast<const TraceEntry*>(source_.index(row, 0, parent).internalPointer());
        if (entry) visit(*entry, visit);
    }
    if (controls_.size() + events_.size() != before) emit namesChanged();
}
