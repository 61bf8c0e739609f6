// Frame -> QGroupBox.
//   Caption   -> title (no focus, no access key of its own)
//   BackColor -> palette Window, filled; ForeColor -> palette WindowText (the title)
//   contained controls are children placed from the frame's top-left corner, and the option
//   buttons of one frame form one group: Qt's auto-exclusivity works per parent widget
#include <forms/controls.h>

#include "loader.h"

#include <QGroupBox>

namespace forms {

Frame::Frame(Form& form, Design design) : Control(form, design.name), design_(std::move(design)) {}

void Frame::create(detail::Loader& loader) {
    auto* frame = new QGroupBox(detail::toQString(design_.caption), loader.parentFor(design_.container));
    frame->setFocusPolicy(Qt::NoFocus);
    loader.place(*this, frame, design_);
    if (design_.backColor) detail::setBackground(frame, QPalette::Window, *design_.backColor);
    if (design_.foreColor) detail::setForeground(frame, {QPalette::WindowText}, *design_.foreColor);
}

}  // namespace forms
