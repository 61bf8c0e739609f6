// A control's font writes shown as one font change: when the handler that made them ends, or
// before the control is next polished, shown or painted.
#pragma once

#include "form/peer.h"

#include <QObject>

namespace forms::detail {

// Each font change loads a font engine and lays the control's text out again, and a handler
// writes bold, italic, underline and size one after the other. Lives as a child of the
// control's widget.
class PendingFont : public QObject {
    Q_OBJECT
  public:
    // Changes one part of the control's own font copy; the widget follows with the handler's
    // other writes.
    template <class Change>
    static void change(ControlPeer& peer, Change edit) {
        edit(peer.font);
        of(peer)->schedule();
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override;

  private:
    explicit PendingFont(const ControlPeer& peer);
    static PendingFont* of(const ControlPeer& peer);
    void schedule();
    void apply();
    void watch(bool on);

    const ControlPeer& peer_;
    bool pending_ = false;
};

}  // namespace forms::detail
