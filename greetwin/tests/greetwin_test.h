// What greetwin's tests share: the program started at its launcher, and the greeting window
// reached and driven as a user would.
#pragma once

#include "forms_test.h"
#include "program.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>

namespace greetwin::testing {

using namespace forms::testing;

// Starts a fresh greetwin; its launcher window once it is active, or nullptr.
inline QWidget* startLauncher(std::unique_ptr<forms::Program>& program) {
    return startProgram<greetwin::Form1>(program, greetwin::programInfo, "Form1");
}

// "Visualizza Form" > "Form1" in the launcher; the greeting window once it is active, or nullptr.
inline QWidget* openGreeting(QWidget* launcher) {
    if (!chooseMenu(launcher, {"Visualizza Form", "Form1"})) return nullptr;
    QWidget* window = nullptr;
    if (!QTest::qWaitFor([&] { return (window = formWindow("Form2")) != nullptr; })) return nullptr;
    return QTest::qWaitForWindowActive(window) ? window : nullptr;
}

inline QPlainTextEdit* greetingBox(QWidget* window) {
    return control<QPlainTextEdit>(window, "Text1");
}
inline QLineEdit* nameBox(QWidget* window) { return control<QLineEdit>(window, "Text2"); }
inline QString greeting(QWidget* window) { return greetingBox(window)->toPlainText(); }

// Replaces the name box's text by typing: a click into it, its text erased, then the name.
inline void typeName(QWidget* window, const QString& name) {
    forms::testing::click(nameBox(window));
    eraseText();
    typeText(nameBox(window), name);
}

}  // namespace greetwin::testing
