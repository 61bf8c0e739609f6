// CheckBox -> QCheckBox with its own next state.
//   Caption   -> text, "&" marks the access key
//   Value     -> 0 unchecked, 1 checked, 2 grayed (Qt's partially checked)
//   Click     <- clicked, which Qt emits after the state changed: mouse, Space, access key
//   Click     <- a write to Value that changes it, as after the user's change
//   The user's toggles go only between 0 and 1, also from a grayed box; each is told to the
//   observer as the run time's own change of Value, before the Click.
//   colours   -> a toggle's roles: Button, WindowText/ButtonText
#include <forms/controls.h>
#include <forms/error.h>
#include <forms/observer.h>
#include <forms/value_text.h>

#include "controls/control_widget.h"
#include "controls/whole_box_button.h"
#include "form/event_delivery.h"

#include <QCheckBox>

namespace forms {

namespace {

constexpr detail::ControlKind checkBoxKind{.name = u"CheckBox", .colors = detail::roles::toggle};

std::int16_t valueOf(Qt::CheckState state) {
    switch (state) {
        case Qt::Checked:
            return Checked;
        case Qt::PartiallyChecked:
            return Grayed;
        default:
            return Unchecked;
    }
}

class TwoStateCheckBox : public detail::WholeBoxButton<QCheckBox> {
  public:
    using WholeBoxButton::WholeBoxButton;
    const CheckBox* owner = nullptr;  // told to the observer

  protected:
    void nextCheckState() override {
        const Qt::CheckState before = checkState();
        setCheckState(before == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        setTristate(false);
        if (detail::observer) [[unlikely]]
            detail::observer->userChanged(owner->name(), owner->Value, valueText(valueOf(before)),
                                          valueText(valueOf(checkState())));
    }
};

Qt::CheckState toState(std::int16_t value) {
    switch (value) {
        case Unchecked:
            return Qt::Unchecked;
        case Checked:
            return Qt::Checked;
        case Grayed:
            return Qt::PartiallyChecked;
        default:
            throw Error(errors::InvalidPropertyValue);
    }
}

}  // namespace

CheckBox::CheckBox(Form& form, Design design)
    : StyledControl(form, design.name), design_(std::move(design)) {
    listFirst(Caption);
}

void CheckBox::create(detail::Loader& loader) {
    auto* box = detail::makeWidget<TwoStateCheckBox>(loader, *this, design_, checkBoxKind,
                                                     detail::toQString(design_.caption));
    box->owner = this;
    box->setCheckState(toState(design_.value));
    QObject::connect(box, &QCheckBox::clicked, box,
                     [this] { detail::deliver(peer().formName, name(), Click); });
}

String CheckBox::caption() const {
    return detail::fromQString(detail::widgetOf<QCheckBox>(peer())->text());
}

void CheckBox::setCaption(String value) {
    detail::widgetOf<QCheckBox>(peer())->setText(detail::toQString(value));
}

std::int16_t CheckBox::value() const {
    return valueOf(detail::widgetOf<QCheckBox>(peer())->checkState());
}

void CheckBox::setValue(std::int16_t value) {
    const Qt::CheckState state = toState(value);
    QCheckBox* box = detail::widgetOf<QCheckBox>(peer());
    if (box->checkState() == state) return;
    box->setCheckState(state);
    detail::deliver(peer().formName, name(), Click);
}

}  // namespace forms
