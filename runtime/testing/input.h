// The user's keyboard and mouse on a program's windows: keys, typing, access keys, clicks and
// menus, each sent as the real input events a user's devices send.
#pragma once

#include <QKeySequence>
#include <QString>
#include <QStringList>
#include <QWidget>

class QAbstractItemView;
class QComboBox;

namespace forms::testing {

// Where the keyboard goes: the focused part of an open drop-down list, or the focused control.
QWidget* keyboardTarget();

// The design name of the control that has the focus (a combo box for its edit field), or an
// empty text when none has it; with `window`, only a control of that window counts.
QString focusedControl(QWidget* window = nullptr);

// One key pressed and released where the keyboard goes.
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Types `text` into `widget` as key presses, one per character; unlike QTest::keyClicks it also
// types characters outside Latin-1, those beyond 16 bits included.
void typeText(QWidget* widget, const QString& text);

// Types `text` at the end of the focused control's text: End (and Ctrl+End in a multi-line box)
// first, then the text as key presses.
void typeAtEnd(const QString& text);

// `text` put on the clipboard and pasted with Ctrl+V where the keyboard goes.
void paste(const QString& text);

// The keys of `keys` pressed one after another where the keyboard goes.
void pressKeys(const QKeySequence& keys);

// Puts `text` on the clipboard and pastes it into `box`, focused first, with Ctrl+V.
void paste(QWidget* box, const QString& text);

// Ctrl+A and Delete where the keyboard goes: the focused box's text selected and deleted.
void eraseText();

// Alt and `letter` (lower case) pressed where the keyboard goes in `window`: its focused control,
// or the window itself. An access key clicks at once, so its handler has run on return.
void pressAccessKey(QWidget* window, char letter);

// A left click where a user aims: on the caption of a check box or option button, in the edit
// field of a combo box that has one, in the middle of anything else; its window made the active
// one first.
void click(QWidget* control);
// The same on the control of `window` whose design name is `name`; false when there is none.
bool click(QWidget* window, const char* name);

// Opens a combo box's drop-down list with a click on its arrow; the list, or nullptr.
QAbstractItemView* openList(QComboBox* combo);
// Chooses `item` of a combo box or list box with the mouse: the combo box's drop-down list opened
// and the item clicked in it, or the list box's row clicked. False when there is no such item.
bool pick(QWidget* control, const QString& item);
// Chooses `item` of a combo box with the keyboard: the box focused with a click, its list opened
// with F4, Home, Down to the item, Enter. False when there is no such item.
bool pickWithKeys(QComboBox* combo, const QString& item);

// Clicks through the menu bar: the entry `path[0]` of the bar, then each entry of the list it
// opens. Returns false, closing the lists it opened, when an entry is missing or not shown.
bool chooseMenu(QWidget* window, const QStringList& path);

}  // namespace forms::testing
