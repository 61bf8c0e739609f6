// A fresh greetstyle window for each test case, acted on in the shared script's steps:
// "click Option1", "alt r", "tab", "backtab", "space", "append Ciao", "erase".
#pragma once

#include "forms_test.h"
#include "program.h"
#include "program_fixture.h"

class WindowFixture : public forms::testing::ProgramFixture {
    Q_OBJECT

  protected:
    void open() { start<greetstyle::Form1>(greetstyle::programInfo, "Form1"); }
    void close() { stop(); }

    // A click where a user aims: the caption of a check box or option, the middle of the rest.
    void click(const char* name) const { forms::testing::click(get(name)); }

    static QString focused() { return forms::testing::focusedControl(); }
};
