// The run time's values written out as text and read back, as the observer and the inspector
// show and edit them: truth values -1 and 0, colours 0x00BBGGRR, sizes in points.
#pragma once

#include <forms/values.h>
#include <forms/variant.h>

#include <cstdint>
#include <optional>
#include <type_traits>

namespace forms {

// The value as it is edited: a text as it is, the others as numbers.
String valueText(const String& value);
String valueText(Truth value);
String valueText(Color value);
String valueText(std::int16_t value);
String valueText(float value);

// The value as it is traced: a text in double quotes, the others as above.
template <class T>
String traceText(const T& value) {
    if constexpr (std::is_same_v<T, String>) {
        // Sized once: a long greeting is copied once, not grown into.
        String quoted;
        quoted.reserve(value.size() + 2);
        quoted += u'"';
        quoted += value;
        quoted += u'"';
        return quoted;
    } else
        return valueText(value);
}
String traceText(const Variant& value);

// The value that `text` writes out as, or nothing when it is not one of that type.
template <class T>
std::optional<T> parseValue(const String& text);
template <>
std::optional<String> parseValue<String>(const String& text);
template <>
std::optional<Truth> parseValue<Truth>(const String& text);
template <>
std::optional<Color> parseValue<Color>(const String& text);
template <>
std::optional<std::int16_t> parseValue<std::int16_t>(const String& text);
template <>
std::optional<float> parseValue<float>(const String& text);

}  // namespace forms
