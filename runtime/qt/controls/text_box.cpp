// TextBox -> QLineEdit (one line) or MultiLineEdit (MultiLine, multi_line_edit.h).
//   Text        -> the whole text; a write that puts a prefix before the current text inserts
//                  only the prefix, so a growing greeting costs its new part, not the whole
//   colours     -> a field's roles: Base and Text
//   FontBold, FontItalic, FontUnderline, FontSize, Font.Bold/Italic/Underline -> shown with
//               the shaping the box lays its text out with; the multi-line box's switch to
//               unshaped text at its first text (multi_line_edit.h) is shown with them, and
//               that text held back until then: a first greeting and the font writes after it
//               change the font once and lay the text out once
//   MultiLine   -> word wrap at the box's width, no scroll bars, Tab moves the focus; laid out
//                  in time linear in the text and only as far as the box shows (wrap_layout.h);
//                  the frame on whole device pixels at fractional scales
//   Length      -> limited only by memory (QLineEdit's default limit is lifted)
//   the user's edits (typed, pasted, cut, dropped, undone) -> told to the observer, with the
//               text before and after (user_typing.h)
#include <forms/controls.h>

#include "controls/control_widget.h"
#include "controls/device_pixel_frame.h"
#include "controls/multi_line_edit.h"
#include "controls/pending_font.h"
#include "controls/user_typing.h"

#include <QLineEdit>
#include <cstddef>
#include <limits>

namespace forms {

namespace {

constexpr detail::ControlKind textBoxKind{
    .name = u"TextBox", .colors = detail::roles::field, .namedByLabel = true};

// The longest first text of a multi-line box held back until the handler ends (setText): the
// layout of a longer one may run out of memory, which must fail the write itself, as it does
// for any later write.
constexpr std::size_t longestHeldFirstText = 1024;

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

// Stops the multi-line box's shaping if `text` is its first; returns whether it did.
bool stopsShapingAt(detail::MultiLineEdit* edit, const String& text) {
    if (!edit || !edit->shapesText() || text.empty()) return false;
    edit->stopShaping();
    return true;
}

}  // namespace

TextBox::TextBox(Form& form, Design design)
    : StyledControl(form, design.name), design_(std::move(design)) {
    listFirst(Text);
}

void TextBox::create(detail::Loader& loader) {
    if (design_.multiLine) {
        auto* edit = detail::makeWidget<detail::MultiLineEdit>(loader, *this, design_, textBoxKind);
        stopsShapingAt(edit, design_.text);
        edit->setText(design_.text);
        detail::keepFrameOnDevicePixels(edit);
        detail::observeTyping(*edit, peer().formName, name());
    } else {
        auto* edit = detail::makeWidget<QLineEdit>(loader, *this, design_, textBoxKind,
                                                   detail::toQString(design_.text));
        edit->setMaxLength(std::numeric_limits<int>::max());
        detail::observeTyping(*edit, peer().formName, name());
    }
    peer().shownFont = boxFont;
    peer().widget->setFont(boxFont(peer()));
}

String TextBox::text() const {
    if (auto* edit = multiLine(peer())) return edit->text();
    return detail::fromQString(singleLine(peer())->text());
}

void TextBox::setText(String value) {
    auto* edit = multiLine(peer());
    if (edit && edit->holdsText()) return edit->setText(std::move(value));
    const bool unshapes = stopsShapingAt(edit, value);
    if (unshapes && value.size() <= longestHeldFirstText) {
        // The first text waits for the font change that its switch to unshaped text brings,
        // made with the handler's font writes when it ends: the box changes its font once and
        // lays the text out once, in the font it is shown in.
        edit->holdText(std::move(value));
        detail::PendingFont::showLater(peer(), [edit] { edit->releaseText(); });
        return;
    }
    // Font writes not yet shown are shown first, so the new text is laid out once, in the font
    // it is shown in; a long first text is laid out unshaped at once.
    if (!detail::PendingFont::applyTo(peer()) && unshapes) peer().widget->setFont(boxFont(peer()));
    if (edit)
        edit->setText(std::move(value));
    else
        singleLine(peer())->setText(detail::toQString(value));
}

}  // namespace forms
