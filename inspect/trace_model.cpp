// The trace's entries, their lines and the model the trace view shows them through.
#include "trace_model.h"

#include <forms/qt/readable_colour.h>

#include "readable_values.h"

#include <QColor>
#include <QGuiApplication>
#include <QLocale>
#include <QPalette>
#include <QStringList>
#include <algorithm>
#include <cstring>

namespace {

// Lines longer than this are shown cut short; the copied and saved text is whole.
constexpr qsizetype shownLength = 300;

// The red of the lines that report an error or dropped events: dark on a light desktop's
// background, light on a dark one's, so that it reads on either.
QColor alarmColour() {
    // The palette is asked at each call and no colour is kept, so a line asked for after the
    // desktop turns dark gets its red picked against the new background.
    return forms::detail::readableOn(QGuiApplication::palette().color(QPalette::Base),
                                     {QColor(0xB0, 0x00, 0x20), QColor(0xFF, 0x8A, 0x80)});
}

// Values longer than this are cut where a line is only shown: a long greeting is not written
// out in full at every paint.
constexpr std::size_t shownValueLength = 400;

QString q(std::u16string_view s) {
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}
// The first `length` characters of a traced text.
QString q(const TracedText& t, std::size_t length) {
    // The traced text comes in pieces, which are appended one after another; the room is set aside
    // first, for the shorter of `length` and the text, so that the string need not grow piece by
    // piece.
    QString out;
    out.reserve(static_cast<qsizetype>(std::min(length, t.size())));
    t.read(length, [&](std::u16string_view piece) {
        out.append(reinterpret_cast<const QChar*>(piece.data()),
                   static_cast<qsizetype>(piece.size()));
    });
    return out;
}
QString q(const TracedText& t) { return q(t, t.size()); }
QString q(const char* s) { return QString::fromLatin1(s); }

// A property's value: a text in double quotes, cut as its quoted form would be.
QString valueOf(const TraceEntry& e, const TracedText& s, bool whole) {
    // Other types go to readable() without quotes, cut to the first 400 characters where the line
    // is only shown.
    if (e.valueType != forms::ValueType::Text)
        return readable(e.valueType, q(s, whole ? s.size() : shownValueLength));
    // The two quotes count towards the limit: 398 characters make 400 with them and stay whole;
    // 399 would make 401, so the opening quote and the first 399 characters are kept. The missing
    // closing quote is what tells a cut text from a whole one.
    const bool cut = !whole && s.size() + 2 > shownValueLength;
    const std::size_t length = cut ? shownValueLength - 1 : s.size();
    QString quoted = QLatin1Char('"') + q(s, length);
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

QString eventLine(const forms::EventInfo& e) {
    QString line;
    // The inspector's own writes are told first, whatever the names are. After them an event whose
    // control has the form's name is the form's own: control and form "Main" with event "Load"
    // read "Main: Form_Load", control "Ok" with "Click" reads "Main: Ok_Click". The string_view
    // makes this a comparison of characters, not of pointers.
    if (e.source == forms::EventSource::Inspector)
        line = TraceModel::tr("The inspector writes %1.%2").arg(q(e.control), q(e.event));
    else if (std::string_view(e.control) == e.form)
        line = TraceModel::tr("%1: Form_%2").arg(q(e.form), q(e.event));
    else
        line = TraceModel::tr("%1: %2_%3").arg(q(e.form), q(e.control), q(e.event));
    if (!e.handled) line += QLatin1Char(' ') + TraceModel::tr("(no handler)");
    return line;
}

// A colour member of a dispatch interface (the dialog control's Color), a number to its object,
// in the one form colours are shown in.
bool isColourMember(const TraceEntry& d) { return d.valueType == forms::ValueType::ColorValue; }

QString dispatchLine(const TraceEntry& d) {
    const bool colour = isColourMember(d);
    // The value is written out in full here, as lineOf's `whole` is not passed on to dispatch
    // lines; data() cuts the finished line instead.
    const auto shown = [&](const TracedText& value) { return readable(d.valueType, q(value)); };
    QString line = TraceModel::tr("%1 %2.%3 [%4]")
                       .arg(operationName(d.operation), q(d.control), q(d.dispatchMember))
                       .arg(d.id);
    switch (d.operation) {
        case forms::DispatchOperation::Put:
            // Only a put of exactly one argument has a single value to write by its type or as a
            // colour; with none or several the arguments are listed as they came.
            if (d.arguments.size() != 1) return line + QStringLiteral(" = ") + joined(d.arguments);
            return line + QStringLiteral(" = ") +
                   (colour ? colourAsHex(q(d.arguments[0]))
                           : readable(d.valueType, q(d.arguments[0])));
        case forms::DispatchOperation::Call:
            return line + QLatin1Char('(') + joined(d.arguments) + QStringLiteral(") → ") +
                   shown(d.value);
        default:
            return line + QStringLiteral(" → ") +
                   (colour ? colourAsHex(q(d.value)) : shown(d.value));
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

QString dialogName(forms::DialogKind dialog) {
    return dialog == forms::DialogKind::Colour ? TraceModel::tr("The colour dialog")
                                               : TraceModel::tr("The font dialog");
}

QString dialogClosedLine(const TraceEntry& d) {
    // After Cancel the arguments are left out of the line; only OK lists the members that were
    // set.
    if (!d.ok)
        return TraceModel::tr("%1 closes with Cancel: nothing changes").arg(dialogName(d.dialog));
    return TraceModel::tr("%1 closes with OK: %2").arg(dialogName(d.dialog), joined(d.arguments));
}

}  // namespace

// `whole` matters only for lines that go through valueOf: reads, writes, user changes and typed
// text. The others come out the same either way. A new kind needs a case here and one in sameLine,
// which has to compare whatever the line is made of.
QString lineOf(const TraceEntry& e, bool whole) {
    switch (e.kind) {
        case TraceEntry::Kind::Event:
            return eventLine(e.event);
        case TraceEntry::Kind::Read:
            // Tested before `pending`, so a read that still waited when the program ended says so
            // instead of looking like one still to be made.
            if (e.notMade)
                return TraceModel::tr("read %1.%2 (not read: the program ended)")
                    .arg(q(e.control), q(e.member));
            if (e.pending) return TraceModel::tr("read %1.%2").arg(q(e.control), q(e.member));
            return TraceModel::tr("read %1.%2 → %3")
                .arg(q(e.control), q(e.member), valueOf(e, e.value, whole));
        case TraceEntry::Kind::Write:
            // The value before is known although the write was not made, so it is shown, and the
            // note stands where the new value would be.
            if (e.notMade)
                return TraceModel::tr("write %1.%2: %3 → (not written: the program ended)")
                    .arg(q(e.control), q(e.member), valueOf(e, e.before, whole));
            // The texts go in through one arg() call, which fills the markers in a single pass.
            // With chained calls an old value that holds "%4" would itself be taken for a marker
            // and get the new value written into it.
            return TraceModel::tr("write %1.%2: %3 → %4")
                .arg(q(e.control), q(e.member), valueOf(e, e.before, whole),
                     valueOf(e, e.value, whole));
        case TraceEntry::Kind::Dispatch:
            return dispatchLine(e);
        case TraceEntry::Kind::Call:
            if (e.notMade)
                return TraceModel::tr("call %1.%2(%3) (not made: the program ended)")
                    .arg(q(e.control), q(e.member), joined(e.arguments));
            return TraceModel::tr("call %1.%2(%3)")
                .arg(q(e.control), q(e.member), joined(e.arguments));
        case TraceEntry::Kind::Lifecycle:
            return lifecycleLine(e);
        case TraceEntry::Kind::Error:
            // The message's own line breaks would break the trace's lines.
            return TraceModel::tr("error: %1")
                .arg(
                    q(e.value).split(QLatin1Char('\n'), Qt::SkipEmptyParts).join(QLatin1Char(' ')));
        case TraceEntry::Kind::UserChange:
            return TraceModel::tr("the run time sets %1.%2 on the user's input: %3 → %4")
                .arg(q(e.control), q(e.member), valueOf(e, e.before, whole),
                     valueOf(e, e.value, whole));
        case TraceEntry::Kind::NoClick:
            return TraceModel::tr(
                       "(no %1_Click: a write to Value turns an option on without it, "
                       "only the user's input raises it)")
                .arg(q(e.control));
        case TraceEntry::Kind::DialogOpen:
            return TraceModel::tr("%1 is open: the handler waits until it closes")
                .arg(dialogName(e.dialog));
        case TraceEntry::Kind::DialogClose:
            return dialogClosedLine(e);
        case TraceEntry::Kind::Typed:
            return TraceModel::tr("%1: the user writes %2.%3 (no handler): %4 → %5")
                .arg(q(e.form), q(e.control), q(e.member), valueOf(e, e.before, whole),
                     valueOf(e, e.value, whole));
        case TraceEntry::Kind::Dropped:
            return TraceModel::tr("(%1 older events dropped: the trace keeps %2 MB at most)")
                .arg(e.dropped)
                .arg(QString::number(e.budgetMb, 'g', 3));
    }
    return {};
}

namespace {

// Equal pointers spare the comparison of characters. Two null names count as equal, but a null
// against a name would reach strcmp, which must not get one.
bool sameName(const char* a, const char* b) { return a == b || std::strcmp(a, b) == 0; }

}  // namespace

bool sameLine(const TraceEntry& a, const TraceEntry& b) {
    using Kind = TraceEntry::Kind;
    // Compared for each kind, even where the line does not show the field: at worst two lines that
    // read alike are called different. Times, places and children are left out, as lineOf writes
    // none of them.
    if (a.kind != b.kind || !sameName(a.control, b.control) || !sameName(a.member, b.member) ||
        !sameName(a.form, b.form) || a.valueType != b.valueType || a.pending != b.pending ||
        a.notMade != b.notMade || a.arguments != b.arguments)
        return false;
    switch (a.kind) {
        // An event's names are in its `event` member, not in the entry's own control and form
        // compared above.
        case Kind::Event:
            return sameName(a.event.form, b.event.form) &&
                   sameName(a.event.control, b.event.control) &&
                   sameName(a.event.event, b.event.event) && a.event.handled == b.event.handled &&
                   a.event.source == b.event.source;
        case Kind::Read:
        case Kind::Error:
            return a.value.sameAs(b.value);
        case Kind::Write:
        case Kind::UserChange:
        case Kind::Typed:
            return a.value.sameAs(b.value) && a.before.sameAs(b.before);
        case Kind::Dispatch:
            return a.dispatchMember == b.dispatchMember && a.id == b.id &&
                   a.operation == b.operation && a.value.sameAs(b.value);
        // These lines are made of the control, the member and the arguments alone, which are
        // compared above.
        case Kind::Call:
        case Kind::NoClick:
            return true;
        case Kind::Lifecycle:
            return a.step == b.step;
        case Kind::DialogOpen:
            return a.dialog == b.dialog;
        case Kind::DialogClose:
            return a.dialog == b.dialog && a.ok == b.ok;
        case Kind::Dropped:
            return false;
    }
    return false;
}

// An event has its time even when it was raised inside another; other kinds have one only at the
// top level. The milliseconds are divided as a double to keep the fraction: 1250 gives "1.250 s",
// with the decimal sign of the default locale.
QString timeOf(const TraceEntry& e) {
    if (e.kind != TraceEntry::Kind::Event && e.parent) return {};
    return TraceModel::tr("%1 s").arg(QLocale().toString(double(e.time) / 1000, 'f', 3));
}

// Only top-level entries have `shown` set, so the answer for a nested one is found by climbing to
// its top.
bool TraceModel::isShown(const TraceEntry& entry) {
    const TraceEntry* top = &entry;
    while (top->parent) top = top->parent;
    return top->shown;
}

TraceEntry* TraceModel::add(TraceEntry& parent, std::unique_ptr<TraceEntry> entry) {
    entry->parent = &parent;
    entry->row = static_cast<int>(parent.children.size());
    // While the top entry waits to be shown, views know nothing of it and must not be told of rows
    // under it; once show() has put it in, they find its children through rowCount(). The
    // insertion is announced before the vector changes and closed after it, as Qt's models
    // require.
    const bool shown = isShown(parent);
    if (shown) beginInsertRows(indexOf(parent), entry->row, entry->row);
    parent.children.push_back(std::move(entry));
    if (shown) endInsertRows();
    // The entry is held by a unique_ptr, so this pointer stays good when the vector grows, until
    // the entry is dropped or cleared.
    return parent.children.back().get();
}

void TraceModel::show(std::vector<std::unique_ptr<TraceEntry>> entries) {
    // Without this the range announced below would end before it starts, such as rows 5 to 4.
    if (entries.empty()) return;
    const int first = static_cast<int>(top_.size());
    beginInsertRows({}, first, first + static_cast<int>(entries.size()) - 1);
    for (auto& e : entries) {
        e->row = static_cast<int>(top_.size());
        // From here on add() and changed() tell the views about this entry and what is under it.
        e->shown = true;
        top_.push_back(std::move(e));
    }
    endInsertRows();
}

void TraceModel::changed(const TraceEntry& entry) {
    if (!isShown(entry)) return;
    const QModelIndex line = indexOf(entry);
    emit dataChanged(line, line);
}

void TraceModel::dropOldest(std::size_t count, std::size_t more, double budgetMb) {
    const std::size_t first = firstEvent();
    // No more than the events there are can go, and the note below counts those really removed,
    // not those asked for.
    count = std::min(count, events());
    if (count > 0) {
        const auto at = static_cast<int>(first);
        // The note about dropped events, where there is one, stays at row 0. With it and ten
        // events, dropping three removes rows 1 to 3, and the event at row 4 moves to row 1.
        // Erasing destroys the entries with their children, so no pointer to them may be used
        // afterwards.
        beginRemoveRows({}, at, at + static_cast<int>(count) - 1);
        const auto from = top_.begin() + static_cast<std::ptrdiff_t>(first);
        top_.erase(from, from + static_cast<std::ptrdiff_t>(count));
        // indexOf() and parent() build indexes from `row`, so the rows must be right again before
        // endRemoveRows() lets the views ask.
        for (std::size_t i = first; i < top_.size(); ++i) top_[i]->row = static_cast<int>(i);
        endRemoveRows();
    }
    if (count + more == 0) return;
    // The first drop puts the note in at the top, which moves each event down by one row.
    if (first == 0) {
        auto note = std::make_unique<TraceEntry>(TraceEntry::Kind::Dropped);
        note->shown = true;
        beginInsertRows({}, 0, 0);
        top_.insert(top_.begin(), std::move(note));
        for (std::size_t i = 0; i < top_.size(); ++i) top_[i]->row = static_cast<int>(i);
        endInsertRows();
    }
    TraceEntry& note = *top_.front();
    // The count adds up over the calls: 3 removed and 2 not shown, then 4 removed, make 9.
    note.dropped += count + more;
    note.budgetMb = budgetMb;
    const QModelIndex line = indexOf(note);
    emit dataChanged(line, line);
}

void TraceModel::clear() {
    // A reset makes the views forget their indexes, which point straight at the entries freed
    // here. The note goes too, so the count of dropped events starts again from 0.
    beginResetModel();
    top_.clear();
    endResetModel();
}

QModelIndex TraceModel::indexOf(const TraceEntry& entry) const {
    // The entry's address is kept in the index, and its `row` is trusted as it stands; whatever
    // moves entries must renumber them.
    return createIndex(entry.row, 0, const_cast<TraceEntry*>(&entry));
}

QModelIndex TraceModel::index(int row, int column, const QModelIndex& parent) const {
    // The reference is to the list itself, not a copy: the children of a valid parent, or else the
    // top level.
    const auto& rows = parent.isValid() ? entryOf(parent)->children : top_;
    if (row < 0 || column < 0 || column > 1 || row >= static_cast<int>(rows.size())) return {};
    return createIndex(row, column, rows[static_cast<std::size_t>(row)].get());
}

QModelIndex TraceModel::parent(const QModelIndex& child) const {
    if (!child.isValid()) return {};
    // The parent's index is in column 0 for a child of either column, as the tree hangs on the
    // first column.
    const TraceEntry* parent = entryOf(child)->parent;
    return parent ? indexOf(*parent) : QModelIndex();
}

int TraceModel::rowCount(const QModelIndex& parent) const {
    // Only the first column has children; without this the time column would appear to have the
    // same tree under it.
    if (parent.column() > 0) return 0;
    return static_cast<int>(parent.isValid() ? entryOf(parent)->children.size() : top_.size());
}

int TraceModel::columnCount(const QModelIndex&) const { return 2; }

QVariant TraceModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const TraceEntry& e = *entryOf(index);
    // The second column holds only the time.
    if (index.column() == 1)
        return role == Qt::DisplayRole || role == Qt::AccessibleTextRole ? timeOf(e) : QVariant();
    if (role == Qt::ForegroundRole &&
        (e.kind == TraceEntry::Kind::Error || e.kind == TraceEntry::Kind::Dropped))
        return alarmColour();
    if (role == Qt::DecorationRole) {
        // A colour read, written or got has a swatch of the colour it left.
        const bool colour =
            (e.kind == TraceEntry::Kind::Dispatch && isColourMember(e)) ||
            (e.valueType == forms::ValueType::ColorValue &&
             (e.kind == TraceEntry::Kind::Read || e.kind == TraceEntry::Kind::Write));
        if (e.kind == TraceEntry::Kind::DialogClose && e.ok &&
            e.dialog == forms::DialogKind::Colour)
            return swatchOf(q(e.value));
        if (!colour) return {};
        // A put's colour is its argument, not its value; with no argument or several there is no
        // one colour to show, so the icon is empty.
        if (e.kind == TraceEntry::Kind::Dispatch && e.operation == forms::DispatchOperation::Put)
            return e.arguments.size() == 1 ? swatchOf(q(e.arguments[0])) : QIcon();
        return swatchOf(q(e.value));
    }
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
    // Only the lines on the screen are written out, when they are painted.
    const QString line = lineOf(e, false);
    // Cut first, so that only the 300 characters kept are searched for line breaks. Each break
    // becomes one space, which keeps the text on one line; a longer line ends up as 301 characters
    // with the ellipsis.
    QString shown = line.left(shownLength);
    shown.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (line.size() > shownLength) shown += QStringLiteral("…");
    return shown;
}

SourcePlace lastPlace(const TraceEntry& event) {
    // Searched from the last step backwards. Nested events are passed over, since their steps
    // belong to another handler, and so are steps whose line is 0, which have no place.
    for (auto it = event.children.rbegin(); it != event.children.rend(); ++it)
        if ((*it)->kind != TraceEntry::Kind::Event && (*it)->place.line != 0) return (*it)->place;
    return {};
}
