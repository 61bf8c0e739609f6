// A recording replayed into a new run of its program: its input sent to the windows by design
// name as the user gave it, at its pace or one step at a time, its dialogs answered as they
// were, and the new trace compared with the saved one at the end.
#pragma once

#include <forms/qt/dialog_presenter.h>

#include "recording.h"

#include <QObject>
#include <QTimer>
#include <deque>

class Tracer;

class Replay : public QObject, public forms::detail::DialogPresenter {
    Q_OBJECT
  public:
    // Answers the program's dialogs from `recording` when asked as their presenter.
    Replay(Recording recording, Tracer& tracer);

    const Recording& recording() const { return recording_; }
    // How many steps of the input are done, of how many.
    int done() const { return done_; }
    int total() const { return static_cast<int>(recording_.input.size()); }
    bool ended() const { return ended_; }

    // Replays the next step once the one before has settled.
    void next();
    // Replays the rest, each step after the time it came after the one before.
    void play();

    // At the end: the line of the new trace that first differs from the saved one, or -1 when
    // they are the same; and what the inspector says of it.
    int differingLine() const { return differingLine_; }
    const QString& outcome() const { return outcome_; }

    std::optional<QColor> chooseColor(const QColor& initial, QWidget* parent) override;
    std::optional<QFont> chooseFont(const QFont& initial, bool effects, QWidget* parent) override;

  signals:
    // Step `step` (0 for the start, before any input) is done and its handlers have run.
    void stepDone(int step);
    // Every step is done, or one could not be, and the traces were compared.
    void finished();

  private:
    bool perform(const InputStep& step);
    // Once no click is still under way, `then` runs.
    void whenSettled(const std::function<void()>& then);
    void afterStep();
    void finish(const QString& failure = {});
    std::optional<DialogAnswer> nextAnswer(DialogAnswer::Kind kind);

    Recording recording_;
    Tracer& tracer_;
    std::deque<DialogAnswer> answers_;
    int done_ = 0;
    bool busy_ = false;     // a step is under way
    bool playing_ = false;  // the rest plays at its pace
    bool ended_ = false;
    int differingLine_ = -1;
    QString outcome_;
    QTimer pace_;
};
