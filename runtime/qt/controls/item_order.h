// Where AddItem puts an item in the list of a combo box or a list box.
#pragma once

#include <forms/values.h>

class QAbstractItemModel;

namespace forms::detail {

// The row for `item`: after the last row, or at its place in the one alphabetical order when
// the list is sorted.
int addPosition(const QAbstractItemModel& items, bool sorted, const String& item);

}  // namespace forms::detail
