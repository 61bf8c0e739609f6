// Reading an object's saved state.
#include "saved_state.h"

#include "core/trim.h"

#include <forms/error.h>

namespace forms::core {

// Cuts the text at semicolons, then each trimmed piece at its first "=", so "A=b=c" gives the name
// "A" and the value "b=c". Repeated names are all kept, and a value may be empty but cannot
// contain a semicolon.
std::vector<std::pair<String, String>> parseSavedState(const String& state) {
    const std::u16string_view text = state;
    std::vector<std::pair<String, String>> entries;
    std::size_t start = 0;
    // After a final ";" start equals the size, which substr still accepts.
    while (start <= text.size()) {
        std::size_t end = text.find(u';', start);
        if (end == String::npos) end = text.size();
        const std::u16string_view entry = trimmed(text.substr(start, end - start));
        start = end + 1;
        if (entry.empty()) continue;
        const std::size_t equals = entry.find(u'=');
        const std::u16string_view name = trimmed(entry.substr(0, equals));
        if (equals == String::npos || name.empty())
            throw Error(errors::InvalidPropertyValue,
                        u"saved state entry \"" + String(entry) + u"\"");
        entries.emplace_back(name, trimmed(entry.substr(equals + 1)));
    }
    return entries;
}

}  // namespace forms::core
