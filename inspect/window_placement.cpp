// Where the inspector's window goes, and its moves as the program's windows open and move.
#include "window_placement.h"

#include <forms/qt/form_windows.h>

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

namespace {

constexpr int gap = 12;
// The inspector's own moves placed again at most this many times after a program's window
// moved: the window manager may place its frame otherwise than asked while it learns the
// frame's size.
constexpr int mostCorrections = 3;

// The part of `rect` over the windows, in pixels.
qint64 overlap(const QRect& rect, const QList<QRect>& windows) {
    qint64 area = 0;
    for (const QRect& w : windows) {
        const QRect both = rect & w;
        area += qint64(both.width()) * both.height();
    }
    return area;
}

// `rect` moved into `room` where it fits, to its top-left corner where it does not.
QRect within(QRect rect, const QRect& room) {
    rect.moveRight(std::min(rect.right(), room.right()));
    rect.moveBottom(std::min(rect.bottom(), room.bottom()));
    rect.moveLeft(std::max(rect.left(), room.left()));
    rect.moveTop(std::max(rect.top(), room.top()));
    return rect;
}

// The program's windows that are open: the forms' windows, not their dialogs or lists.
QList<QWidget*> programWindows(const QWidget* inspector) {
    QList<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != inspector && w->isVisible() && forms::detail::isFormWindow(w)) windows << w;
    return windows;
}

}  // namespace

QRect placeBeside(const QSize& size, const QSize& minimum, const QList<QRect>& windows,
                  const QRect& room) {
    if (windows.isEmpty()) return within(QRect(room.topLeft(), size), room);
    QRect all;
    for (const QRect& w : windows) all |= w;
    const int top = windows.front().top();
    // The first choices, then every place beside, above or below a window or at an edge.
    QList<QRect> places{QRect(QPoint(all.right() + 1 + gap, top), size),
                        QRect(QPoint(all.left() - gap - size.width(), top), size)};
    QList<int> xs{room.left(), room.right() + 1 - size.width()};
    QList<int> ys{room.top(), room.bottom() + 1 - size.height()};
    for (const QRect& w : windows) {
        xs << w.right() + 1 + gap << w.left() - gap - size.width() << w.left();
        ys << w.top() << w.bottom() + 1 + gap << w.top() - gap - size.height();
    }
    QList<QRect> others;
    for (const int x : xs)
        for (const int y : ys) others << QRect(QPoint(x, y), size);
    const QPoint first = within(places.front(), room).topLeft();
    auto distance = [&](const QRect& r) {
        return (within(r, room).topLeft() - first).manhattanLength();
    };
    std::stable_sort(others.begin(), others.end(),
                     [&](const QRect& a, const QRect& b) { return distance(a) < distance(b); });
    places << others;
    for (const QRect& p : places)
        if (const QRect r = within(p, room); overlap(r, windows) == 0) return r;
    // Narrower, in the wider of the two strips beside them all.
    const int right = room.right() - all.right() - gap, left = all.left() - gap - room.left();
    const int width = std::min(size.width(), std::max(right, left));
    if (width >= minimum.width()) {
        const QSize narrower(width, size.height());
        const int x = right >= left ? all.right() + 1 + gap : all.left() - gap - width;
        return within(QRect(QPoint(x, top), narrower), room);
    }
    QRect best;
    qint64 least = -1;
    for (const QRect& p : places) {
        const QRect r = within(p, room);
        if (const qint64 over = overlap(r, windows); least < 0 || over < least) {
            least = over;
            best = r;
        }
    }
    return best;
}

QRect placeKeeping(const QRect& usersPlace, const QSize& size, const QSize& minimum,
                   const QList<QRect>& windows, const QRect& room) {
    if (!usersPlace.isNull() && room.contains(usersPlace) && overlap(usersPlace, windows) == 0)
        return usersPlace;
    return placeBeside(size, minimum, windows, room);
}

WindowPlacement::WindowPlacement(QWidget* inspector) : QObject(inspector), inspector_(inspector) {
    qApp->installEventFilter(this);
}

void WindowPlacement::place(const QWidget* main) {
    pending_ = false;
    if (main) main_ = main;
    QList<QWidget*> windows = programWindows(inspector_);
    if (const qsizetype at = windows.indexOf(main_); at > 0) windows.move(at, 0);
    if (windows.isEmpty() || !windows.front()->screen()) return;
    QList<QRect> frames;
    for (const QWidget* w : windows) frames << w->frameGeometry();
    const QRect room = windows.front()->screen()->availableGeometry();
    const QSize own = narrowed_ ? size_ : inspector_->size();
    const QRect now = inspector_->frameGeometry();
    // The frame's size as placed, and the window's own size within it.
    const QSize margins = now.size() - inspector_->size();
    const QRect frame = placeKeeping(usersPlace_ ? now : QRect(), own + margins,
                                     inspector_->minimumSizeHint() + margins, frames, room);
    usersPlace_ = usersPlace_ && frame == now;
    narrowed_ = frame.size() != own + margins;
    size_ = own;
    placed_ = frame.topLeft();
    if (frame.size() != now.size()) inspector_->resize(frame.size() - margins);
    if (frame.topLeft() != now.topLeft()) inspector_->move(frame.topLeft());
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize) return false;
    if (watched == inspector_) {
        if (type == QEvent::Move && placed_) {
            // Moved further from where it was placed than the window manager moves a frame it
            // is learning the size of (its margins): by the user, who keeps that place.
            const QRect frame = inspector_->frameGeometry();
            const QSize margins = frame.size() - inspector_->size() + QSize(1, 1);
            const QPoint by = frame.topLeft() - *placed_;
            if (std::abs(by.x()) > margins.width() || std::abs(by.y()) > margins.height()) {
                usersPlace_ = true;
                return false;
            }
        }
        if (corrections_ >= mostCorrections) return false;
        ++corrections_;
    } else if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow() &&
               forms::detail::isFormWindow(static_cast<QWidget*>(watched))) {
        corrections_ = 0;
    } else {
        return false;
    }
    // Once the events in hand are handled: the window system moves a window that opens just
    // after it is shown.
    if (!pending_) {
        pending_ = true;
        QTimer::singleShot(0, this, [this] { place(); });
    }
    return false;
}
