// TextBox -> QLineEdit (one line) or MultiLineEdit (MultiLine, multi_line_edit.h).
//   Text        -> the whole text; a write that puts a prefix before the current text inserts
//                  only the prefix, so a growing greeting costs its new part, not the whole
//   BackColor, ForeColor, Enabled, Visible -> shared (control_widget.h), a field: Base and Text
//   FontBold, FontItalic, FontUnderline, FontSize, Font.Bold/Italic/Underline -> shared
//               (control_widget.h), shown with the shaping the box lays its text out with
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
#include <limits>

namespace forms {

namespace {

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

}  // namespace

TextBox::TextBox(Form& form, Design design)
    : Control(form, design.name), design_(std::move(design)) {}

void TextBox::create(detail::Loader& loader) {
    if (design_.multiLine) {
        auto* edit =
            detail::makeWidget<detail::MultiLineEdit>(loader, *this, design_, detail::roles::field);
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

void TextBox::setText(String value) {
    detail::PendingFont::applyTo(
        peer());  // the new text is laid out once, in the font it is shown in
    if (auto* edit = multiLine(peer()))
        edit->setText(std::move(value));
    else
        singleLine(peer())->setText(detail::toQString(value));
}

}  // namespace forms
