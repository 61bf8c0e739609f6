// CommandButton -> QPushButton.
//   Caption  -> text, "&" marks the access key (Qt's mnemonic: Alt+letter clicks)
//   Enabled  -> setEnabled: greyed, no clicks, no focus
//   Style 1  -> a style sheet painting the face in BackColor, with a visibly greyed :disabled
//               state and a focus frame (a palette alone looks the same enabled and disabled)
//   Enter and Space on the focused button click it; no button is a default or cancel button.
//   Click    <- clicked (mouse, Space, Enter, access key)
#include <forms/controls.h>

#include "loader.h"
#include "program_state.h"

#include <QPushButton>

namespace forms {

namespace {

QString hex(const QColor& c) { return c.name(QColor::HexRgb); }

QString graphicalStyleSheet(Color back) {
    const QColor face = detail::toQColor(back);
    const QColor greyed = QColor::fromRgbF(static_cast<float>(face.redF() * 0.35 + 0.55), static_cast<float>(face.greenF() * 0.35 + 0.55),
                                           static_cast<float>(face.blueF() * 0.35 + 0.55));
    return QStringLiteral(
               "QPushButton { background-color: %1; border: 1px solid #6e6e6e; border-radius: 2px; padding: 2px; }"
               "QPushButton:hover { border-color: #3c3c3c; }"
               "QPushButton:focus { border: 2px solid #2b5797; }"
               "QPushButton:pressed { background-color: %2; border-color: #2b2b2b; }"
               "QPushButton:disabled { background-color: %3; color: #8a8a8a; border-color: #b4b4b4; }")
        .arg(hex(face), hex(face.darker(115)), hex(greyed));
}

}  // namespace

CommandButton::CommandButton(Form& form, Design design) : Control(form, design.name), design_(std::move(design)) {}

void CommandButton::create(detail::Loader& loader) {
    auto* button = new QPushButton(detail::toQString(design_.caption), loader.parentFor(design_.container));
    button->setAutoDefault(true);  // outside dialogs this only makes Enter click the focused button
    loader.place(*this, button, design_);
    if (design_.style == 1 && design_.backColor) button->setStyleSheet(graphicalStyleSheet(*design_.backColor));
    if (design_.foreColor) detail::setForeground(button, {QPalette::ButtonText}, *design_.foreColor);
    QObject::connect(button, &QPushButton::clicked, button, [this] { detail::dispatch(Click); });
}

String CommandButton::caption() const { return detail::fromQString(detail::widgetOf<QPushButton>(peer())->text()); }

void CommandButton::setCaption(String value) { detail::widgetOf<QPushButton>(peer())->setText(detail::toQString(value)); }

Truth CommandButton::enabled() const { return truthOf(peer().widget->isEnabled()); }

void CommandButton::setEnabled(Truth value) { peer().widget->setEnabled(isTrue(value)); }

}  // namespace forms
