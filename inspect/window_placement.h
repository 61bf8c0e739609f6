// Where the inspector's window goes: beside the program's windows, on their screen, never over
// one of them, and out of the way again when the program opens or moves a window.
#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

// The frame for a window of `size`, at least `minimum`, within `room` beside `windows` (the
// program's window frames, the first the main one): right of them all at the first one's top
// where that lies over none of them; else left of them all; else, of the places beside, above
// or below one of them or at an edge of `room`, the nearest to the first choice that lies over
// none of them; else narrower, right or left of them all where there is more room; else the
// place least over them.
QRect placeBeside(const QSize& size, const QSize& minimum, const QList<QRect>& windows,
                  const QRect& room);
// `usersPlace`, the frame the user moved the inspector to, while it lies on `room` and over none
// of `windows`; else the place beside them (placeBeside). A null rectangle: the user has not
// moved it.
QRect placeKeeping(const QRect& usersPlace, const QSize& size, const QSize& minimum,
                   const QList<QRect>& windows, const QRect& room);

// Keeps `inspector` beside the program's windows: it is placed as it opens and again whenever a
// program's window opens, moves or changes its size, so that it follows the program's windows;
// made narrower where there is no room for it, it gets its own size back once there is. Once the
// user has moved it, it stays where they put it until a program's window lies over it.
class WindowPlacement : public QObject {
  public:
    explicit WindowPlacement(QWidget* inspector);

    // Places the inspector beside the program's windows now, `main` (when given) first among them.
    void place(const QWidget* main = nullptr);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* inspector_;
    const QWidget* main_ = nullptr;  // the program's window it was first placed beside
    QSize size_;                     // its own size, given back when there is room again
    bool narrowed_ = false;          // placed narrower than its own size
    bool pending_ = false;           // a placement waits for the events in hand to be handled
    int corrections_ = 0;            // its own moves placed again since a program's window moved
    std::optional<QPoint> placed_;   // the frame's top-left it was last placed at
    bool usersPlace_ = false;        // moved by the user since: that place is kept
};
