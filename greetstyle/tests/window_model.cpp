// The reference model's rules, one per kind of action, taken from the window's design.
#include "window_model.h"

#include <QHash>

namespace {

// Positions in these two lists are the model's values: "Option3" is stored as option 2, which also
// picks the third colour in textColour, and "Check2" is checked[0]. Reordering either list changes
// what the stored numbers mean.
const QStringList options{"Option1", "Option2", "Option3", "Option4"};
const QStringList checks{"Check2", "Check3", "Check4"};

// A letter without an entry looks up as an empty name, which apply takes as a key that does
// nothing.
const QHash<QChar, QString>& accessKeys() {
    static const QHash<QChar, QString> keys{
        {u'i', "Command1"}, {u'c', "Command3"}, {u'e', "Command2"}, {u'r', "Option1"},
        {u'v', "Option2"},  {u'b', "Option3"},  {u'n', "Option4"},  {u'o', "Check2"},
        {u'g', "Check3"},   {u's', "Check4"}};
    return keys;
}

// The places Tab stops at, in tab index order; the options are one stop, entered once.
const QStringList stops{"options", "Command2", "Command3", "Text1",   "Check2",
                        "Check3",  "Check4",   "Text2",    "Command1"};

}  // namespace

const QStringList& WindowModel::controls() {
    static const QStringList all{"Command1", "Text2",    "Frame2",   "Check4", "Check3",  "Check2",
                                 "Text1",    "Command3", "Command2", "Frame1", "Option4", "Option3",
                                 "Option2",  "Option1",  "Image1",   "Label1"};
    return all;
}

// Frames, image and label stay in controls(), so a random click may hit them; apply then leaves
// the focus where it was.
bool WindowModel::takesFocus(const QString& control) {
    return !(control.startsWith(u"Frame") || control == u"Image1" || control == u"Label1");
}

// The "options" entry of the tab stops also counts as enabled here, so the search in tab() finds a
// stop even before a colour is chosen.
bool WindowModel::enabled(const QString& control) const {
    if (control == u"Text1" || control == u"Command1" || control == u"Command3")
        return colourChosen();
    return true;
}

QColor WindowModel::textColour(const QColor& noColour) const {
    static const QColor written[] = {QColor(0xFF, 0, 0), QColor(0, 0xFF, 0), QColor(0, 0, 0xFF),
                                     QColor(0, 0, 0)};
    return colourChosen() ? written[option] : noColour;
}

// Does not check whether the control is enabled; apply does that for clicks and access keys before
// calling.
void WindowModel::press(const QString& control) {
    if (const qsizetype i = options.indexOf(control); i >= 0)
        option = static_cast<int>(i);
    else if (const qsizetype j = checks.indexOf(control); j >= 0)
        checked[j] = !checked[j];
    else if (control == u"Command1")
        greeting = "Ciao " + name + greeting;
    else if (control == u"Command3")
        greeting.clear();
    else if (control == u"Command2")
        ended = true;
}

void WindowModel::tab(int direction) {
    const qsizetype n = stops.size();
    qsizetype at = options.contains(focus) ? 0 : stops.indexOf(focus);
    // Adding n keeps the index from going negative: back from stop 0 of 9 gives 8, "Command1", and
    // without a colour the loop moves on to 7, "Text2".
    do at = (at + direction + n) % n;
    while (!enabled(stops[at]));
    // Entering the options lands on the chosen one, or on "Option1" while none is chosen.
    focus = stops[at] == u"options" ? options[colourChosen() ? option : 0] : stops[at];
}

void WindowModel::apply(const QString& action) {
    if (ended) return;
    const QString verb = action.section(u' ', 0, 0);
    // Takes everything after the first blank, so further blanks in typed text survive.
    const QString arg = action.section(u' ', 1);
    if (verb == u"click") {
        if (!takesFocus(arg) || !enabled(arg)) return;
        focus = arg;
        if (!isTextBox(arg)) press(arg);
    } else if (verb == u"alt") {
        const QString control = accessKeys().value(arg.at(0));
        if (control.isEmpty() || !enabled(control)) return;
        // Qt moves the focus to a check box or option on its access key, never to a button.
        if (!control.startsWith(u"Command")) focus = control;
        press(control);
    } else if (verb == u"tab" || verb == u"backtab") {
        tab(verb == u"tab" ? 1 : -1);
    } else if (verb == u"space" || verb == u"append") {
        // Typed text goes to the end of the focused box; a space on a button clicks it.
        const QString typed = verb == u"space" ? QStringLiteral(" ") : arg;
        if (focus == u"Text1") {
            greeting += typed;
        } else if (focus == u"Text2") {
            name += typed;
        } else {
            // Outside the text boxes only blanks count, one press each: "a b c" on a check box
            // toggles it twice. The test of ended stops the run once "Command2" has been pressed.
            for (const QChar c : typed)
                if (c == u' ' && !ended) press(focus);
        }
    } else if (verb == u"erase") {
        if (focus == u"Text1")
            greeting.clear();
        else if (focus == u"Text2")
            name.clear();
    }
}
