// TextBox -> QLineEdit (one line) or MultiLineEdit (MultiLine, multi_line_edit.h).
//   Text        -> the whole text; a write that puts a prefix before the current text inserts
//                  only the prefix, so a growing greeting costs its new part, not the whole
//   BackColor, ForeColor, Enabled, Visible -> shared (control_widget.h), a field: Base and Text
//   FontBold, FontItalic, FontUnderline, FontSize, Font.Bold/Italic/Underline -> the box's own
//               font copy, all text; read back at once, and shown as one font change for a run
//               of writes: when the handler ends, or before the box next lays out a text, is
//               shown or paints. The multi-line box's switch to unshaped text at its first
//               text (multi_line_edit.h) is one more such write: a first greeting and the font
//               writes after it change the font once
//   MultiLine   -> word wrap at the box's width, no scroll bars, Tab moves the focus; laid out
//                  in time linear in the text and only as far as the box shows (wrap_layout.h);
//                  the frame on whole device pixels at fractional scales
//   Length      -> limited only by memory (QLineEdit's default limit is lifted)
#include <forms/controls.h>
#include <forms/error.h>

#include "controls/control_widget.h"
#include "controls/device_pixel_frame.h"
#include "controls/multi_line_edit.h"
#include "form/event_delivery.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <cmath>
#include <cstddef>
#include <limits>

namespace forms {

namespace {

// The largest font size a box accepts, in points: beyond it a single glyph's image runs to
// megabytes while no screen shows even one character whole.
constexpr float largestFontSize = 2048.0f;

// The longest first text of a multi-line box laid out with shaping before its font turns to
// unshaped text: beyond about 1,500 characters, shaped or not, that layout costs more than the
// second font change it saves.
constexpr std::size_t longestShapedFirstText = 1024;

detail::MultiLineEdit* multiLine(const detail::ControlPeer& p) {
    return qobject_cast<detail::MultiLineEdit*>(p.widget.data());
}
QLineEdit* singleLine(const detail::ControlPeer& p) {
    return qobject_cast<QLineEdit*>(p.widget.data());
}

QFont boxFont(const detail::ControlPeer& p) {
    const detail::MultiLineEdit* edit = multiLine(p);
    return detail::MultiLineEdit::withShaping(detail::toQFont(p.font), !edit || edit->shapesText());
}

// The font writes of one handler reach the widget as one font change: each change loads a font
// engine and lays the whole text out again, and a handler writes bold, italic, underline and
// size one after the other. Lives as a child of the box's widget.
class PendingFont : public QObject {
    Q_OBJECT
  public:
    PendingFont(QWidget* box, const detail::ControlPeer& peer) : QObject(box), peer_(peer) {}

    static PendingFont* of(const detail::ControlPeer& peer) {
        PendingFont* pending = find(peer);
        return pending ? pending : new PendingFont(peer.widget, peer);
    }
    // Shows the font writes not yet shown, if any; returns whether there were some.
    static bool applyTo(const detail::ControlPeer& peer) {
        PendingFont* pending = find(peer);
        return pending && pending->apply();
    }

    void schedule() {
        if (pending_) return;
        pending_ = true;
        watch(true);
        detail::whenHandlerEnds([self = QPointer(this)] {
            if (self) self->apply();
        });
    }

    bool apply() {
        if (!pending_) return false;
        pending_ = false;
        watch(false);
        peer_.widget->setFont(boxFont(peer_));
        return true;
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::Polish || type == QEvent::Show || type == QEvent::Paint) apply();
        return false;
    }

  private:
    static PendingFont* find(const detail::ControlPeer& peer) {
        return peer.widget->findChild<PendingFont*>(QString(), Qt::FindDirectChildrenOnly);
    }

    // A box that scrolls its text (the multi-line one) paints in its viewport, not in itself.
    void watch(bool on) {
        QWidget* box = peer_.widget;
        QWidget* viewport = nullptr;
        if (auto* area = qobject_cast<QAbstractScrollArea*>(box)) viewport = area->viewport();
        for (QWidget* w : {box, viewport}) {
            if (!w) continue;
            if (on)
                w->installEventFilter(this);
            else
                w->removeEventFilter(this);
        }
    }

    const detail::ControlPeer& peer_;
    bool pending_ = false;
};

// Stops the multi-line box's shaping if `text` is its first; returns whether it did.
bool stopsShapingAt(detail::MultiLineEdit* edit, const String& text) {
    if (!edit || !edit->shapesText() || text.empty()) return false;
    edit->stopShaping();
    return true;
}

}  // namespace

TextBox::TextBox(Form& form, Design design)
    : Control(form, design.name), design_(std::move(design)) {}

void TextBox::create(detail::Loader& loader) {
    if (design_.multiLine) {
        auto* edit =
            detail::makeWidget<detail::MultiLineEdit>(loader, *this, design_, detail::roles::field);
        stopsShapingAt(edit, design_.text);
        edit->setText(design_.text);
        detail::keepFrameOnDevicePixels(edit);
    } else {
        auto* edit = detail::makeWidget<QLineEdit>(loader, *this, design_, detail::roles::field,
                                                   detail::toQString(design_.text));
        edit->setMaxLength(std::numeric_limits<int>::max());
    }
    peer().widget->setFont(boxFont(peer()));
}

String TextBox::text() const {
    if (auto* edit = multiLine(peer())) return edit->text();
    return detail::fromQString(singleLine(peer())->text());
}

void TextBox::setText(String value) {
    auto* edit = multiLine(peer());
    const bool unshapes = stopsShapingAt(edit, value);
    // Font writes not yet shown are shown first, the switch to unshaped text with them, so the
    // new text is laid out once, in the font it is shown in. Without them a short first text is
    // laid out in the font the box has, and the switch waits for the handler's later font
    // writes; a long one, whose shaped layout would cost more than a second font change, is
    // laid out unshaped at once.
    if (!PendingFont::applyTo(peer()) && unshapes) {
        if (value.size() > longestShapedFirstText)
            peer().widget->setFont(boxFont(peer()));
        else
            PendingFont::of(peer())->schedule();
    }
    if (edit)
        edit->setText(std::move(value));
    else
        singleLine(peer())->setText(detail::toQString(value));
}

namespace {
// Changes one part of the box's own font copy; the widget follows with the handler's other
// writes.
template <class Change>
void changeFont(detail::ControlPeer& p, Change change) {
    change(p.font);
    PendingFont::of(p)->schedule();
}
}  // namespace

Truth TextBox::fontBold() const { return truthOf(peer().font.bold); }
void TextBox::setFontBold(Truth value) {
    changeFont(peer(), [&](FontDesc& f) { f.bold = isTrue(value); });
}

Truth TextBox::fontItalic() const { return truthOf(peer().font.italic); }
void TextBox::setFontItalic(Truth value) {
    changeFont(peer(), [&](FontDesc& f) { f.italic = isTrue(value); });
}

Truth TextBox::fontUnderline() const { return truthOf(peer().font.underline); }
void TextBox::setFontUnderline(Truth value) {
    changeFont(peer(), [&](FontDesc& f) { f.underline = isTrue(value); });
}

float TextBox::fontSize() const { return peer().font.size; }
void TextBox::setFontSize(float points) {
    // Qt ignores a size of zero or less; the run time refuses it, and sizes it does not
    // accept, instead of silently keeping the old size.
    if (!std::isfinite(points) || points <= 0.0f || points > largestFontSize)
        throw Error(errors::InvalidPropertyValue);
    changeFont(peer(), [&](FontDesc& f) { f.size = points; });
}

}  // namespace forms

#include "text_box.moc"
