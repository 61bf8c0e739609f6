// TextBox -> QLineEdit (one line) or MultiLineEdit (MultiLine, multi_line_edit.h).
//   Text        -> the whole text; a write that puts a prefix before the current text inserts
//                  only the prefix, so a growing greeting costs its new part, not the whole
//   colours     -> a field's roles: Base and Text
//   FontBold, FontItalic, FontUnderline, FontSize, Font.Bold/Italic/Underline -> the multi-line
//               box lays its text out in them unshaped (multi_line_edit.h)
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
#include "controls/user_typing.h"

#include <QLineEdit>
#include <limits>

namespace forms {

namespace {

constexpr detail::ControlKind textBoxKind{
    .name = u"TextBox", .colors = detail::roles::field, .namedByLabel = true};

detail::MultiLineEdit* multiLine(const detail::ControlPeer& p) {
    return qobject_cast<detail::MultiLineEdit*>(p.widget.data());
}
QLineEdit* singleLine(const detail::ControlPeer& p) {
    return qobject_cast<QLineEdit*>(p.widget.data());
}

}  // namespace

TextBox::TextBox(Form& form, Design design)
    : StyledControl(form, design.name), design_(std::move(design)) {
    listFirst(Text);
}

void TextBox::create(detail::Loader& loader) {
    if (design_.multiLine) {
        auto* edit = detail::makeWidget<detail::MultiLineEdit>(loader, *this, design_, textBoxKind);
        edit->setText(design_.text);
        detail::keepFrameOnDevicePixels(edit);
        detail::observeTyping(*edit, peer().formName, name(), Text);
    } else {
        auto* edit = detail::makeWidget<QLineEdit>(loader, *this, design_, textBoxKind,
                                                   detail::toQString(design_.text));
        edit->setMaxLength(std::numeric_limits<int>::max());
        detail::observeTyping(*edit, peer().formName, name(), Text);
    }
}

String TextBox::text() const {
    if (auto* edit = multiLine(peer())) return edit->text();
    return detail::fromQString(singleLine(peer())->text());
}

void TextBox::setText(String value) {
    if (auto* edit = multiLine(peer()))
        edit->setText(std::move(value));
    else
        singleLine(peer())->setText(detail::toQString(value));
}

}  // namespace forms
