// The user's input to the program's windows as it comes, by the design names of the form and
// the control it went to, and the answers given to the colour and font dialogs.
#pragma once

#include <forms/qt/dialog_presenter.h>

#include "recording.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QSet>

class QAction;
class QComboBox;

class InputRecorder : public QObject, public forms::detail::DialogPresenter {
  public:
    // Records from now on, until destroyed; the dialogs are still asked through the presenter
    // in use now.
    InputRecorder();
    ~InputRecorder() override;

    const std::vector<InputStep>& input() const { return input_; }
    const std::vector<DialogAnswer>& answers() const { return answers_; }
    // Forgets what was recorded, as the trace is cleared.
    void clear();
    // Follows the menu entries and the combo boxes' lists of the windows open now.
    void followMenus();
    // Asks the dialogs through `presenter` from now on (a replay answering them), nullptr: through
    // the presenter in use when recording started. The answers are recorded all the same.
    void answerWith(forms::detail::DialogPresenter* presenter) { answering_ = presenter; }

    std::optional<QColor> chooseColor(const QColor& initial, QWidget* parent) override;
    std::optional<QFont> chooseFont(const QFont& initial, bool effects, QWidget* parent) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void add(InputStep step);

    forms::detail::DialogPresenter& asked_;
    forms::detail::DialogPresenter* answering_ = nullptr;
    QElapsedTimer clock_;
    std::vector<InputStep> input_;
    std::vector<DialogAnswer> answers_;
    QSet<QObject*> followed_;
    QComboBox* choosing_ = nullptr;  // an open list took a click or a key
};
