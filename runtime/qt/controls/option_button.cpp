// OptionButton -> QRadioButton, auto-exclusive among the options of one container.
//   Caption     -> text, "&" marks the access key
//   Value True  -> setChecked(true); the option that was on goes off
//   Value False -> off even when it is the one that is on (Qt ignores setChecked(false) on the
//                  checked button of an exclusive group, so exclusivity is lifted for the write)
//   Click       <- toggled(true) from the user: mouse, Space, access key, arrow keys. Not from
//                  a click on the option that is on already (Qt's clicked would fire there), and
//                  not from writes to Value (the observer is told that a write turning it on
//                  raised none).
//   The user's toggles, the option that went off and the one turned on, are told to the
//   observer as the run time's own changes of Value, before the Click.
//   colours     -> a toggle's roles: Button, WindowText/ButtonText
#include <forms/controls.h>
#include <forms/observer.h>
#include <forms/value_text.h>

#include "controls/control_widget.h"
#include "controls/whole_box_button.h"
#include "form/event_delivery.h"

#include <QRadioButton>

namespace forms {

namespace {

constexpr detail::ControlKind optionButtonKind{.name = u"OptionButton",
                                               .colors = detail::roles::toggle};

class OptionWidget : public detail::WholeBoxButton<QRadioButton> {
  public:
    using WholeBoxButton::WholeBoxButton;
    bool writing = false;  // a write to Value is under way: its toggles raise nothing
};

OptionWidget* optionOf(const detail::ControlPeer& p) { return detail::widgetOf<OptionWidget>(p); }

}  // namespace

OptionButton::OptionButton(Form& form, Design design)
    : StyledControl(form, design.name), design_(std::move(design)) {
    listFirst(Caption);
}

void OptionButton::create(detail::Loader& loader) {
    auto* option = detail::makeWidget<OptionWidget>(loader, *this, design_, optionButtonKind,
                                                    detail::toQString(design_.caption));
    option->setChecked(design_.value);
    QObject::connect(option, &QRadioButton::toggled, option, [this, option](bool on) {
        if (option->writing) return;
        if (detail::observer) [[unlikely]]
            detail::observer->userChanged(name(), Value, valueText(truthOf(!on)),
                                          valueText(truthOf(on)));
        if (on) detail::deliver(peer().formName, name(), Click);
    });
}

String OptionButton::caption() const { return detail::fromQString(optionOf(peer())->text()); }

void OptionButton::setCaption(String value) { optionOf(peer())->setText(detail::toQString(value)); }

Truth OptionButton::value() const { return truthOf(optionOf(peer())->isChecked()); }

void OptionButton::setValue(Truth value) {
    OptionWidget* option = optionOf(peer());
    option->writing = true;
    if (isTrue(value)) {
        const bool wasOn = option->isChecked();
        option->setChecked(true);
        if (!wasOn && detail::observer) [[unlikely]]
            detail::observer->clickNotRaised(name());
    } else {
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
    option->writing = false;
}

}  // namespace forms
