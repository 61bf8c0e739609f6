// Writing the run time's values out as text and reading them back, for the observer's trace and
// the inspector's edits.
#include <forms/value_text.h>

#include <charconv>
#include <cstdio>
#include <string>

namespace forms {

namespace {

// Writes values as locale-independent text and parses such text strictly. Writing goes through
// ASCII buffers that are widened at the end; numeric parsing narrows the text to ASCII and lets
// number demand that all of it is consumed. Parsing reports bad text as an empty optional, not an
// exception.
String widened(const std::string& ascii) { return String(ascii.begin(), ascii.end()); }

// The text as ASCII, or nothing when it holds any other character.
std::optional<std::string> narrowed(const String& text) {
    std::string out;
    for (char16_t c : text) {
        // Refused because the cast would drop the high bits: U+0131 would turn into the digit 1.
        if (c > 0x7F) return std::nullopt;
        out.push_back(static_cast<char>(c));
    }
    return out;
}

// The whole of `text` as a number of type N in `base`, or nothing.
template <class N>
std::optional<N> number(const String& text, int base = 10) {
    const std::optional<std::string> ascii = narrowed(text);
    if (!ascii || ascii->empty()) return std::nullopt;
    N value{};
    const char* last = ascii->data() + ascii->size();
    std::from_chars_result r{};
    if constexpr (std::is_floating_point_v<N>)
        r = std::from_chars(ascii->data(), last, value);
    else
        r = std::from_chars(ascii->data(), last, value, base);
    // The number must fill the text and fit the type: for 16 bits, "12a" leaves a letter over and
    // "40000" is out of range. Blanks in front and a plus sign are refused too.
    if (r.ec != std::errc() || r.ptr != last) return std::nullopt;
    return value;
}

}  // namespace

String valueText(const String& value) { return value; }

String valueText(Truth value) { return isTrue(value) ? u"-1" : u"0"; }

String valueText(Color value) {
    char hex[16];
    // The prefix, eight digits and the closing null take 11 of the 16 characters.
    std::snprintf(hex, sizeof hex, "0x%08X", static_cast<unsigned>(value));
    return widened(hex);
}

String valueText(std::int16_t value) { return widened(std::to_string(value)); }

String valueText(float value) {
    char shortest[32];
    // Without a precision, to_chars writes the fewest digits that read back as the same float:
    // 0.1f gives "0.1".
    const auto r = std::to_chars(shortest, shortest + sizeof shortest, value);
    return widened(std::string(shortest, r.ptr));
}

String traceText(const Variant& value) {
    return std::visit(
        [](const auto& v) -> String {
            using V = std::decay_t<decltype(v)>;
            // A double is narrowed to float first, so it is traced with a float's digits. Types
            // not named here reach std::to_string, so a new alternative it cannot take needs its
            // own branch.
            if constexpr (std::is_same_v<V, std::monostate>)
                return u"Empty";
            else if constexpr (std::is_same_v<V, String> || std::is_same_v<V, Truth> ||
                               std::is_same_v<V, float> || std::is_same_v<V, std::int16_t>)
                return traceText(v);
            else if constexpr (std::is_same_v<V, double>)
                return traceText(static_cast<float>(v));
            else
                return widened(std::to_string(v));
        },
        value.value_);
}

template <>
std::optional<String> parseValue<String>(const String& text) {
    return text;
}

template <>
std::optional<Truth> parseValue<Truth>(const String& text) {
    // Accepts just the two texts valueText writes for a truth value; "1" and "True" give nothing.
    if (text == u"-1") return True;
    if (text == u"0") return False;
    return std::nullopt;
}

template <>
std::optional<Color> parseValue<Color>(const String& text) {
    // The length is fixed at "0x" plus eight digits, so shorter forms such as "0xFF" are refused.
    if (text.size() != 10 || text[0] != u'0' || (text[1] != u'x' && text[1] != u'X'))
        return std::nullopt;
    const std::optional<std::uint32_t> value = number<std::uint32_t>(text.substr(2), 16);
    // The top byte must be zero: "0x00FF8000" passes, "0x80000005" does not.
    if (!value || *value > 0x00FFFFFF) return std::nullopt;
    return *value;
}

template <>
std::optional<std::int16_t> parseValue<std::int16_t>(const String& text) {
    return number<std::int16_t>(text);
}

template <>
std::optional<float> parseValue<float>(const String& text) {
    // The words "inf" and "nan" are accepted as well, since from_chars reads them.
    return number<float>(text);
}

}  // namespace forms
