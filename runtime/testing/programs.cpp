// Starting and stopping a program under test, and finding its windows.
#include "programs.h"

#include <forms/qt/form_windows.h>

#include <QApplication>
#include <QTest>

namespace forms::testing {

// Finds the open windows of the programs under test among the application's top-level widgets, and
// ends a program between test cases. A form counts only while its window is visible and
// isFormWindow accepts it, so a closed one that still exists is not found.
QWidget* formWindow(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QLatin1String(name) &&
            forms::detail::isFormWindow(w))
            return w;
    return nullptr;
}

QWidget* activeFormWindow(const char* name) {
    QWidget* window = formWindow(name);
    return window && QTest::qWaitForWindowActive(window) ? window : nullptr;
}

void stopProgram(std::unique_ptr<forms::Program>& program) {
    program.reset();
    // Runs the event loop, which deferred deletions need, before the next program's windows are
    // looked up by name.
    QTest::qWait(1);
}

QString endedAsModelled(const forms::Program& program, bool ended) {
    if (program.ended() != ended)
        return QStringLiteral("ended: %1, model %2").arg(program.ended()).arg(ended);
    return ended && !visibleForms().isEmpty() ? QStringLiteral("a window is still open")
                                              : QString();
}

QStringList visibleForms() {
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && forms::detail::isFormWindow(w)) names << w->objectName();
    return names;
}

}  // namespace forms::testing
