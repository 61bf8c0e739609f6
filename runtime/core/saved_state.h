// Reading an object's saved state: "Name=Value" entries separated by semicolons.
#pragma once

#include <forms/values.h>

#include <utility>
#include <vector>

namespace forms::core {

// The entries in their order, names and values without the blanks around them; empty entries
// are skipped. An entry without "=" or without a name is an InvalidPropertyValue error.
std::vector<std::pair<String, String>> parseSavedState(const String& state);

}  // namespace forms::core
