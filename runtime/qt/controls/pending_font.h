// A control's font writes shown as one font change: when the handler that made them ends, or
// before the control next lays out a text, is shown or paints.
#pragma once

#include "form/peer.h"

#include <QObject>
#include <functional>
#include <vector>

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
    // Shows the control's font anew with the handler's other writes: for a change of how the
    // control shows its font (a text box's shaping), not of the font itself. `then` runs right
    // after the font is shown: what must not be laid out before it (a text box's first text).
    static void showLater(const ControlPeer& peer, std::function<void()> then);
    // Shows the font writes not yet shown, if any; returns whether there were some.
    static bool applyTo(const ControlPeer& peer);

  protected:
    bool eventFilter(QObject*, QEvent* event) override;

  private:
    explicit PendingFont(const ControlPeer& peer);
    static PendingFont* find(const ControlPeer& peer);
    static PendingFont* of(const ControlPeer& peer);
    void schedule();
    bool apply();
    void watch(bool on);

    const ControlPeer& peer_;
    bool pending_ = false;
    std::vector<std::function<void()>> then_;
};

}  // namespace forms::detail
