// What the inspector's tests share: one of the programs started as `inspect` starts it, with the
// inspector's window beside it, and short scripts of real input on the program's windows.
#pragma once

#include "controls_panel.h"
#include "inspected_programs.h"
#include "inspector_window.h"
#include "script.h"
#include "scripted_dialogs.h"
#include "tracer.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// A script for greetwin under the inspector: its greeting window opened from the launcher's
// menu, the name "Mario" typed into it.
inline const QString greetingScript =
    QStringLiteral("menu Visualizza Form/Form1; window Form2; click Text2; type Mario");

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
    QWidget* window() const { return script_.window(); }

    // Runs the steps of `script` (script.h), separated by ";", on the start form's window until
    // a "window" step; the colour and font dialogs answered as its steps say (unanswered:
    // Cancel). Returns false, naming the step, when one cannot be done.
    bool run(const QString& script);

    // Opens the Controls page with its access key and clicks the line of the control or menu
    // entry `control` of `form` (the form's own line for an empty name) in the tree.
    bool select(const QString& form, const QString& control) const;
    // The rows of the inspector's table `name` ("designValues", "currentValues") as
    // "name: value".
    QStringList rows(const char* name) const;
    // Opens the editor of the current value `property` in the Controls page as a learner does:
    // its cell clicked, F2. The editor, or nullptr.
    QWidget* openEditor(const QString& property) const;
    // Changes the current value of `property` in the Controls page as a learner does: its
    // editor opened, the new text typed (pasted with Ctrl+V, `pasted` true), Enter.
    bool edit(const QString& property, const QString& text, bool pasted = false) const;

    // Clicks the last line of the trace that reads `line` (its indent left out), opening the
    // lines it is nested in first; false where there is none.
    bool chooseInTrace(const QString& line) const;

    // The trace as the inspector copies it, one line each.
    QStringList trace() const;
    void clearTrace() const;

  private:
    forms::testing::ScriptedDialogs dialogs_;
    forms::testing::Script script_{nullptr, &dialogs_};
    std::unique_ptr<InspectorWindow> inspector_;
    std::unique_ptr<forms::Program> program_;
};
