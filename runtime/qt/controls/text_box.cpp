// TextBox -> QLineEdit (one line) or MultiLineEdit (MultiLine, multi_line_edit.h).
//   Text        -> the whole text; a write that puts a prefix before the current text inserts
//                  only the prefix, so a growing greeting costs its new part, not the whole
//   ForeColor   -> palette Text (active and inactive; disabled keeps the system's grey)
//   Enabled     -> setEnabled: greyed, no typing, no focus
//   FontBold, FontItalic, FontUnderline, FontSize, Font.* -> the box's own font copy, all text
//   MultiLine   -> word wrap at the box's width, no scroll bars, Tab moves the focus; the
//                  paragraphs keep their glyphs between layouts; the frame on whole device
//                  pixels at fractional scales
//   Length      -> limited only by memory (QLineEdit's default limit is lifted)
#include <forms/controls.h>
#include <forms/error.h>

#include "controls/device_pixel_frame.h"
#include "controls/multi_line_edit.h"
#include "form/loader.h"

#include <QLineEdit>
#include <cmath>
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
    QWidget* parent = loader.parentFor(design_.container);
    QWidget* box;
    if (design_.multiLine) {
        auto* edit = new detail::MultiLineEdit(parent);
        edit->setText(design_.text);
        detail::keepFrameOnDevicePixels(edit);
        box = edit;
    } else {
        auto* edit = new QLineEdit(detail::toQString(design_.text), parent);
        edit->setMaxLength(std::numeric_limits<int>::max());
        box = edit;
    }
    loader.place(*this, box, design_);
    box->setFont(boxFont(peer()));
    if (design_.backColor) detail::setBackground(box, QPalette::Base, *design_.backColor);
    if (design_.foreColor) detail::setForeground(box, {QPalette::Text}, *design_.foreColor);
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

Color TextBox::foreColor() const {
    return detail::fromQColor(peer().widget->palette().color(QPalette::Active, QPalette::Text));
}

void TextBox::setForeColor(Color value) {
    detail::setForeground(peer().widget, {QPalette::Text}, value);
}

Truth TextBox::enabled() const { return truthOf(peer().widget->isEnabled()); }

void TextBox::setEnabled(Truth value) { peer().widget->setEnabled(isTrue(value)); }

namespace {
// Changes one part of the box's own font copy and shows it on all of the box's text.
template <class Change>
void changeFont(detail::ControlPeer& p, Change change) {
    change(p.font);
    p.widget->setFont(boxFont(p));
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
    // Qt ignores sizes it cannot draw; the run time refuses them instead of silently keeping
    // the old size.
    if (!std::isfinite(points) || points <= 0.0f || points > 2048.0f)
        throw Error(errors::InvalidPropertyValue);
    changeFont(peer(), [&](FontDesc& f) { f.size = points; });
}

String TextBox::fontName() const { return peer().font.face; }
void TextBox::setFontName(String face) {
    changeFont(peer(), [&](FontDesc& f) { f.face = std::move(face); });
}

}  // namespace forms
