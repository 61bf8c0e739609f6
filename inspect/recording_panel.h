// The Trace page's recordings: the user's input recorded from the start and saved with the trace
// as a recording; a recording replayed into this run one step at a time or at its pace, compared
// with its saved trace, and then saved as a worksheet.
#pragma once

#include "recording.h"

#include <QWidget>
#include <memory>

class HandlerSources;
class InputRecorder;
class QLabel;
class QPushButton;
class Replay;
class Tracer;
class Worksheet;

class RecordingPanel : public QWidget {
    Q_OBJECT
  public:
    // Records from now on what the user does to the program's windows.
    RecordingPanel(const QString& program, Tracer& tracer, const HandlerSources& sources);
    ~RecordingPanel() override;

    // What was recorded so far, with the trace.
    Recording recording() const;
    // Replays `recording` into this run, which has just started: shown one step at a time.
    void replay(Recording recording);
    Replay* replaying() const { return replay_.get(); }
    // The worksheet of the replay so far; nullptr without one.
    const Worksheet* worksheet() const { return worksheet_.get(); }

    // Follows the menu entries of the program's windows open now.
    void followMenus();
    // The trace was cleared: it no longer holds the whole run a recording needs.
    void traceCleared();

  private:
    void saveRecording();
    void openRecording();
    void saveWorksheet();
    void stepDone(int step);
    void showProgress();

    QString program_;
    Tracer& tracer_;
    const HandlerSources& sources_;
    std::unique_ptr<InputRecorder> recorder_;
    std::unique_ptr<Replay> replay_;  // after the recorder: its dialogs go back to the recorder
    std::unique_ptr<Worksheet> worksheet_;
    std::size_t shownTop_ = 0;  // the trace's events already in the worksheet
    QPushButton* save_;
    QWidget* replayRow_;
    QLabel* status_;
    QPushButton* next_;
    QPushButton* play_;
    QPushButton* saveWorksheet_;
};
