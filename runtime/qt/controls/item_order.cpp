// Where AddItem puts an item in a combo box's or list box's list; what tools see of the list.
#include "controls/item_order.h"

#include <forms/qt/convert.h>

#include "core/text_order.h"

#include <QAbstractItemModel>
#include <vector>

namespace forms::detail {

int addPosition(const QAbstractItemModel& items, bool sorted, const String& item) {
    const int rows = items.rowCount();
    if (!sorted) return rows;
    std::vector<String> texts;
    texts.reserve(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row)
        texts.push_back(fromQString(items.index(row, 0).data().toString()));
    return static_cast<int>(core::sortedPosition(texts, item));
}

void showItemsToTools(ControlPeer& peer, QAbstractItemModel& items, bool sorted) {
    peer.items = &items;
    peer.design.own = {{u"Sorted", valueText(truthOf(sorted)), ValueType::TruthValue}};
}

}  // namespace forms::detail
