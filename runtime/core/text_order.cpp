// The alphabetical order of sorted lists.
#include "text_order.h"

#include <algorithm>

namespace forms::core {

namespace {
// Compares texts with ASCII letters raised to capitals, and finds insertion points by binary
// search in that order, so a list given to sortedPosition must already be sorted by it.
char16_t foldAscii(char16_t c) {
    return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - u'a' + u'A') : c;
}
}  // namespace

bool alphabeticallyBefore(const String& a, const String& b) {
    const bool folded = std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(),
        [](char16_t x, char16_t y) { return foldAscii(x) < foldAscii(y); });
    if (folded) return true;
    const bool foldedAfter = std::lexicographical_compare(
        b.begin(), b.end(), a.begin(), a.end(),
        [](char16_t x, char16_t y) { return foldAscii(x) < foldAscii(y); });
    // Code units decide only between texts equal but for case: "Ab" precedes "ab". Without the
    // foldedAfter test, "B" would precede "a".
    return !foldedAfter && a < b;
}

std::size_t sortedPosition(const std::vector<String>& items, const String& item) {
    return static_cast<std::size_t>(
        std::upper_bound(items.begin(), items.end(), item, alphabeticallyBefore) - items.begin());
}

}  // namespace forms::core
