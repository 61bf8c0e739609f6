// A fresh greetstyle window for each test case, and the user's actions on it, each written as
// one line: "click Option1", "alt r", "tab", "backtab", "space", "type Ciao", "erase".
#pragma once

#include "form1.h"
#include "forms_test.h"

#include <QAbstractButton>
#include <QTest>
#include <algorithm>
#include <memory>

class WindowFixture : public QObject {
    Q_OBJECT

  protected:
    std::unique_ptr<forms::Program> program;
    QWidget* window = nullptr;

    void open() {
        window = forms::testing::startProgram<greetstyle::Form1>(program, {.title = u"greetstyle"},
                                                                 "Form1");
        QVERIFY(window);
    }
    void close() {
        forms::testing::stopProgram(program);
        window = nullptr;
    }

    template <class W = QWidget>
    W* get(const char* name) const {
        W* w = forms::testing::control<W>(window, name);
        if (!w) qFatal("no control %s", name);
        return w;
    }

    // Performs one action line. "type" goes to the end of whatever has the focus first, so a
    // text box gets the text after what it holds.
    void act(const QString& line) const {
        const QString verb = line.section(u' ', 0, 0);
        const QString arg = line.section(u' ', 1);
        if (verb == u"click")
            click(arg.toLatin1().constData());
        else if (verb == u"alt")
            accessKey(arg.at(0).toLatin1());
        else if (verb == u"tab")
            press(Qt::Key_Tab);
        else if (verb == u"backtab")
            press(Qt::Key_Tab, Qt::ShiftModifier);
        else if (verb == u"space")
            press(Qt::Key_Space);
        else if (verb == u"type")
            type(arg);
        else if (verb == u"erase")
            erase();
        else
            qFatal("unknown action %s", qPrintable(line));
    }
    void act(const QStringList& lines) const {
        for (const QString& line : lines) act(line);
    }

    // A mouse click where a user aims: the caption of a check box or option, the middle of
    // anything else.
    void click(const char* name) const {
        QWidget* w = get(name);
        const bool captioned = w->inherits("QCheckBox") || w->inherits("QRadioButton");
        QTest::mouseClick(w, Qt::LeftButton, {},
                          captioned ? QPoint(20, w->height() / 2) : w->rect().center());
    }

    // Alt+letter, then the wait for the click that Qt animates after an access key.
    void accessKey(char letter) const {
        QTest::keyClick(window, static_cast<Qt::Key>(Qt::Key_A + (letter - 'a')), Qt::AltModifier);
        QTRY_VERIFY(!anyButtonDown());
    }

    // A key as the keyboard sends it: to the control that has the focus.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        if (QWidget* f = QApplication::focusWidget()) QTest::keyClick(f, key, modifiers);
    }

    static void type(const QString& text) {
        press(Qt::Key_End);
        press(Qt::Key_End, Qt::ControlModifier);
        if (QWidget* f = QApplication::focusWidget()) forms::testing::typeText(f, text);
    }

    // Selects all of the focused box's text and deletes it.
    static void erase() {
        press(Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_Backspace);
    }

    static QString focused() {
        QWidget* f = QApplication::focusWidget();
        return f ? f->objectName() : QString();
    }

  private:
    bool anyButtonDown() const {
        const auto buttons = window->findChildren<QAbstractButton*>();
        return std::any_of(buttons.begin(), buttons.end(),
                           [](const QAbstractButton* b) { return b->isDown(); });
    }
};
