// The handler's code beside the trace: the handler of the event chosen in the trace, its lines
// marked by whether they ran, and the line of the chosen step pointed at.
#pragma once

#include <QWidget>

class HandlerSources;
class QLabel;
class QPlainTextEdit;
struct TraceEntry;

class SourceView : public QWidget {
    Q_OBJECT
  public:
    explicit SourceView(const HandlerSources& sources);

    // Shows the handler of the event `entry` is, or the step `entry` was made in, with `entry`'s
    // line pointed at; nothing for nullptr.
    void showStep(const TraceEntry* entry);

  private:
    const HandlerSources& sources_;
    QLabel* title_;
    QPlainTextEdit* code_;
    bool codeFont_ = false;  // the code's fixed-width font is set
};
