// ComboBox (Style 0, drop-down combo) -> editable QComboBox.
//   Text     -> the edit field's whole text, whether typed or picked from the list
//   AddItem  -> appended, or at its place in the one alphabetical order where Sorted
//   Length   -> limited only by memory (the edit field's default limit is lifted)
//   AddItem: each call told to the observer as it starts
//   Text typed, pasted or cut in the edit field, or an item picked from the list -> told to the
//               observer, with the text before and after (user_typing.h)
//   Typing never adds items and nothing completes what the user types: the text stays exactly
//   as typed, case and blanks included.
//   colours  -> a field's roles: Base and Text
#include <forms/controls.h>

#include "controls/control_widget.h"
#include "controls/item_order.h"
#include "controls/user_typing.h"

#include <QComboBox>
#include <QLineEdit>
#include <limits>

namespace forms {

namespace {

constexpr detail::ControlKind comboBoxKind{
    .name = u"ComboBox", .colors = detail::roles::field, .namedByLabel = true};

QComboBox* comboOf(const detail::ControlPeer& p) { return detail::widgetOf<QComboBox>(p); }

}  // namespace

ComboBox::ComboBox(Form& form, Design design)
    : StyledControl(form, design.name), design_(std::move(design)) {
    listFirst(Text);
}

void ComboBox::create(detail::Loader& loader) {
    auto* combo = detail::makeWidget<QComboBox>(loader, *this, design_, comboBoxKind);
    detail::showItemsToTools(peer(), *combo->model(), design_.sorted);
    combo->setEditable(true);
    // The edit field holds any length, as a text box does: Qt's default limit would cut a pasted
    // text, even between the two halves of a character.
    combo->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    combo->setDuplicatesEnabled(true);
    combo->setEditText(detail::toQString(design_.text));
    detail::observeTyping(*combo, peer().formName, name(), Text);
}

void ComboBox::AddItem(const String& item, std::source_location where) {
    detail::observeAddItem(name(), item, where);
    QComboBox* combo = comboOf(peer());
    const QString editText = combo->currentText();
    const int at = detail::addPosition(*combo->model(), design_.sorted, item);
    combo->insertItem(at, detail::toQString(item));
    // Adding an item selects none and leaves the edit field as it was.
    combo->setCurrentIndex(-1);
    combo->setEditText(editText);
}

String ComboBox::text() const { return detail::fromQString(comboOf(peer())->currentText()); }

void ComboBox::setText(String value) { comboOf(peer())->setEditText(detail::toQString(value)); }

}  // namespace forms
