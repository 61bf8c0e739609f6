// The base of a test class that runs a fresh program for each test case, reaches its window's
// controls by design name and acts on them in the script's vocabulary (script.h).
#pragma once

#include "programs.h"
#include "script.h"

#include <QObject>
#include <QStringList>
#include <QTest>
#include <memory>

namespace forms::testing {

class ProgramFixture : public QObject {
  protected:
    std::unique_ptr<forms::Program> program;
    QWidget* window = nullptr;
    // Acts on the window opened last.
    Script script;

    // Starts a fresh program at its start form T and waits until the window of the form named
    // `name` is active; fails the test case when it does not open.
    template <class T>
    void start(const forms::ProgramInfo& info, const char* name) {
        window = startProgram<T>(program, info, name);
        script.setWindow(window);
        QVERIFY2(window, name);
    }
    void stop() {
        stopProgram(program);
        window = nullptr;
    }

    // The window's control named `name`, of widget type W; a missing one ends the test binary,
    // since every check after it would fail for that alone.
    template <class W = QWidget>
    W* get(const char* name) const {
        W* w = control<W>(window, name);
        if (!w) qFatal("no control %s", name);
        return w;
    }

    // Performs the steps in order, each a line of the script or several separated by ";"; a
    // step that cannot be done fails the test case and ends the steps. Returns whether all were
    // done.
    bool act(const QStringList& steps) {
        for (const QString& line : steps) {
            if (const QString failed = script.run(line); !failed.isEmpty()) {
                QTest::qFail(qPrintable(failed), __FILE__, __LINE__);
                return false;
            }
        }
        return true;
    }
    bool act(const QString& line) { return act(QStringList{line}); }
};

}  // namespace forms::testing
