// Helpers that drive real windows with real input events.
#include "forms_test.h"

#include <QAbstractButton>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace forms::testing {

QWidget* formWindow(const char* name) {
    // The window class is matched by its name as text, so this file needs no declaration of it.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QLatin1String(name) &&
            w->inherits("forms::detail::FormWindow"))
            return w;
    return nullptr;
}

// Null both when no such form is visible and when it does not become active within Qt's default
// wait.
QWidget* activeFormWindow(const char* name) {
    QWidget* window = formWindow(name);
    return window && QTest::qWaitForWindowActive(window) ? window : nullptr;
}

void stopProgram(std::unique_ptr<forms::Program>& program) {
    program.reset();
    // Gives the event loop a turn, so that what the program left posted as it ended is handled
    // before the test goes on.
    QTest::qWait(1);
}

QStringList visibleForms() {
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->inherits("forms::detail::FormWindow")) names << w->objectName();
    return names;
}

namespace {

QAction* actionNamed(const QWidget* owner, const QString& caption) {
    for (QAction* a : owner->actions())
        if (a->text() == caption && a->isVisible()) return a;
    return nullptr;
}

}  // namespace

void typeText(QWidget* widget, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character beyond 16 bits is one key press carrying both halves of its pair.
        const qsizetype units =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2
                                                                                             : 1;
        const QString typed = text.mid(i, units);
        // The loop adds the last step itself: a pair at index 3 moves i to 4 here, and the next
        // round starts at 5.
        i += units - 1;
        // ASCII keys send their own key code, as a keyboard does: a space on a button clicks it.
        const char16_t c = typed[0].unicode();
        // Qt's letter keys have the codes of the capitals: "a" (0x61) is sent as key 0x41, while
        // its text stays "a". Other characters travel by their text alone.
        const auto key = c > 0x20 && c < 0x7F ? static_cast<Qt::Key>(QChar(c).toUpper().unicode())
                         : c == u' '          ? Qt::Key_Space
                                              : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, widget, key, typed, Qt::NoModifier);
    }
}

bool chooseMenu(QWidget* window, const QStringList& path) {
    auto* bar = window ? window->findChild<QMenuBar*>() : nullptr;
    if (!bar || path.isEmpty()) return false;
    QAction* entry = actionNamed(bar, path.front());
    if (!entry) return false;
    // The first caption is clicked on the bar and each later one in the menu that the click before
    // it opened: for "File", "Exit", File on the bar, then Exit in its menu. Captions are compared
    // as stored, ampersands included, and hidden entries do not count.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(entry).center());
    for (qsizetype i = 1; i < path.size(); ++i) {
        QMenu* menu = entry->menu();
        if (!menu || !QTest::qWaitFor([&] { return menu->isVisible(); }, 2000)) return false;
        entry = actionNamed(menu, path[i]);
        if (!entry) return false;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    }
    return true;
}

// The action is expected to block in the modal window's own event loop, and the timer, started
// beforehand, fires inside that loop. So `answer` has to get the window closed, or the action does
// not return. False means that no modal window was seen while the action ran.
bool whileModal(const std::function<void()>& action,
                const std::function<void(QWidget* modal)>& answer) {
    bool opened = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || opened) return;
        // Set, and the timer stopped, before answering: the answer may run events itself, and must
        // not be called a second time from there.
        opened = true;
        poll.stop();
        answer(modal);
    });
    poll.start();
    action();
    poll.stop();
    return opened;
}

QString errorMessageOf(const std::function<void()>& action) {
    QString text;
    whileModal(action, [&](QWidget* modal) {
        // Only a message box is read and closed, and it must have an OK button. Title and text are
        // joined as "title|text"; the result stays empty if no box came up.
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            text = box->windowTitle() + QLatin1Char('|') + box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    return text;
}

QImage picture(QWidget* window) { return window->grab().toImage(); }

// Takes the pixel at (2, 2) as the background, so it must lie inside any border and clear of text,
// and returns the colour farthest from it by the sum of the channel differences. On white, black
// text scores 765 and a smoothed edge of grey 128 only 381, so black wins.
QColor textColour(QWidget* widget) {
    const QImage image = widget->grab().toImage();
    const QColor background = image.pixelColor(2, 2);
    QColor best = background;
    // Below any real distance, so the first pixel is taken and a widget of one colour gives its
    // background.
    int bestDistance = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int d = std::abs(c.red() - background.red()) +
                          std::abs(c.green() - background.green()) +
                          std::abs(c.blue() - background.blue());
            if (d > bestDistance) {
                bestDistance = d;
                best = c;
            }
        }
    return best;
}

}  // namespace forms::testing
