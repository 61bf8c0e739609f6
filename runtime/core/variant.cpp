// Converting variants to a 4-byte integer, a truth value and a 4-byte float.
#include <forms/error.h>
#include <forms/variant.h>

#include "core/trim.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace forms {

namespace {

// The text without the blanks around it, as ASCII; nullopt when it holds any other character.
std::optional<std::string> trimmedAscii(const String& text) {
    // Blanks inside the text are kept, so "1 2" passes here and is refused later by numberOf.
    std::string out;
    for (const char16_t c : core::trimmed(text)) {
        if (c > 0x7F) return std::nullopt;
        out.push_back(static_cast<char>(c));
    }
    return out;
}

// Only `a` is folded, so `b` must be given in lower case.
bool equalsIgnoringCase(const std::string& a, const char* b) {
    const std::size_t n = std::char_traits<char>::length(b);
    if (a.size() != n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        const char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (x != b[i]) return false;
    }
    return true;
}

// A decimal number written with an optional sign, digits, a point and an exponent.
double numberOf(const String& text) {
    const std::optional<std::string> ascii = trimmedAscii(text);
    if (!ascii || ascii->empty()) throw Error(errors::TypeMismatch);
    const char* first = ascii->data();
    const char* last = first + ascii->size();
    bool negative = false;
    // from_chars accepts no leading plus, so the sign is taken off here. The next test then
    // refuses a second sign, as in "+-5", and a sign with nothing after it.
    if (*first == '+' || *first == '-') negative = *first++ == '-';
    // from_chars would also read "inf" and "nan", which are no numbers here.
    if (first == last || !(std::isdigit(static_cast<unsigned char>(*first)) || *first == '.'))
        throw Error(errors::TypeMismatch);
    double value = 0;
    // from_chars ignores the locale: the decimal separator is a point everywhere, and "1,5" stops
    // at the comma and becomes a TypeMismatch below.
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    // Tested before the leftover characters, so "1e400" is an Overflow and not a TypeMismatch.
    if (error == std::errc::result_out_of_range) throw Error(errors::Overflow);
    // A lone "." gets past the first-character test and is caught here by the error code; "12abc"
    // is caught because reading ended early.
    if (error != std::errc() || end != last) throw Error(errors::TypeMismatch);
    return negative ? -value : value;
}

std::int32_t int32Of(double value) {
    // rint rounds in the default mode: to the nearest, halves to the even neighbour.
    const double rounded = std::rint(value);
    // The range is checked after rounding: 2147483647.4 fits, while 2147483647.5 rounds up to
    // 2147483648 and overflows. The negated form also catches NaN, for which both comparisons are
    // false. Without this check the cast would be undefined.
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) throw Error(errors::Overflow);
    return static_cast<std::int32_t>(rounded);
}

float floatOf(double value) {
    // Only a finite value too large for a float is an error, such as 1e39; infinity and NaN pass
    // through unchanged.
    if (std::isfinite(value) &&
        std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max()))
        throw Error(errors::Overflow);
    return static_cast<float>(value);
}

// Merges several lambdas into one object whose call operators overload each other, so std::visit
// picks the one matching the type held.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};

}  // namespace

std::int32_t Variant::toInt32() const {
    // std::visit needs one return type from all the lambdas, hence the explicit ones where the
    // body alone would give another. Fractions round to even: 2.5 gives 2 and 3.5 gives 4.
    return std::visit(Overloaded{
                          [](std::monostate) -> std::int32_t { return 0; },
                          [](std::int16_t v) -> std::int32_t { return v; },
                          [](std::int32_t v) { return v; },
                          [](float v) { return int32Of(v); },
                          [](double v) { return int32Of(v); },
                          [](Truth v) -> std::int32_t { return static_cast<std::int16_t>(v); },
                          [](const String& v) { return int32Of(numberOf(v)); },
                      },
                      value_);
}

// Numbers are compared with zero unrounded, so 0.4 is true here although toInt32 makes it 0.
Truth Variant::toTruth() const {
    return std::visit(Overloaded{
                          [](std::monostate) { return False; },
                          [](std::int16_t v) { return truthOf(v != 0); },
                          [](std::int32_t v) { return truthOf(v != 0); },
                          [](float v) { return truthOf(v != 0.0f); },
                          [](double v) { return truthOf(v != 0.0); },
                          [](Truth v) { return v; },
                          [](const String& v) {
                              // The words are tried first because numberOf would throw on them.
                              // Text that is neither word, including non-ASCII text, goes on to
                              // numberOf, which converts it or throws.
                              const std::optional<std::string> ascii = trimmedAscii(v);
                              if (ascii && equalsIgnoringCase(*ascii, "true")) return True;
                              if (ascii && equalsIgnoringCase(*ascii, "false")) return False;
                              return truthOf(numberOf(v) != 0.0);
                          },
                      },
                      value_);
}

// Integers need no range check, but a 4-byte one beyond 24 bits can lose precision: 16777217
// becomes 16777216.
float Variant::toFloat() const {
    return std::visit(Overloaded{
                          [](std::monostate) { return 0.0f; },
                          [](std::int16_t v) { return static_cast<float>(v); },
                          [](std::int32_t v) { return static_cast<float>(v); },
                          [](float v) { return v; },
                          [](double v) { return floatOf(v); },
                          [](Truth v) { return static_cast<float>(static_cast<std::int16_t>(v)); },
                          [](const String& v) { return floatOf(numberOf(v)); },
                      },
                      value_);
}

}  // namespace forms
