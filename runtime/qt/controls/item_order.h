// What the combo box's and the list box's AddItem have in common: the call told to the observer,
// where the item goes, and the design value that says so.
#pragma once

#include <forms/introspection.h>
#include <forms/observer.h>
#include <forms/value_text.h>
#include <forms/values.h>

#include <source_location>

class QAbstractItemModel;

namespace forms::detail {

// Tells the observer of `control`'s AddItem of `item` as the call starts.
inline void observeAddItem(const char* control, const String& item,
                           const std::source_location& where) {
    if (!observer) [[likely]]
        return;
    const String argument = traceText(item);
    observeCall(control, "AddItem", where, {&argument, 1});
}

// The row for `item`: after the last row, or at its place in the one alphabetical order when
// the list is sorted.
int addPosition(const QAbstractItemModel& items, bool sorted, const String& item);

// The list's Sorted, one of its kind's own design values, as tools show it.
introspection::HeldValue sortedDesignValue(bool sorted);

}  // namespace forms::detail
