// The user's keyboard and mouse, as real input events.
#include "input.h"

#include "captions.h"
#include "programs.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

namespace forms::testing {

namespace {

// The caption must equal the action's whole text, an access key's ampersand included. Hidden
// actions are passed over, so an entry the user can't see counts as missing.
QAction* actionNamed(const QWidget* owner, const QString& caption) {
    for (QAction* a : owner->actions())
        if (a->text() == caption && a->isVisible()) return a;
    return nullptr;
}

// The pointer moved to `at` in `widget` through its window, as the window system reports a
// move: the widget under it sees the move at once, on any display server. A move to where the
// pointer already is reaches no widget.
void movePointer(QWidget* widget, QPoint at) {
    QWindow* window = widget->window()->windowHandle();
    QTest::mouseMove(window, window->mapFromGlobal(widget->mapToGlobal(at)));
}

// `combo`'s drop-down list once it is shown, or nullptr when it is not within two seconds.
QAbstractItemView* shownList(QComboBox* combo) {
    QAbstractItemView* view = combo->view();
    if (!QTest::qWaitFor([&] { return view->isVisible(); }, 2000)) return nullptr;
    // The window system's word that the list is shown is taken while it is, as a user's pause
    // there gives it: Qt's offscreen platform otherwise makes the list the active window when
    // the events come next, after it has closed, and the focus is then in no window.
    QCoreApplication::processEvents();
    return view;
}

}  // namespace

QWidget* keyboardTarget() {
    // An open popup takes the keyboard before the focused control does. The result is null when
    // nothing has the focus, and pressKey then sends nothing.
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    return QApplication::focusWidget();
}

QString focusedControl(QWidget* window) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || (window && !window->isAncestorOf(focus))) return {};
    if (auto* combo = qobject_cast<QComboBox*>(focus->parentWidget());
        combo && combo->lineEdit() == focus)
        return combo->objectName();
    return focus->objectName();
}

void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (QWidget* target = keyboardTarget()) QTest::keyClick(target, key, modifiers);
}

void typeText(QWidget* widget, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character beyond 16 bits is one key press carrying both halves of its pair.
        const qsizetype units =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2
                                                                                             : 1;
        const QString typed = text.mid(i, units);
        // The loop's own step adds the last unit, so a pair moves `i` on by two in all and its low
        // half isn't typed again.
        i += units - 1;
        // ASCII keys send their own key code, as a keyboard does: a space on a button clicks it.
        const char16_t c = typed[0].unicode();
        // Qt's letter keys have the codes of the capitals, so 'a' is sent as 0x41, Qt::Key_A,
        // while the event's text keeps the small letter. A character outside ASCII has no key here
        // and travels in the text alone.
        const auto key = c > 0x20 && c < 0x7F ? static_cast<Qt::Key>(QChar(c).toUpper().unicode())
                         : c == u' '          ? Qt::Key_Space
                                              : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, widget, key, typed, Qt::NoModifier);
    }
}

void typeAtEnd(const QString& text) {
    pressKey(Qt::Key_End);
    QWidget* target = keyboardTarget();
    if (qobject_cast<QPlainTextEdit*>(target)) pressKey(Qt::Key_End, Qt::ControlModifier);
    if (target) typeText(target, text);
}

void paste(QWidget* box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

void paste(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    pressKey(Qt::Key_V, Qt::ControlModifier);
}

void pressKeys(const QKeySequence& keys) {
    for (int i = 0; i < keys.count(); ++i) {
        const QKeyCombination pressed = keys[i];
        pressKey(pressed.key(), pressed.keyboardModifiers());
    }
}

void eraseText() {
    pressKey(Qt::Key_A, Qt::ControlModifier);
    pressKey(Qt::Key_Delete);
}

void pressAccessKey(QWidget* window, char letter) {
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, static_cast<Qt::Key>(Qt::Key_A + (letter - 'a')), Qt::AltModifier);
}

