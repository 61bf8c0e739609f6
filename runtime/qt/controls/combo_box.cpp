// ComboBox (Style 0, drop-down combo) -> editable QComboBox.
//   Text     -> the edit field's whole text, whether typed or picked from the list
//   AddItem  -> appended, or at its place in the one alphabetical order where Sorted
//   Clear    -> removes every item and empties the edit field
//   AddItem, Clear: each call told to the observer as it starts
//   Typing never adds items and nothing completes what the user types: the text stays exactly
//   as typed, case and blanks included.
#include <forms/controls.h>
#include <forms/observer.h>
#include <forms/value_text.h>

#include "controls/item_order.h"
#include "form/loader.h"

#include <QComboBox>
#include <QLineEdit>

namespace forms {

namespace {

QComboBox* comboOf(const detail::ControlPeer& p) { return detail::widgetOf<QComboBox>(p); }

}  // namespace

ComboBox::ComboBox(Form& form, Design design)
    : Control(form, design.name), design_(std::move(design)) {}

void ComboBox::create(detail::Loader& loader) {
    auto* combo = new QComboBox(loader.parentFor(design_.container));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    combo->setDuplicatesEnabled(true);
    combo->setEditText(detail::toQString(design_.text));
    loader.place(*this, combo, design_);
    if (design_.backColor) detail::setBackground(combo, QPalette::Base, *design_.backColor);
    if (design_.foreColor) detail::setForeground(combo, {QPalette::Text}, *design_.foreColor);
}

void ComboBox::AddItem(const String& item) {
    if (detail::observer) [[unlikely]] {
        const String argument = traceText(item);
        detail::observeCall(name(), "AddItem", {&argument, 1});
    }
    QComboBox* combo = comboOf(peer());
    const QString editText = combo->currentText();
    const int at = detail::addPosition(*combo->model(), design_.sorted, item);
    combo->insertItem(at, detail::toQString(item));
    // Adding an item selects none and leaves the edit field as it was.
    combo->setCurrentIndex(-1);
    combo->setEditText(editText);
}

void ComboBox::Clear() {
    detail::observeCall(name(), "Clear");
    QComboBox* combo = comboOf(peer());
    combo->clear();
    combo->setEditText(QString());
}

String ComboBox::text() const { return detail::fromQString(comboOf(peer())->currentText()); }

void ComboBox::setText(String value) { comboOf(peer())->setEditText(detail::toQString(value)); }

}  // namespace forms
