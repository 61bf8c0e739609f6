// Starting and stopping a program under test, and finding its windows and controls.
#pragma once

#include <forms/program.h>

#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

namespace forms::testing {

// The visible top-level window of the form named `name`, or nullptr.
QWidget* formWindow(const char* name);
// The same window once it is active (and so takes keys), or nullptr.
QWidget* activeFormWindow(const char* name);

// Starts a fresh program at its start form T, as the run time does for the executable, and
// returns the window of the form named `window` once it is active, or nullptr.
template <class T>
QWidget* startProgram(std::unique_ptr<forms::Program>& program, const forms::ProgramInfo& info,
                      const char* window) {
    program = std::make_unique<forms::Program>(info);
    program->start<T>();
    return activeFormWindow(window);
}

// Ends the test's program and lets its closed windows be destroyed.
void stopProgram(std::unique_ptr<forms::Program>& program);
// Whether `program` has ended as its model says (`ended`), with no window left open if so: what
// differs, or an empty text.
QString endedAsModelled(const forms::Program& program, bool ended);
// Names of the forms whose windows are visible, in no particular order.
QStringList visibleForms();

// The control whose design name is `name` in `window`, of widget type W, or nullptr.
template <class W = QWidget>
W* control(QWidget* window, const char* name) {
    return window ? window->findChild<W*>(QString::fromLatin1(name)) : nullptr;
}

}  // namespace forms::testing
