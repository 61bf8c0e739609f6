// TextBox -> QLineEdit (one line) or MultiLineEdit (MultiLine, multi_line_edit.h).
//   Text        -> the whole text; a write that puts a prefix before the current text inserts
//                  only the prefix, so a growing greeting costs its new part, not the whole;
//                  a multi-line box lends the text it keeps to the observer of a write
//   BackColor, ForeColor, Enabled, Visible -> shared (control_widget.h), a field: Base and Text
//   FontBold, FontItalic, FontUnderline, FontSize, Font.Bold/Italic/Underline -> shared
//               (control_widget.h), shown with the shaping the box lays its text out with; the
//               multi-line box's switch to unshaped text at its first text (multi_line_edit.h)
//               is shown with them: a first greeting and the font writes after it change the
//               font once
//   MultiLine   -> word wrap at the box's width, no scroll bars, Tab moves the focus; laid out
//                  in time linear in the text and only as far as the box shows (wrap_layout.h);
//                  the frame on whole device pixels at fractional scales
//   Length      -> limited only by memory (QLineEdit's default limit is lifted)
#include <forms/controls.h>

#include "controls/control_widget.h"
#include "controls/device_pixel_frame.h"
#include "controls/multi_line_edit.h"
#include "controls/pending_font.h"

#include <QLineEdit>
#include <cstddef>
#include <limits>

namespace forms {

namespace {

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
    peer().shownFont = boxFont;
    peer().widget->setFont(boxFont(peer()));
}

String TextBox::text() const {
    if (auto* edit = multiLine(peer())) return edit->text();
    return detail::fromQString(singleLine(peer())->text());
}

const String* TextBox::lentText() const {
    const detail::MultiLineEdit* edit = multiLine(peer());
    return edit ? &edit->text() : nullptr;
}

void TextBox::setText(String value) {
    auto* edit = multiLine(peer());
    const bool unshapes = stopsShapingAt(edit, value);
    // Font writes not yet shown are shown first, the switch to unshaped text with them, so the
    // new text is laid out once, in the font it is shown in. Without them a short first text is
    // laid out in the font the box has, and the switch waits for the handler's later font
    // writes; a long one, whose shaped layout would cost more than a second font change, is
    // laid out unshaped at once.
    if (!detail::PendingFont::applyTo(peer()) && unshapes) {
        if (value.size() > longestShapedFirstText)
            peer().widget->setFont(boxFont(peer()));
        else
            detail::PendingFont::showLater(peer());
    }
    if (edit)
        edit->setText(std::move(value));
    else
        singleLine(peer())->setText(detail::toQString(value));
}

}  // namespace forms
