// The trace as the view shows it while a search or a filter is set: the entries that match, each
// under the events it happened in, and an event that matches with all its steps.
#pragma once

#include "trace_model.h"

#include <QSortFilterProxyModel>
#include <QString>
#include <QStringList>
#include <optional>
#include <set>
#include <unordered_set>

// What the learner looks for; what is left empty does not narrow the trace.
struct TraceCriteria {
    // The kinds of step: a dispatch call is a call, Show, Unload and End are lifecycle steps.
    enum class Step { Read, Write, Call, Lifecycle, Error };

    QString text;     // in the entry's line, in any case
    QString control;  // the control an event came from, or a step read, wrote or called
    QString event;    // an event's name: "Click", "Change", "Load"
    std::optional<Step> step;

    bool empty() const { return text.isEmpty() && control.isEmpty() && event.isEmpty() && !step; }
};

// Whether `entry` is shown under `criteria`: each criterion set is met by the entry, or, but
// for the kind of step, by an event it happened in. (The events of an entry shown are shown
// too, by the filter.)
bool shownUnder(const TraceEntry& entry, const TraceCriteria& criteria);

class TraceFilter : public QSortFilterProxyModel {
    Q_OBJECT
  public:
    explicit TraceFilter(TraceModel& source);

    void setCriteria(const TraceCriteria& criteria);
    const TraceCriteria& criteria() const { return criteria_; }

    // The controls and the events the trace has seen so far, sorted.
    QStringList controls() const { return {controls_.begin(), controls_.end()}; }
    QStringList events() const { return {events_.begin(), events_.end()}; }

  signals:
    // The trace has seen a control or an event it had not seen before.
    void namesChanged();

  protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override;

  private:
    void collect(const QModelIndex& parent, int first, int last);

    TraceModel& source_;
    TraceCriteria criteria_;
    std::set<QString> controls_;
    std::set<QString> events_;
    // The names seen so far as the run time keeps them, which it passes again at every step:
    // a name seen is not written out again.
    std::unordered_set<const char*> seenControls_, seenEvents_;
};
