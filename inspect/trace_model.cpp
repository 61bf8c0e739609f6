// The trace's entries, their lines and the model the trace view shows them through.
#include "trace_model.h"

#include <QColor>
#include <QStringList>

namespace {

// Lines longer than this are shown cut short; the copied and saved text is whole.
constexpr qsizetype shownLength = 300;

// Values longer than this are cut where a line is only shown: a long greeting is not written
// out in full at every paint.
constexpr std::size_t shownValueLength = 400;

// Without `whole`, at most shownValueLength characters are copied, and no mark is left at the cut.
// None is needed: 400 characters already exceed shownLength, so data() cuts such a line again and
// adds the ellipsis.
QString q(std::u16string_view s, bool whole = true) {
    const std::size_t length = whole ? s.size() : std::min(s.size(), shownValueLength);
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(length));
}
QString q(const char* s) { return QString::fromLatin1(s); }

// A property's value: a text in double quotes, cut as its quoted form would be.
QString valueOf(const TraceEntry& e, std::u16string_view s, bool whole) {
    if (!e.isText) return q(s, whole);
    // The two quotes count towards the limit: 398 characters make 400 with them and stay whole,
    // while 399 would make 401, so the opening quote and 399 characters are kept and the closing
    // quote is dropped.
    const bool cut = !whole && s.size() + 2 > shownValueLength;
    const std::size_t length = cut ? shownValueLength - 1 : s.size();
    QString quoted =
        QLatin1Char('"') + QString::fromUtf16(s.data(), static_cast<qsizetype>(length));
    if (!cut) quoted += QLatin1Char('"');
    return quoted;
}

QString operationName(forms::DispatchOperation op) {
    switch (op) {
        case forms::DispatchOperation::Get:
            return TraceModel::tr("get");
        case forms::DispatchOperation::Put:
            return TraceModel::tr("put");
        default:
            return TraceModel::tr("call");
    }
}

QString joined(const std::vector<forms::String>& texts) {
    QStringList list;
    for (const forms::String& t : texts) list << q(t);
    return list.join(QStringLiteral(", "));
}

// An event whose control has the same name as its form is the form's own: form and control "Form1"
// with event "Load" give "Form1: Form_Load".
QString eventLine(const forms::EventInfo& e) {
    QString line;
    if (e.source == forms::EventSource::Inspector)
        line = TraceModel::tr("The inspector writes %1.%2").arg(q(e.control), q(e.event));
    else if (std::string_view(e.control) == e.form)
        line = TraceModel::tr("%1: Form_%2").arg(q(e.form), q(e.event));
    else
        line = TraceModel::tr("%1: %2_%3").arg(q(e.form), q(e.control), q(e.event));
    if (!e.handled) line += QLatin1Char(' ') + TraceModel::tr("(no handler)");
    return line;
}

QString dispatchLine(const TraceEntry& d) {
    QString line = TraceModel::tr("%1 %2.%3 [%4]")
                       .arg(operationName(d.operation), q(d.control), q(d.dispatchMember))
                       .arg(d.id);
    // Arguments and results are appended rather than passed through arg(), so a "%1" inside a
    // value is not taken for a place marker. They are written in full even for display; data()
    // shortens the line.
    switch (d.operation) {
        case forms::DispatchOperation::Put:
            return line + QStringLiteral(" = ") + joined(d.arguments);
        case forms::DispatchOperation::Call:
            return line + QLatin1Char('(') + joined(d.arguments) + QStringLiteral(") → ") +
                   q(d.value.view());
        default:
            return line + QStringLiteral(" → ") + q(d.value.view());
    }
}

QString lifecycleLine(const TraceEntry& l) {
    switch (l.step) {
        case forms::LifecycleStep::Show:
            return TraceModel::tr("Show %1").arg(q(l.form));
        case forms::LifecycleStep::Unload:
            return TraceModel::tr("Unload %1").arg(q(l.form));
        default:
            return TraceModel::tr("End");
    }
}

}  // namespace

