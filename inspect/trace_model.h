// The trace as a tree of entries: what the run time reported, kept as it came and written out
// as a line of text only when the line is shown, copied or saved.
#pragma once

#include "source_place.h"
#include "traced_text.h"

#include <forms/observer.h>

#include <QAbstractItemModel>
#include <QString>
#include <memory>
#include <vector>

struct TraceEntry {
    // Dropped: the line at the top saying that older events were dropped, and how many.
    // UserChange: a value the run time changed on the user's input; NoClick: a write that
    // turned an option on without its Click; DialogOpen, DialogClose: a modal dialog the
    // handler waits for, and how it closed. Typed: what the user typed into a box, a run of
    // edits of one box in one line.
    enum class Kind {
        Event,
        Read,
        Write,
        Dispatch,
        Call,
        Lifecycle,
        Error,
        Dropped,
        UserChange,
        NoClick,
        DialogOpen,
        DialogClose,
        Typed
    };
    explicit TraceEntry(Kind k) : kind(k) {}

    Kind kind;
    forms::EventInfo event{};  // an event
    qint64 time = 0;           // an event or a top-level step: when, in ms from the trace's start
    const char* control = "";  // what was read, written or called
    const char* member = "";
    forms::String dispatchMember;  // a member of a dispatch interface, with its identifier
    std::int32_t id = 0;
    forms::DispatchOperation operation = forms::DispatchOperation::Get;
    forms::LifecycleStep step = forms::LifecycleStep::Show;
    forms::DialogKind dialog = forms::DialogKind::Colour;
    bool ok = false;        // a dialog closed with OK; `arguments` are the members it set, shown
    const char* form = "";  // a lifecycle step's form, the form of a box typed into
    TracedText value;       // read, result, error message; a write: the value written or after
    TracedText before;      // a write: the value before
    bool pending = false;   // a read not made yet: its value is not known
    bool notMade = false;   // a read, write or call the program ended before, while stopped
    // A read's or write's, a dispatch's value; a text is written out in double quotes.
    forms::ValueType valueType = forms::ValueType::Text;
    std::vector<forms::String> arguments;
    std::size_t dropped = 0;  // the events dropped, for the line that says so
    double budgetMb = 0;      // what the trace keeps at most
    SourcePlace place;        // the line of the handler's code a read, write or call was made on

    TraceEntry* parent = nullptr;
    int row = 0;
    bool shown = false;  // an entry of the top level that is in the model
    std::vector<std::unique_ptr<TraceEntry>> children;
};

// The place of the last step of `event`'s own handler that has one (none: the handler's start).
SourcePlace lastPlace(const TraceEntry& event);

// The entry's line: in full, or with long values cut short (`whole` false) where it is only
// shown.
QString lineOf(const TraceEntry& entry, bool whole = true);
// Whether `a`'s and `b`'s lines read the same, told from what they are made of without writing
// them out; false where that cannot be told cheaply.
bool sameLine(const TraceEntry& a, const TraceEntry& b);
// When an event or a step of the top level came, from the trace's start, in seconds
// ("1.250 s"); empty for a step inside an event.
QString timeOf(const TraceEntry& entry);

// Column 0 holds the entries' lines, in a tree; column 1 the events' times.
class TraceModel : public QAbstractItemModel {
    Q_OBJECT
  public:
    // Adds `entry` as the last child of `parent`, which may still wait to be shown.
    TraceEntry* add(TraceEntry& parent, std::unique_ptr<TraceEntry> entry);
    // Shows entries of the top level, after those shown already.
    void show(std::vector<std::unique_ptr<TraceEntry>> entries);
    void clear();
    // The events of the top level shown, the line about dropped ones not counted.
    std::size_t events() const { return top_.size() - firstEvent(); }
    // Shows `entry`'s line anew, where it is shown: its values changed.
    void changed(const TraceEntry& entry);
    // Drops the oldest `count` events shown, and says at the top how many are dropped in all,
    // `more` events not shown among them.
    void dropOldest(std::size_t count, std::size_t more, double budgetMb);

    const std::vector<std::unique_ptr<TraceEntry>>& top() const { return top_; }
    QModelIndex indexOf(const TraceEntry& entry) const;
    // The entry a view's index stands for; nullptr for none.
    static const TraceEntry* entryOf(const QModelIndex& index) {
        return static_cast<const TraceEntry*>(index.internalPointer());
    }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  private:
    static bool isShown(const TraceEntry& entry);
    std::size_t firstEvent() const {
        return !top_.empty() && top_.front()->kind == TraceEntry::Kind::Dropped ? 1 : 0;
    }

    std::vector<std::unique_ptr<TraceEntry>> top_;
};
