// What the inspector's tests share: one of the programs started as `inspect` starts it, with the
// inspector's window beside it, and short scripts of real input on the program's windows.
#pragma once

#include "controls_panel.h"
#include "inspected_programs.h"
#include "inspector_window.h"
#include "scripted_dialogs.h"
#include "tracer.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// A script for greetwin under the inspector: its greeting window opened from the launcher's
// menu, the name "Mario" typed into it.
inline const QString greetingScript =
    QStringLiteral("menu Visualizza Form/Form1; window Form2; type Text2 Mario");

class Inspected {
  public:
    // Starts `program` under the inspector; the start form's window is `window` from then on.
    Inspected(const char* program, const char* window);
    Inspected(const InspectedProgram& program, const char* window);
    ~Inspected();
    Inspected(const Inspected&) = delete;
    Inspected& operator=(const Inspected&) = delete;

    forms::Program& program() const { return *program_; }
    InspectorWindow& inspector() const { return *inspector_; }
    // The colour and font dialogs' scripted answers, for a test that drives the windows itself.
    forms::testing::ScriptedDialogs& dialogs() { return dialogs_; }
    // The window the script acts on.
    QWidget* window() const { return window_; }

    // Runs a script of real input, one step a line:
    //   type CONTROL TEXT     types TEXT into the control
    //   keys CONTROL KEYS     presses KEYS on the control, as QKeySequence writes them
    //                         ("Ctrl+End, ?")
    //   click CONTROL         clicks the control with the mouse
    //   alt LETTER            presses Alt and the letter on the window
    //   menu ENTRY/ENTRY      chooses through the window's menu bar
    //   window FORM           acts on the form's window from then on
    //   close                 closes the window as its close box does
    //   colour ok RRGGBB | colour cancel, font ok POINTS [bold] [italic] | font cancel
    //                         how the next colour or font dialog is answered (unanswered:
    //                         Cancel)
    // Returns false, naming the step, when one cannot be done.
    bool run(const QString& script);

    // Opens the Controls page with its access key and clicks the line of the control or menu
    // entry `control` of `form` (the form's own line for an empty name) in the tree.
    bool select(const QString& form, const QString& control) const;
    // The rows of the inspector's table `name` ("designValues", "currentValues") as
    // "name: value".
    QStringList rows(const char* name) const;
    // Changes the current value of `property` in the Controls page as a learner does: its cell,
    // F2, the new text typed (pasted with Ctrl+V, `pasted` true), Enter.
    bool edit(const QString& property, const QString& text, bool pasted = false) const;

    // Clicks the last line of the trace that reads `line` (its indent left out), opening the
    // lines it is nested in first; false where there is none.
    bool chooseInTrace(const QString& line) const;

    // The trace as the inspector copies it, one line each.
    QStringList trace() const;
    void clearTrace() const;

  private:
    bool step(const QString& line);

    forms::testing::ScriptedDialogs dialogs_;
    std::unique_ptr<InspectorWindow> inspector_;
    std::unique_ptr<forms::Program> program_;
    QWidget* window_ = nullptr;
};
