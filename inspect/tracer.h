// The trace: what the run time reports while the program runs, one line per event with the
// reads, writes and calls of its handler nested under it, shown in a tree view.
#pragma once

#include "last_writers.h"
#include "trace_filter.h"
#include "trace_model.h"

#include <forms/observer.h>

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

struct Handler;
class HandlerSources;
class Stepper;
class TraceView;

class Tracer : public QObject, public forms::Observer {
    Q_OBJECT
  public:
    // Observes the run time from now on, until it is destroyed; shows the trace in `view`.
    explicit Tracer(TraceView* view);
    ~Tracer() override;

    // The program's handler sources, which place a read made through a conversion on its line.
    void setSources(const HandlerSources* sources) { sources_ = sources; }
    // Told each step it records, to stop there when stepping or at a breakpoint.
    void setStepper(Stepper* stepper) { stepper_ = stepper; }
    // Shows the event under way now, with what its handler did so far, not when it has ended.
    void showOpen();
    // Where `entry`, which is shown, is in the view's model.
    QModelIndex indexOf(const TraceEntry& entry) const;
    // The entry chosen in the view, or nullptr.
    const TraceEntry* current() const;
    // Who last wrote each member, also while paused or after the trace was cleared.
    const LastWriters& writers() const { return writers_; }

    void setPaused(bool paused) { paused_ = paused; }
    // What the trace may hold (bytes): beyond it the oldest events are dropped, and the trace's
    // first line says how many.
    void setBudget(std::size_t bytes) { budget_ = bytes; }
    static constexpr std::size_t defaultBudget = std::size_t{256} << 20;
    void clear();
    // The whole trace as plain text, two blanks of indent per level, texts in full; each line of
    // the top level after its time when `withTimes`.
    QString plainText(bool withTimes = false);
    // The same text handed to `line` a piece at a time, each line with its line feed: a long
    // trace is saved without being held as one text.
    void writePlainText(const std::function<void(const QString&)>& line, bool withTimes = false);
    // Shows only what meets `criteria`, all of it open; all of it again when they are empty.
    void setCriteria(const TraceCriteria& criteria);
    const TraceFilter& filter() const { return filter_; }
    // The trace's entries shown so far.
    const TraceModel& model() const { return model_; }
    // Shows at once the entries of the top level that wait for the next batch, the newest open.
    void flush();

    void eventStarted(const forms::EventInfo& event) override;
    void eventEnded() override;
    void readStarted(const char* control, const forms::PropertyBase& property,
                     const std::source_location& where) override;
    void propertyRead(const char* control, const forms::PropertyBase& property,
                      const forms::String& value, const std::source_location& where) override;
    void writeStarted(const char* control, const forms::PropertyBase& property,
                      const forms::String& before, const forms::String& written,
                      const std::source_location& where) override;
    void writeEnded(const forms::String& after) override;
    void dispatched(const char* control, forms::String member, std::int32_t id,
                    forms::DispatchOperation operation, std::span<const forms::String> arguments,
                    forms::String result, forms::ValueType type,
                    const std::source_location& where) override;
    void methodCalled(const char* control, const char* method,
                      std::span<const forms::String> arguments,
                      const std::source_location& where) override;
    void lifecycle(forms::LifecycleStep step, const char* form,
                   const std::source_location& where) override;
    void userChanged(const char* control, const forms::PropertyBase& property,
                     const forms::String& before, const forms::String& after) override;
    void userTyped(const char* form, const char* control, const forms::PropertyBase& property,
                   const forms::String& before, const forms::String& after) override;
    void clickNotRaised(const char* control) override;
    void dialogOpened(forms::DialogKind dialog) override;
    void dialogClosed(forms::DialogKind dialog, bool ok,
                      std::span<const forms::MemberValue> chosen) override;
    void errorRaised(forms::String message) override;

  signals:
    // The entry chosen in the view changed (nullptr: none).
    void currentChanged(const TraceEntry* entry);
    // A step that may have changed what the program's windows hold has ended.
    void changed();
    // A form was loaded, shown or closed, or the program ended.
    void formsChanged();

  private:
    struct Open {
        TraceEntry::Kind kind;
        TraceEntry* entry;         // nullptr: not recorded (paused, or inside a step not recorded)
        forms::EventInfo event{};  // an event: which
        LastWrite* written = nullptr;      // a write: its record as the member's last
        const Handler* handler = nullptr;  // an event: its handler's code, where it is known
    };

    // Sets where `entry` was made from: `where`, or for a read without a line, the next line of
    // its handler's code that names the member.
    void place(TraceEntry& entry, const std::source_location& where) const;
    // Tells the stepper of the step `recorded` (nullptr: not recorded), which it may stop at; a
    // step that the program is ended at while stopped there is never made, and says so.
    void reach(TraceEntry* recorded, const char* control, const forms::PropertyBase* written);
    // Records `entry` under the innermost open step, or at the top; nullptr when not recorded.
    TraceEntry* add(std::unique_ptr<TraceEntry> entry);
    bool hidden() const;
    // Shows the lines waiting at the next batch.
    void showLater();
    // The bytes the trace holds: its texts and its entries.
    std::size_t held() const;
    // Drops the oldest events while the trace holds more than its budget; the newest stays.
    void keepWithinBudget();
    // `value` of the member, kept after the member's last value: shared with it when it is the
    // same (a handler reads the text it then writes, and the next press reads it again), in its
    // buffer when it grew at its front.
    TracedText kept(const char* control, const char* member, const forms::String& value);
    TraceView* view_;
    // Tells of the entry chosen in the view's selection, that of the model it shows now.
    void followCurrent();

    TraceModel model_;
    TraceFilter filter_{model_};
    QElapsedTimer clock_;  // since the trace started: the events' times
    std::vector<Open> open_;
    std::map<std::pair<const char*, const char*>, TracedText> lastValues_;
    std::unique_ptr<TraceEntry> openTop_;               // the event of the top level under way
    std::vector<std::unique_ptr<TraceEntry>> waiting_;  // shown with the next batch
    const TraceEntry* expanded_ = nullptr;              // the newest event, shown open
    QTimer flushTimer_;                                 // ticks while lines wait to be shown
    QElapsedTimer waitingFor_;                          // since the oldest waiting line came
    QElapsedTimer shownAt_;                             // since lines were last shown
    bool arrivedSinceTick_ = false;                     // a line came since the last tick
    bool paused_ = false;
    std::size_t budget_ = defaultBudget;
    std::size_t entryBytes_ = 0;  // what the entries recorded hold beside their traced texts
    const HandlerSources* sources_ = nullptr;
    LastWriters writers_;
    Stepper* stepper_ = nullptr;
    // The run time's own changes on the user's input, which come before the event the input
    // raises: its first lines.
    std::vector<std::unique_ptr<TraceEntry>> beforeEvent_;
    // The line of the user's typing that the next edit of the same box goes on, while nothing
    // else has come after it.
    TraceEntry* typing_ = nullptr;
    // The reads under way, told before they are made, whose values come when they are: the
    // innermost last (a handler that the inspector's write raises while stopped before a read
    // reads too). nullptr for one not recorded.
    std::vector<TraceEntry*> reading_;
};