void click(QWidget* control) {
    // A click into a window that is not the active one makes it active first, as the window
    // system does, so that the keys after it go there.
    if (QWidget* window = control->window(); window != QApplication::activeWindow()) {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window, 1000))
            qWarning("%s: its window did not become active", qPrintable(control->objectName()));
    }
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit()) {
        QTest::mouseClick(combo->lineEdit(), Qt::LeftButton);
        return;
    }
    auto* captioned = qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control)
                          ? qobject_cast<QAbstractButton*>(control)
                          : nullptr;
    QTest::mouseClick(control, Qt::LeftButton, {},
                      captioned ? QPoint(captionStart(captioned) + 6, control->height() / 2)
                                : control->rect().center());
}

bool click(QWidget* window, const char* name) {
    QWidget* found = control<QWidget>(window, name);
    if (found) click(found);
    return found;
}

QAbstractItemView* openList(QComboBox* combo) {
    // The pointer goes onto the arrow first, so that its way from there to an item is a move.
    const QPoint arrow(combo->width() - 6, combo->height() / 2);
    movePointer(combo, arrow);
    QTest::mouseClick(combo, Qt::LeftButton, {}, arrow);
    return shownList(combo);
}

bool pick(QWidget* control, const QString& item) {
    if (auto* list = qobject_cast<QListWidget*>(control)) {
        const QList<QListWidgetItem*> found = list->findItems(item, Qt::MatchExactly);
        if (found.isEmpty()) return false;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(found.front()).center());
        return true;
    }
    auto* combo = qobject_cast<QComboBox*>(control);
    QAbstractItemView* view = combo ? openList(combo) : nullptr;
    if (!view) return false;
    const auto row = static_cast<int>(rowsOf(view).indexOf(item));
    if (row < 0) {
        // The list opened is closed again, as the user would.
        pressKey(Qt::Key_Escape);
        return false;
    }
    // The pointer travels from the arrow onto the item before it clicks, as a user's does. The
    // open list ignores a release until the pointer has left the press that opened it or a
    // double click's time has gone by; a wait for that time loses to a loaded machine, where
    // the wait can end before the list's own timer has had its turn.
    const QPoint at = view->visualRect(view->model()->index(row, 0)).center();
    movePointer(view->viewport(), at);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    return QTest::qWaitFor([&] { return !view->isVisible(); }, 2000);
}

bool pickWithKeys(QComboBox* combo, const QString& item) {
    click(combo);
    pressKey(Qt::Key_F4);
    QAbstractItemView* view = shownList(combo);
    if (!view) return false;
    pressKey(Qt::Key_Home);
    for (int i = 0; i < view->model()->rowCount() && view->currentIndex().data().toString() != item;
         ++i)
        pressKey(Qt::Key_Down);
    // Enter takes the item reached, Escape closes the list when there is none.
    const bool found = view->currentIndex().data().toString() == item;
    pressKey(found ? Qt::Key_Return : Qt::Key_Escape);
    if (!found) return false;
    return QTest::qWaitFor([&] { return !view->isVisible(); }, 2000);
}

bool chooseMenu(QWidget* window, const QStringList& path) {
    auto* bar = window ? window->findChild<QMenuBar*>() : nullptr;
    if (!bar || path.isEmpty()) return false;
    QAction* entry = actionNamed(bar, path.front());
    if (!entry) return false;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(entry).center());
    for (qsizetype i = 1; i < path.size(); ++i) {
        QMenu* menu = entry->menu();
        const bool opened = menu && QTest::qWaitFor([&] { return menu->isVisible(); }, 2000);
        // The window system's word that the list is shown is taken before the list is left, as
        // a user's pause there gives it: Qt's offscreen platform otherwise makes the list the
        // active window after it has closed, and the keys that follow reach no window.
        if (opened) QCoreApplication::processEvents();
        entry = opened ? actionNamed(menu, path[i]) : nullptr;
        if (!entry) {
            // The lists opened on the way are closed again, as the user would.
            for (qsizetype open = 0; open < i && QApplication::activePopupWidget(); ++open)
                QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            return false;
        }
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    }
    return true;
}

}  // namespace forms::testing
