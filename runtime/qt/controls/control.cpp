// Control: what every control kind shares, mapped once for all of them:
//   the form     -> a control registers with its form when made; its widget goes with it
//   Visible      -> shown or hidden; read as the control's own state, whatever its container's
//   Enabled      -> setEnabled: greyed, no input, no focus; read as the control's own state
//   BackColor    -> read and written in the kind's back role, filled (a kind without one, the
//                   command button, maps its own)
//   ForeColor    -> read and written in the kind's text roles (active and inactive; disabled
//                   text keeps the system's grey). Left to its default, the text takes the
//                   desktop's text colour where that reads on the control's background, else
//                   black or white (palette.h), chosen anew when the desktop's palette changes
//                   (desktop_palette_follower.h); a written colour stays as written
//   FontBold, FontItalic, FontUnderline, FontSize -> the control's own font copy, all its text;
//                   read back at once, and shown as one font change for a run of writes: when
//                   the handler ends, or before the control next lays out a text, is shown or
//                   paints (pending_font.h)
//   These are Control's members (control.h); a kind declares those it has.
#include <forms/control.h>
#include <forms/error.h>
#include <forms/form.h>

#include "controls/pending_font.h"
#include "convert.h"
#include "form/peer.h"
#include "palette.h"

#include <cmath>
#include <stdexcept>

namespace forms {

namespace {
// The largest font size a control accepts, in points: beyond it a single glyph's image runs to
// megabytes while no screen shows even one character whole.
constexpr float largestFontSize = 2048.0f;
}  // namespace

Control::Control(Form& form, const char* name) : name_(name) { form.add(this); }

// The widget goes with the control, so no signal of it can reach a control that is gone.
Control::~Control() {
    if (peer_) delete peer_->widget.data();
}

detail::ControlPeer& Control::peer() const {
    if (!peer_) throw std::logic_error("control used before its form was loaded");
    return *peer_;
}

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
    detail::ControlPeer& p = peer();
    detail::setBackground(p.widget, p.colors.back, value);
    p.backGiven = true;
    // A default text colour is chosen anew for the new background.
    detail::showForeground(p.widget, p.colors, p.foreColor, p.backGiven);
}

Color Control::foreColor() const {
    const detail::ControlPeer& p = peer();
    return detail::foreground(p.widget, p.colors);
}

void Control::setForeColor(Color value) {
    detail::ControlPeer& p = peer();
    p.foreColor = value;
    detail::showForeground(p.widget, p.colors, p.foreColor, p.backGiven);
}

Truth Control::fontBold() const { return truthOf(peer().font.bold); }
void Control::setFontBold(Truth value) {
    detail::PendingFont::change(peer(), [&](FontDesc& f) { f.bold = isTrue(value); });
}

Truth Control::fontItalic() const { return truthOf(peer().font.italic); }
void Control::setFontItalic(Truth value) {
    detail::PendingFont::change(peer(), [&](FontDesc& f) { f.italic = isTrue(value); });
}

Truth Control::fontUnderline() const { return truthOf(peer().font.underline); }
void Control::setFontUnderline(Truth value) {
    detail::PendingFont::change(peer(), [&](FontDesc& f) { f.underline = isTrue(value); });
}

float Control::fontSize() const { return peer().font.size; }
void Control::setFontSize(float points) {
    // Qt ignores a size of zero or less; the run time refuses it, and sizes it does not
    // accept, instead of silently keeping the old size.
    if (!std::isfinite(points) || points <= 0.0f || points > largestFontSize)
        throw Error(errors::InvalidPropertyValue);
    detail::PendingFont::change(peer(), [&](FontDesc& f) { f.size = points; });
}

}  // namespace forms
