// A user's input written one step a line, and the lines performed on a program's windows as the
// real input events of the user's keyboard and mouse. The one vocabulary of the tests, the random
// walks and the inspector's tests:
//   window FORM              acts on the window of the form FORM from then on, made active
//   click NAME               clicks the control whose design name is NAME, where a user aims
//   type TEXT                types TEXT as key presses where the keyboard goes, at the caret
//   append TEXT              types TEXT at the end of the focused control's text
//   paste TEXT               pastes TEXT into the focused control with Ctrl+V
//   erase                    selects the focused box's text and deletes it
//   key KEYS                 presses KEYS where the keyboard goes, as QKeySequence writes them
//                            ("Ctrl+End, ?", "Backspace")
//   tab, backtab, space, enter, escape      presses that key
//   alt LETTER               Alt and the letter, to the focused control: an access key
//   pick NAME ITEM           chooses ITEM of the combo box or list box NAME with the mouse
//   keypick NAME ITEM        chooses ITEM of the combo box NAME with the keyboard
//   menu ENTRY/ENTRY         chooses through the window's menu bar
//   close [FORM]             closes the window (or FORM's) as its close box does
//   colour RRGGBB | colour cancel            answers the next colour dialog so
//   font POINTS [bold] [italic] | font cancel   answers the next font dialog so
// A program's tests add verbs of their own in `verbs`, which come before the shared ones.
#pragma once

#include "scripted_dialogs.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>

namespace forms::testing {

class Script {
  public:
    // Performs a verb's argument; returns what could not be done, or an empty text.
    using Verb = std::function<QString(const QString& argument)>;

    // Acts on `window` until a "window" step; colour and font answers go to `dialogs`.
    explicit Script(QWidget* window = nullptr, ScriptedDialogs* dialogs = nullptr)
        : window_(window), dialogs_(dialogs) {}

    // Performs one line; returns what could not be done, or an empty text.
    QString step(const QString& line);
    // Performs the lines of `lines`, separated by ";" (so a text with a ";" goes through `step`),
    // up to the first that cannot be done; returns what it could not do, naming the line, or an
    // empty text.
    QString run(const QString& lines);

    // Scripts the answer of the next dialog of `kind`, "colour" or "font", as the steps of
    // those verbs do; returns what could not be done, or an empty text.
    QString answer(const QString& kind, const QString& argument);

    QWidget* window() const { return window_; }
    void setWindow(QWidget* window) { window_ = window; }

    std::map<QString, Verb> verbs;

  private:
    QPointer<QWidget> window_;
    ScriptedDialogs* dialogs_;
};

}  // namespace forms::testing
