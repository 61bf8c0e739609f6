// The inspector's window: the Trace page and the Controls page, beside the program's windows.
#pragma once

#include "handler_source.h"

#include <QWidget>

class ControlsPanel;
class QLabel;
class RecordingPanel;
class QPushButton;
class QTabWidget;
class TraceView;
class QLabel;
class SourceView;
class Stepper;
class Tracer;
struct TraceEntry;
class WindowPlacement;

class InspectorWindow : public QWidget {
    Q_OBJECT
  public:
    // Observes the run time from now on: make it before the program starts.
    explicit InspectorWindow(const QString& program);
    ~InspectorWindow() override;

    // Opens beside the program's windows, `window` first, and keeps out of their way as they
    // open and move.
    void showBeside(QWidget* window);
    // Says that the program ended with `status`, above the whole trace, and takes the focus.
    void showEnded(int status);

    Tracer& tracer() const { return *tracer_; }
    // The Controls page, made when it is first needed or once the trace has first painted lines.
    ControlsPanel& controls();
    RecordingPanel& recordings() const { return *recordings_; }
    SourceView& source() const { return *source_; }
    Stepper& stepper() const { return *stepper_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void save();

    HandlerSources sources_;
    QString program_;
    QLabel* ended_;
    QTabWidget* tabs_;
    TraceView* trace_;
    Tracer* tracer_;
    QWidget* controlsPage_;  // the page that holds the Controls panel once made
    ControlsPanel* controls_ = nullptr;
    RecordingPanel* recordings_;
    SourceView* source_;
    Stepper* stepper_;
    QLabel* stopped_;            // where the program is stopped, if it is
    QPushButton* breakAtEvent_;  // on: the program stops as the chosen event starts
    // Shows where the program stopped: the step chosen in the trace and its line in the code.
    void showStop(const TraceEntry* entry);
    // Selects in Controls the control `entry` read, wrote or called, or whose event it is.
    void selectControlOf(const TraceEntry& entry);
    // Shows whether the program stops at the event chosen in the trace.
    void showEventBreak();
    QPushButton* pause_;
    WindowPlacement* placement_;
};
