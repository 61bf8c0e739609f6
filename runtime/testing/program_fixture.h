// The base of a test class that runs a fresh program for each test case and reaches its window's
// controls by name.
#pragma once

#include "programs.h"

#include <QObject>
#include <QTest>
#include <memory>

namespace forms::testing {

class ProgramFixture : public QObject {
  protected:
    std::unique_ptr<forms::Program> program;
    QWidget* window = nullptr;

    // Starts a fresh program at its start form T and waits until the window of the form named
    // `name` is active; fails the test case when it does not open.
    template <class T>
    void start(const forms::ProgramInfo& info, const char* name) {
        window = startProgram<T>(program, info, name);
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
};

}  // namespace forms::testing
