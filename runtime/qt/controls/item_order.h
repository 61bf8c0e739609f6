// What the combo box and the list box have in common: their AddItem told to the observer, where
// it puts the item, and what tools see of their items.
#pragma once

#include <forms/introspection.h>
#include <forms/observer.h>
#include <forms/value_text.h>
#include <forms/values.h>

#include "form/peer.h"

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

// Shows tools the list's items (held_values.cpp) and its Sorted among its kind's own design
// values.
void showItemsToTools(ControlPeer& peer, QAbstractItemModel& items, bool sorted);

}  // namespace forms::detail
