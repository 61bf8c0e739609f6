// The one alphabetical order of sorted lists, the same on every machine whatever its locale.
#pragma once

#include <forms/values.h>

#include <cstddef>
#include <vector>

namespace forms::core {

// Orders texts by their code units with ASCII letters compared without case; texts that differ
// only in case are then ordered by their code units, so the order is total and stable.
bool alphabeticallyBefore(const String& a, const String& b);

// Where `item` goes in `items`, kept in alphabetical order: after any equal items.
std::size_t sortedPosition(const std::vector<String>& items, const String& item);

}  // namespace forms::core
