// Reading an object's saved state.
#include "saved_state.h"

#include <forms/error.h>

namespace forms::core {

namespace {

// Cuts the state at semicolons, trims each piece and splits it at its first equals sign. There is
// no quoting, so a value cannot contain a semicolon. The first bad entry throws and no list is
// returned.
String trimmed(const String& s) {
    std::size_t begin = 0, end = s.size();
    while (begin < end && (s[begin] == u' ' || s[begin] == u'\t' || s[begin] == u'\n')) ++begin;
    while (end > begin && (s[end - 1] == u' ' || s[end - 1] == u'\t' || s[end - 1] == u'\n')) --end;
    return s.substr(begin, end - begin);
}

}  // namespace

std::vector<std::pair<String, String>> parseSavedState(const String& state) {
    std::vector<std::pair<String, String>> entries;
    std::size_t start = 0;
    while (start <= state.size()) {
        std::size_t end = state.find(u';', start);
        if (end == String::npos) end = state.size();
        const String entry = trimmed(state.substr(start, end - start));
        // After the last piece this is one past the size, which ends the loop.
        start = end + 1;
        if (entry.empty()) continue;
        const std::size_t equals = entry.find(u'=');
        if (equals == String::npos)
            throw Error(errors::InvalidPropertyValue, u"saved state entry \"" + entry + u"\"");
        String name = trimmed(entry.substr(0, equals));
        if (name.empty())
            throw Error(errors::InvalidPropertyValue, u"saved state entry \"" + entry + u"\"");
        // Later equals signs stay in the value: "A=b=c" gives "A" and "b=c". Repeated names are
        // all kept.
        entries.emplace_back(std::move(name), trimmed(entry.substr(equals + 1)));
    }
    return entries;
}

}  // namespace forms::core
