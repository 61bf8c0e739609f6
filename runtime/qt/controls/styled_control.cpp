// StyledControl: the members of every kind with colours, a font and an enabled state:
//   Enabled      -> setEnabled: greyed, no input, no focus; read as the control's own state
//   BackColor    -> written in the kind's back role, filled (the command button maps its own);
//                   read as given, or left to its default, from that role
//   ForeColor    -> read and written in the kind's text roles (active and inactive; disabled
//                   text keeps the system's grey). Left to its default, the text takes the
//                   desktop's text colour where that reads on the control's background, else
//                   black or white (palette.h), chosen anew when the desktop's palette changes
//                   (desktop_palette_follower.h); a written colour stays as written
//   FontBold, FontItalic, FontUnderline, FontSize -> the control's own font copy, all its text;
//                   read back at once, and shown as one font change for a run of writes: when
//                   the handler ends, or before the control is next polished, shown or painted
//                   (pending_font.h)
#include <forms/error.h>
#include <forms/qt/convert.h>
#include <forms/styled_control.h>

#include "controls/pending_font.h"
#include "form/peer.h"
#include "palette.h"

#include <cmath>

namespace forms {

namespace {
// The largest font size a control accepts, in points: beyond it a single glyph's image runs to
// megabytes while no screen shows even one character whole.
constexpr float largestFontSize = 2048.0f;
}  // namespace

// As Visible: a control in a disabled frame still reads as enabled, as its handler last wrote it.
Truth StyledControl::enabled() const {
    const QWidget* w = peer().widget;
    return truthOf(w->isEnabledTo(w->parentWidget()));
}

void StyledControl::setEnabled(Truth value) { peer().widget->setEnabled(isTrue(value)); }

Color StyledControl::backColor() const {
    const detail::ControlPeer& p = peer();
    return p.backColor.value_or(
        detail::fromQColor(p.widget->palette().color(QPalette::Active, p.colors.back)));
}

void StyledControl::setBackColor(Color value) {
    detail::ControlPeer& p = peer();
    p.backColor = value;
    detail::setBackground(p.widget, p.colors.back, value);
    // A default text colour is chosen anew for the new background.
    detail::showForeground(p.widget, p.colors, p.foreColor, p.backGiven());
}

Color StyledControl::foreColor() const {
    const detail::ControlPeer& p = peer();
    return p.foreColor.value_or(detail::foreground(p.widget, p.colors));
}

void StyledControl::setForeColor(Color value) {
    detail::ControlPeer& p = peer();
    p.foreColor = value;
    detail::showForeground(p.widget, p.colors, p.foreColor, p.backGiven());
}

Truth StyledControl::fontBold() const { return truthOf(peer().font.bold); }
void StyledControl::setFontBold(Truth value) {
    detail::PendingFont::change(peer(), [&](FontDesc& f) { f.bold = isTrue(value); });
}

Truth StyledControl::fontItalic() const { return truthOf(peer().font.italic); }
void StyledControl::setFontItalic(Truth value) {
    detail::PendingFont::change(peer(), [&](FontDesc& f) { f.italic = isTrue(value); });
}

Truth StyledControl::fontUnderline() const { return truthOf(peer().font.underline); }
void StyledControl::setFontUnderline(Truth value) {
    detail::PendingFont::change(peer(), [&](FontDesc& f) { f.underline = isTrue(value); });
}

float StyledControl::fontSize() const { return peer().font.size; }
void StyledControl::setFontSize(float points) {
    // Qt ignores a size of zero or less; the run time refuses it, and sizes it does not
    // accept, instead of silently keeping the old size.
    if (!std::isfinite(points) || points <= 0.0f || points > largestFontSize)
        throw Error(errors::InvalidPropertyValue);
    detail::PendingFont::change(peer(), [&](FontDesc& f) { f.size = points; });
}

}  // namespace forms
