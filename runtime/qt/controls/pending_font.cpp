// A control's font writes of one handler shown as one font change.
#include "controls/pending_font.h"

#include <forms/qt/convert.h>

#include "form/event_delivery.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QPointer>

namespace forms::detail {

// The widget is the parent, so it owns this object and find() can look it up there. The peer is
// kept by reference: apply() reads the font as it stands then, with every write made so far.
PendingFont::PendingFont(const ControlPeer& peer) : QObject(peer.widget), peer_(peer) {}

PendingFont* PendingFont::of(const ControlPeer& peer) {
    auto* pending = peer.widget->findChild<PendingFont*>(QString(), Qt::FindDirectChildrenOnly);
    return pending ? pending : new PendingFont(peer);
}

void PendingFont::schedule() {
    // Later writes of the same handler join the change already scheduled.
    if (pending_) return;
    pending_ = true;
    watch(true);
    // The widget, and this object with it, may be gone when the handler ends, hence the guarded
    // pointer.
    whenHandlerEnds([self = QPointer(this)] {
        if (self) self->apply();
    });
}

void PendingFont::apply() {
    if (!pending_) return;
    pending_ = false;
    watch(false);
    peer_.widget->setFont(toQFont(peer_.font));
}

// The filter runs before the widget gets the event, so the font is set first; false lets the event
// go on.
bool PendingFont::eventFilter(QObject*, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Polish || type == QEvent::Show || type == QEvent::Paint) apply();
    return false;
}

// A control that scrolls its content (a multi-line box, a list box) paints in its viewport, not
// in itself.
void PendingFont::watch(bool on) {
    QWidget* widget = peer_.widget;
    QWidget* viewport = nullptr;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) viewport = area->viewport();
    for (QWidget* w : {widget, viewport}) {
        if (!w) continue;
        if (on)
            w->installEventFilter(this);
        else
            w->removeEventFilter(this);
    }
}

}  // namespace forms::detail
