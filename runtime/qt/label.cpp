// Label -> QLabel.
//   Caption       -> text, plain, wrapped at the label's width
//   ForeColor     -> palette WindowText (active and inactive)
//   BackColor     -> palette Window, filled
//   Alignment     -> 0 left, 1 right, 2 centred; always from the top, as designed
//   BorderStyle 1 -> a single-line box frame
//   A label lies beneath the other controls of its container: where it overlaps one, that
//   control is drawn over it, whichever was made first.
#include <forms/controls.h>

#include "loader.h"

#include <QLabel>

namespace forms {

Label::Label(Form& form, Design design) : Control(form, design.name), design_(std::move(design)) {}

void Label::create(detail::Loader& loader) {
    auto* label = new QLabel(loader.parentFor(design_.container));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setText(detail::toQString(design_.caption));
    const Qt::Alignment horizontal = design_.alignment == 2 ? Qt::AlignHCenter : design_.alignment == 1 ? Qt::AlignRight : Qt::AlignLeft;
    label->setAlignment(horizontal | Qt::AlignTop);
    if (design_.borderStyle == 1) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
    }
    loader.place(*this, label, design_);
    label->lower();
    if (design_.backColor) detail::setBackground(label, QPalette::Window, *design_.backColor);
    if (design_.foreColor) detail::setForeground(label, {QPalette::WindowText}, *design_.foreColor);
}

String Label::caption() const { return detail::fromQString(detail::widgetOf<QLabel>(peer())->text()); }

void Label::setCaption(String value) { detail::widgetOf<QLabel>(peer())->setText(detail::toQString(value)); }

Color Label::foreColor() const { return detail::fromQColor(peer().widget->palette().color(QPalette::Active, QPalette::WindowText)); }

void Label::setForeColor(Color value) { detail::setForeground(peer().widget, {QPalette::WindowText}, value); }

}  // namespace forms
