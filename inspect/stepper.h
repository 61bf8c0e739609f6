// Step and break: stops the program at the trace's next step, or at a breakpoint, and runs it
// on. While stopped the program's windows repaint, so each write is seen taking effect, but take
// no input: its handler is under way.
#pragma once

#include <forms/observer.h>
#include <forms/property.h>

#include <QObject>
#include <set>
#include <string>
#include <string_view>

class QEventLoop;
struct TraceEntry;

class Stepper : public QObject {
    Q_OBJECT
  public:
    // `inspector`: the window that keeps its input while the program is stopped.
    explicit Stepper(QWidget* inspector);
    ~Stepper() override;

    // Stops at the next step; while stopped, runs the step it is stopped at and stops at the next.
    void step();
    // Runs on, to the next breakpoint.
    void resume();
    // Ends the program as End does; while stopped, at the step it is stopped at.
    void endProgram();
    bool isStopped() const { return loop_ != nullptr; }

    // Breakpoints: at an event (of a form's control, or the form's own for its name), or at each
    // write of a member of a control, by the value it is (a text box's Font.Bold is its
    // FontBold: the same part of its font). Toggling sets or removes one.
    void toggleEventBreak(std::string_view form, std::string_view control, std::string_view event);
    bool breaksAtEvent(std::string_view form, std::string_view control,
                       std::string_view event) const;
    void toggleWriteBreak(std::string_view control, const forms::PropertyBase& member);
    bool breaksAtWrite(std::string_view control, const forms::PropertyBase& member) const;

    // Told by the trace at each step it has recorded (`entry`, nullptr where it keeps none):
    // an event starting (`event`), or a read, write or call of one of `control`'s members,
    // `written` being the member a write writes (nullptr for the others). Stops there when
    // stepping or at a breakpoint, and returns when the program runs on.
    void reachedEvent(const TraceEntry* entry, const forms::EventInfo& event);
    void reachedStep(const TraceEntry* entry, std::string_view control,
                     const forms::PropertyBase* written);

  signals:
    // The program has stopped at `entry`, with its windows repainted.
    void stopped(const TraceEntry* entry);
    // The program runs on.
    void running();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void stopAt(const TraceEntry* entry);
    static std::string eventKey(std::string_view form, std::string_view control,
                                std::string_view event);
    static std::string writeKey(std::string_view control, const forms::PropertyBase& member);

    QWidget* inspector_;
    QEventLoop* loop_ = nullptr;  // while stopped
    bool stepping_ = false;       // stop at the next step
    bool ending_ = false;         // end the program where it is stopped
    std::set<std::string, std::less<>> eventBreaks_;
    std::set<std::string, std::less<>> writeBreaks_;
};