QString lineOf(const TraceEntry& e, bool whole) {
    switch (e.kind) {
        case TraceEntry::Kind::Event:
            return eventLine(e.event);
        case TraceEntry::Kind::Read:
            return TraceModel::tr("read %1.%2 → %3")
                .arg(q(e.control), q(e.member), valueOf(e, e.value.view(), whole));
        case TraceEntry::Kind::Write:
            return TraceModel::tr("write %1.%2: %3 → %4")
                .arg(q(e.control), q(e.member), valueOf(e, e.before.view(), whole),
                     valueOf(e, e.value.view(), whole));
        case TraceEntry::Kind::Dispatch:
            return dispatchLine(e);
        case TraceEntry::Kind::Call:
            return TraceModel::tr("call %1.%2(%3)")
                .arg(q(e.control), q(e.member), joined(e.arguments));
        case TraceEntry::Kind::Lifecycle:
            return lifecycleLine(e);
        case TraceEntry::Kind::Error:
            // The message's own line breaks would break the trace's lines.
            return TraceModel::tr("error: %1")
                .arg(q(e.value.view())
                         .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                         .join(QLatin1Char(' ')));
    }
    // Reached only by a kind without a case above, which then reads as an empty line.
    return {};
}

// Only show() sets the flag, and only on top-level entries, so the answer for a child is found by
// climbing to its root.
bool TraceModel::isShown(const TraceEntry& entry) {
    const TraceEntry* top = &entry;
    while (top->parent) top = top->parent;
    return top->shown;
}

TraceEntry* TraceModel::add(TraceEntry& parent, std::unique_ptr<TraceEntry> entry) {
    entry->parent = &parent;
    entry->row = static_cast<int>(parent.children.size());
    const bool shown = isShown(parent);
    // Under a parent still waiting, no signal may go out: its row is not settled and the view does
    // not know it. show() later brings the whole subtree in with its root.
    if (shown) beginInsertRows(indexOf(parent), entry->row, entry->row);
    parent.children.push_back(std::move(entry));
    if (shown) endInsertRows();
    // The entry stays owned by its parent. The pointer survives later additions, since the vector
    // moves only the unique_ptrs, and ends with clear().
    return parent.children.back().get();
}

void TraceModel::show(std::vector<std::unique_ptr<TraceEntry>> entries) {
    // An empty batch would announce a last row before the first.
    if (entries.empty()) return;
    const int first = static_cast<int>(top_.size());
    // The last row is inclusive: with 3 entries shown and 2 arriving, rows 3 to 4 are announced.
    beginInsertRows({}, first, first + static_cast<int>(entries.size()) - 1);
    for (auto& e : entries) {
        e->row = static_cast<int>(top_.size());
        e->shown = true;
        top_.push_back(std::move(e));
    }
    endInsertRows();
}

// Indexes carry raw entry pointers, so the reset tells views to drop theirs as the entries are
// destroyed. Callers must let go of their own pointers too.
void TraceModel::clear() {
    beginResetModel();
    top_.clear();
    endResetModel();
}

// Relies on `row` matching the entry's place among its siblings, which holds because entries are
// only appended or cleared all together.
QModelIndex TraceModel::indexOf(const TraceEntry& entry) const {
    return createIndex(entry.row, 0, const_cast<TraceEntry*>(&entry));
}

QModelIndex TraceModel::index(int row, int column, const QModelIndex& parent) const {
    const auto& rows = parent.isValid() ? entryOf(parent)->children : top_;
    if (row < 0 || column != 0 || row >= static_cast<int>(rows.size())) return {};
    return createIndex(row, 0, rows[static_cast<std::size_t>(row)].get());
}

QModelIndex TraceModel::parent(const QModelIndex& child) const {
    if (!child.isValid()) return {};
    const TraceEntry* parent = entryOf(child)->parent;
    // A top-level entry has no parent entry, which the model expresses as an invalid index.
    return parent ? indexOf(*parent) : QModelIndex();
}

int TraceModel::rowCount(const QModelIndex& parent) const {
    if (parent.column() > 0) return 0;
    return static_cast<int>(parent.isValid() ? entryOf(parent)->children.size() : top_.size());
}

int TraceModel::columnCount(const QModelIndex&) const { return 1; }

QVariant TraceModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const TraceEntry& e = *entryOf(index);
    if (role == Qt::ForegroundRole && e.kind == TraceEntry::Kind::Error)
        return QColor(0xB0, 0x00, 0x20);
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
    // Only the lines on the screen are written out, when they are painted.
    const QString line = lineOf(e, false);
    // Cut first, so that line breaks are replaced only in what is shown. The replacement is one
    // for one and keeps the length: a line of 301 characters becomes 300 and the ellipsis, one of
    // 300 stays whole.
    QString shown = line.left(shownLength);
    shown.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (line.size() > shownLength) shown += QStringLiteral("…");
    return shown;
}
