// Helpers for tests and tools that drive the programs' real windows as a user would.
#pragma once

#include <forms/program.h>

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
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
// Names of the forms whose windows are visible, in no particular order.
QStringList visibleForms();

// The control named `name` in `window`, of widget type W; fails the test when missing.
template <class W>
W* control(QWidget* window, const char* name) {
    return window ? window->findChild<W*>(QString::fromLatin1(name)) : nullptr;
}

// Types `text` into `widget` as key presses, one per character; unlike QTest::keyClicks it
// also types characters outside Latin-1, those beyond 16 bits included.
void typeText(QWidget* widget, const QString& text);

// Clicks through the menu bar: the entry `path[0]` of the bar, then each entry of the list it
// opens. Returns false when an entry is missing or not shown.
bool chooseMenu(QWidget* window, const QStringList& path);

// Runs `action`, which is expected to open a modal dialog or message box, and hands the box
// that opened to `answer` while it is up. Returns false when none opened.
bool whileModal(const std::function<void()>& action,
                const std::function<void(QWidget* modal)>& answer);

// The text of the run-time error message that `action` raises (pressing its OK), or a null
// string when none was shown.
QString errorMessageOf(const std::function<void()>& action);

// The window as the user sees it (client area and menu bar), at the screen's pixel ratio.
QImage picture(QWidget* window);

// The colour at the middle of the drawn text of `widget`: the darkest-to-background pixel.
QColor textColour(QWidget* widget);

}  // namespace forms::testing
