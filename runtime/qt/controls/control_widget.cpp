// The members several control kinds map alike, once for all of them: Visible, Enabled,
// BackColor, ForeColor and the font's FontBold, FontItalic, FontUnderline and FontSize.
#include <forms/error.h>

#include "controls/control_widget.h"
#include "controls/pending_font.h"

#include <QApplication>
#include <QEvent>
#include <cmath>

namespace forms {

namespace detail {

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
                showForeground(peer_.widget, peer_.colors, peer_.foreColor, peer_.backGiven);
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

}  // namespace detail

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

namespace {
// The largest font size a control accepts, in points: beyond it a single glyph's image runs to
// megabytes while no screen shows even one character whole.
constexpr float largestFontSize = 2048.0f;
}  // namespace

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
