// The reference model's rules, one per kind of action, taken from the two windows' design.
#include "greetwin_model.h"

#include <QHash>

namespace {

// The greeting window's Tab stops, in tab index order.
const QStringList stops{"cmdEsci", "cmdCancella", "Text1", "Text2", "cmdVisualizza"};

}  // namespace

const QStringList& GreetwinModel::buttons() {
    static const QStringList all{"cmdVisualizza", "cmdCancella", "cmdEsci"};
    return all;
}

void GreetwinModel::open() {
    const bool keepLauncher = launcher;
    *this = {};
    launcher = keepLauncher;
    greeting = true;
    focus = stops.front();
}

void GreetwinModel::closeGreeting() {
    greeting = false;
    ended = !launcher;
}

void GreetwinModel::press(const QString& button) {
    handlers << "Form2: " + button + "_Click";
    if (button == u"cmdVisualizza") {
        text = "Ciao " + name + text;
        look = {choices.colour, choices.bold, choices.italic, choices.size};
    } else if (button == u"cmdCancella") {
        text.clear();
    } else if (button == u"cmdEsci") {
        closeGreeting();
    }
}

void GreetwinModel::apply(const QString& action) {
    handlers.clear();
    textBefore = text;
    if (ended) return;
    const QString verb = action.section(u' ', 0, 0);
    const QString arg = action.section(u' ', 1);
    if (verb == u"launcher") {
        // The launcher's menu entries, when its window is open and the greeting window is not.
        if (!launcher || greeting) return;
        if (arg == u"Form1")
            open();
        else
            ended = true;
        handlers << "Form1: mnu" + arg + "_Click";
        return;
    }
    if (verb == u"close") {
        if (arg == u"Form1" && launcher) {
            launcher = false;
            ended = !greeting;
        } else if (arg == u"Form2" && greeting) {
            closeGreeting();
        }
        return;
    }
    if (!greeting) return;
    if (verb == u"click") {
        if (arg == u"Image1" || arg == u"Label1") return;  // neither takes the focus
        focus = arg;
        if (!isTextBox(arg)) press(arg);
    } else if (verb == u"alt") {
        // Qt leaves the focus where it is when an access key clicks a button.
        static const QHash<QChar, QString> keys{
            {u'v', "cmdVisualizza"}, {u'c', "cmdCancella"}, {u'e', "cmdEsci"}};
        if (const QString button = keys.value(arg.at(0)); !button.isEmpty()) press(button);
    } else if (verb == u"tab" || verb == u"backtab") {
        const qsizetype n = stops.size();
        focus = stops[(stops.indexOf(focus) + (verb == u"tab" ? 1 : n - 1)) % n];
    } else if (verb == u"space" || verb == u"append") {
        // Typed text goes to the end of the focused box; a space on a button clicks it.
        const QString typed = verb == u"space" ? QStringLiteral(" ") : arg;
        if (focus == u"Text1")
            text += typed;
        else if (focus == u"Text2")
            name += typed;
        else
            for (const QChar c : typed)
                if (c == u' ' && greeting) press(focus);
    } else if (verb == u"erase") {
        if (focus == u"Text1")
            text.clear();
        else if (focus == u"Text2")
            name.clear();
    } else if (verb == u"colour") {
        handlers << QStringLiteral("Form2: mnuColore_Click");
        if (arg != u"cancel") choices.colour = QColor(u'#' + arg);
    } else if (verb == u"font") {
        handlers << QStringLiteral("Form2: mnuCarattere_Click");
        // The chosen face is never the greeting's, and no underline can be chosen.
        const QStringList words = arg.split(u' ');
        if (words.front() != u"cancel")
            choices = {choices.colour, words.contains(u"bold"), words.contains(u"italic"),
                       words.front().toInt()};
    }
}
