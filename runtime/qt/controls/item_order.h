// Where AddItem puts an item in the list of a combo box or a list box, and the design value that
// says so.
#pragma once

#include <forms/introspection.h>
#include <forms/values.h>

class QAbstractItemModel;

namespace forms::detail {

// The row for `item`: after the last row, or at its place in the one alphabetical order when
// the list is sorted.
int addPosition(const QAbstractItemModel& items, bool sorted, const String& item);

// The list's Sorted, one of its kind's own design values, as tools show it.
introspection::HeldValue sortedDesignValue(bool sorted);

}  // namespace forms::detail
