// A control's colours shown anew after the desktop's palette changed, once per new palette.
#include "controls/desktop_palette_follower.h"

#include "palette.h"

#include <QApplication>
#include <QEvent>

namespace forms::detail {

namespace {

// Shows its control's colours anew after the desktop's palette changed: queued, so that every
// widget of the window has taken the new palette first.
class DesktopPaletteFollower : public QObject {
  public:
    explicit DesktopPaletteFollower(ControlPeer& peer) : QObject(peer.widget), peer_(peer) {
        peer.widget->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // A child widget is told of the desktop's new palette as a change of its own, as is
        // every write of its colours: only a palette of the desktop's not seen before counts.
        if (event->type() != QEvent::ApplicationPaletteChange &&
            event->type() != QEvent::PaletteChange)
            return false;
        const qint64 desktop = QApplication::palette().cacheKey();
        if (desktop == seen_) return false;
        seen_ = desktop;
        QMetaObject::invokeMethod(
            this,
            [this] {
                showForeground(peer_.widget, peer_.colors, peer_.foreColor, peer_.backGiven());
            },
            Qt::QueuedConnection);
        return false;
    }

  private:
    ControlPeer& peer_;
    qint64 seen_ = QApplication::palette().cacheKey();
};

}  // namespace

void followDesktopPalette(ControlPeer& peer) { new DesktopPaletteFollower(peer); }

}  // namespace forms::detail
