// A fresh greetstyle window for each test case, and the user's actions on it, each written as
// one line: "click Option1", "alt r", "tab", "backtab", "space", "type Ciao", "erase".
#pragma once

#include "forms_test.h"
#include "program.h"
#include "program_fixture.h"

#include <QApplication>
#include <QTest>

class WindowFixture : public forms::testing::ProgramFixture {
    Q_OBJECT

  protected:
    void open() { start<greetstyle::Form1>(greetstyle::programInfo, "Form1"); }
    void close() { stop(); }

    // Performs one action line. "type" goes to the end of whatever has the focus first, so a
    // text box gets the text after what it holds.
    void act(const QString& line) const {
        const QString verb = line.section(u' ', 0, 0);
        const QString arg = line.section(u' ', 1);
        if (verb == u"click")
            click(arg.toLatin1().constData());
        else if (verb == u"alt")
            forms::testing::pressAccessKey(window, arg.at(0).toLatin1());
        else if (verb == u"tab")
            forms::testing::pressKey(Qt::Key_Tab);
        else if (verb == u"backtab")
            forms::testing::pressKey(Qt::Key_Tab, Qt::ShiftModifier);
        else if (verb == u"space")
            forms::testing::pressKey(Qt::Key_Space);
        else if (verb == u"type")
            type(arg);
        else if (verb == u"erase")
            forms::testing::eraseText();
        else
            qFatal("unknown action %s", qPrintable(line));
    }
    void act(const QStringList& lines) const {
        for (const QString& line : lines) act(line);
    }

    // A click where a user aims: the caption of a check box or option, the middle of the rest.
    void click(const char* name) const { forms::testing::click(get(name)); }

    static void type(const QString& text) {
        forms::testing::pressKey(Qt::Key_End);
        forms::testing::pressKey(Qt::Key_End, Qt::ControlModifier);
        if (QWidget* f = QApplication::focusWidget()) forms::testing::typeText(f, text);
    }

    static QString focused() {
        QWidget* f = QApplication::focusWidget();
        return f ? f->objectName() : QString();
    }
};
