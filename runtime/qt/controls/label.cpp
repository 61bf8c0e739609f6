// Label -> QLabel.
//   Caption       -> text, plain, wrapped at the label's width; an "&" marks the access key,
//                    which gives the focus to the next control in the keyboard order
//   colours       -> a panel's roles: Window and WindowText; disabled, its text is greyed
//   Alignment     -> 0 left, 1 right, 2 centred; always from the top, as designed
//   BorderStyle 1 -> a single line around it in the default text colour (the system's, where
//                    it reads on the label); ForeColor colours the text only, never the line
//   A label lies beneath the other controls of its container: where it overlaps one, that
//   control is drawn over it, whichever was made first.
#include <forms/controls.h>

#include "controls/control_widget.h"

#include <QLabel>
#include <QPainter>

namespace forms {

namespace {

constexpr detail::ControlKind labelKind{.name = u"Label", .colors = detail::roles::panel};

// A label whose border is drawn here rather than by QFrame, which would draw it in the
// text colour.
class LabelWidget : public QLabel {
  public:
    using QLabel::QLabel;

    void setBorder(bool on) {
        border_ = on;
        setContentsMargins(on ? QMargins(1, 1, 1, 1) : QMargins());
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        if (!border_) return;
        QPainter painter(this);
        painter.setPen(detail::defaultForeground(this, detail::roles::panel));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

  private:
    bool border_ = false;
};

}  // namespace

Label::Label(Form& form, Design design)
    : StyledControl(form, design.name), design_(std::move(design)) {
    listFirst(Caption);
}

void Label::create(detail::Loader& loader) {
    auto* label = detail::makeWidget<LabelWidget>(loader, *this, design_, labelKind);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setText(detail::toQString(design_.caption));
    const Qt::Alignment horizontal = design_.alignment == AlignCenter  ? Qt::AlignHCenter
                                     : design_.alignment == AlignRight ? Qt::AlignRight
                                                                       : Qt::AlignLeft;
    label->setAlignment(horizontal | Qt::AlignTop);
    label->setBorder(design_.borderStyle == SingleBorder);
    label->lower();
}

String Label::caption() const {
    return detail::fromQString(detail::widgetOf<QLabel>(peer())->text());
}

void Label::setCaption(String value) {
    detail::widgetOf<QLabel>(peer())->setText(detail::toQString(value));
}

}  // namespace forms
