// What greetwin's tests share: a program started at the launcher, and the greeting window
// reached and driven as a user would.
#pragma once

#include "form1.h"
#include "forms_test.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>

namespace greetwin::testing {

using namespace forms::testing;

// The program, started at its launcher window.
struct Started {
    std::unique_ptr<forms::Program> program;
    QWidget* launcher = nullptr;

    bool start() {
        launcher = startProgram<greetwin::Form1>(program, {.title = u"greetwin"}, "Form1");
        return launcher != nullptr;
    }
};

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

// Replaces the name box's text by typing: a click into it, Ctrl+A, then the name (or Delete).
inline void typeName(QWidget* window, const QString& name) {
    QLineEdit* box = nameBox(window);
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (name.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClicks(box, name);
}

inline void click(QWidget* window, const char* button) {
    QTest::mouseClick(control<QAbstractButton>(window, button), Qt::LeftButton);
}

}  // namespace greetwin::testing
