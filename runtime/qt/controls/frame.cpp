// Frame -> QGroupBox.
//   Caption   -> title (no focus, no access key of its own)
//   colours   -> a panel's roles: Window and WindowText (the title)
//   Enabled, Visible -> disabling or hiding it does the same to what it contains
//   the box   -> one grey line below the title, drawn here: the style's own box is a translucent
//                panel that would tint the back colour inside it
//   contained controls are children placed from the frame's top-left corner, and the option
//   buttons of one frame form one group: Qt's auto-exclusivity works per parent widget
#include <forms/controls.h>

#include "controls/control_widget.h"

#include <QGroupBox>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

namespace forms {

namespace {

constexpr detail::ControlKind frameKind{.name = u"Frame", .colors = detail::roles::panel};

// How much darker than the frame's back colour its box line is drawn (Qt's darker() factor, in
// percent): visible on white, yet quieter than the text.
constexpr int boxLineDarkness = 112;

class FrameWidget : public QGroupBox {
  public:
    using QGroupBox::QGroupBox;

  protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        QRect box =
            style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, this);
        box.setTop(
            style()
                ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this)
                .bottom() +
            1);
        option.subControls &= ~QStyle::SC_GroupBoxFrame;
        painter.drawComplexControl(QStyle::CC_GroupBox, option);
        painter.setPen(palette().color(QPalette::Window).darker(boxLineDarkness));
        painter.drawRect(box.adjusted(1, 0, -2, -1));
    }
};

}  // namespace

Frame::Frame(Form& form, Design design)
    : StyledControl(form, design.name), design_(std::move(design)) {
    listFirst(Caption);
}

void Frame::create(detail::Loader& loader) {
    auto* frame = detail::makeWidget<FrameWidget>(loader, *this, design_, frameKind,
                                                  detail::toQString(design_.caption));
    frame->setFocusPolicy(Qt::NoFocus);
}

String Frame::caption() const {
    return detail::fromQString(detail::widgetOf<QGroupBox>(peer())->title());
}

void Frame::setCaption(String value) {
    detail::widgetOf<QGroupBox>(peer())->setTitle(detail::toQString(value));
}

}  // namespace forms
