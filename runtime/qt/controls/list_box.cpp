// ListBox -> QListWidget, one column, one item selectable at a time.
//   AddItem         -> appended, or at its place in the one alphabetical order where Sorted
//                      (Qt's own sorting follows the user's locale, so it is not used)
//   Clear           -> removes every item
//   AddItem, Clear: each call told to the observer as it starts
//   IntegralHeight  -> the box shrinks to show whole rows only
//   colours         -> a field's roles: Base and Text
//   frame           -> on whole device pixels at fractional scales
#include <forms/controls.h>
#include <forms/observer.h>

#include "controls/control_widget.h"
#include "controls/device_pixel_frame.h"
#include "controls/item_order.h"

#include <QListWidget>

namespace forms {

namespace {

constexpr detail::ControlKind listBoxKind{
    .name = u"ListBox", .colors = detail::roles::field, .namedByLabel = true};

QListWidget* listOf(const detail::ControlPeer& p) { return detail::widgetOf<QListWidget>(p); }

// The height of one row in this list's font, measured on a row of the list itself.
int rowHeight(QListWidget* list) {
    list->addItem(QStringLiteral("Xg"));
    const int height = list->sizeHintForRow(0);
    delete list->takeItem(0);
    return height;
}

}  // namespace

ListBox::ListBox(Form& form, Design design)
    : StyledControl(form, design.name), design_(std::move(design)) {}

void ListBox::create(detail::Loader& loader) {
    auto* list = detail::makeWidget<QListWidget>(loader, *this, design_, listBoxKind);
    detail::showItemsToTools(peer(), *list->model(), design_.sorted);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    detail::keepFrameOnDevicePixels(list);
    if (design_.integralHeight) {
        const int row = rowHeight(list);
        const int frame = 2 * list->frameWidth();
        const int rows = std::max(1, (list->height() - frame) / row);
        list->resize(list->width(), rows * row + frame);
    }
}

void ListBox::AddItem(const String& item, std::source_location where) {
    detail::observeAddItem(name(), item, where);
    QListWidget* list = listOf(peer());
    const int at = detail::addPosition(*list->model(), design_.sorted, item);
    list->insertItem(at, detail::toQString(item));
}

void ListBox::Clear(std::source_location where) {
    detail::observeCall(name(), "Clear", where);
    listOf(peer())->clear();
}

}  // namespace forms
