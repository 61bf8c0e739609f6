// Starting and stopping a program under test, and finding its windows.
#include "programs.h"

#include <QApplication>
#include <QTest>

namespace forms::testing {

QWidget* formWindow(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QLatin1String(name) &&
            w->inherits("forms::detail::FormWindow"))
            return w;
    return nullptr;
}

// The window must already be visible when this is called: only its activation is waited for, not
// its appearance.
QWidget* activeFormWindow(const char* name) {
    QWidget* window = formWindow(name);
    return window && QTest::qWaitForWindowActive(window) ? window : nullptr;
}

void stopProgram(std::unique_ptr<forms::Program>& program) {
    program.reset();
    // Windows closed with deferred deletion go only when events are processed, so the event loop
    // gets a short turn before the next program starts.
    QTest::qWait(1);
}

QStringList visibleForms() {
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->inherits("forms::detail::FormWindow")) names << w->objectName();
    return names;
}

}  // namespace forms::testing
