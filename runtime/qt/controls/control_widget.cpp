// The members several control kinds map alike, once for all of them: Visible, Enabled,
// BackColor and ForeColor.
#include "controls/control_widget.h"

namespace forms {

// A control's own state, whatever its container's: a control in a hidden or disabled frame
// still reads as visible or enabled, as its handler last wrote it.
Truth Control::visible() const {
    const QWidget* w = peer().widget;
    return truthOf(w->isVisibleTo(w->parentWidget()));
}

void Control::setVisible(Truth value) { peer().widget->setVisible(isTrue(value)); }

Truth Control::enabled() const {
    const QWidget* w = peer().widget;
    return truthOf(w->isEnabledTo(w->parentWidget()));
}

void Control::setEnabled(Truth value) { peer().widget->setEnabled(isTrue(value)); }

Color Control::backColor() const {
    const detail::ControlPeer& p = peer();
    return detail::fromQColor(p.widget->palette().color(QPalette::Active, p.colors.back));
}

void Control::setBackColor(Color value) {
    const detail::ControlPeer& p = peer();
    detail::setBackground(p.widget, p.colors.back, value);
}

Color Control::foreColor() const {
    const detail::ControlPeer& p = peer();
    return detail::foreground(p.widget, p.colors);
}

void Control::setForeColor(Color value) {
    const detail::ControlPeer& p = peer();
    detail::setForeground(p.widget, p.colors, value);
}

}  // namespace forms
