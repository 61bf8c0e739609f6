// A variant: the value that crosses a dispatch interface, with its conversions to the types of
// the places it is written to.
#pragma once

#include <forms/values.h>

#include <cstdint>
#include <variant>

namespace forms {

class Variant {
  public:
    enum class Type { Empty, Int16, Int32, Float32, Float64, Boolean, Text };

    Variant() = default;
    Variant(std::int16_t value) : value_(value) {}
    Variant(std::int32_t value) : value_(value) {}
    Variant(float value) : value_(value) {}
    Variant(double value) : value_(value) {}
    Variant(Truth value) : value_(value) {}
    Variant(String value) : value_(std::move(value)) {}
    Variant(const char16_t* value) : value_(String(value)) {}

    Type type() const { return static_cast<Type>(value_.index()); }
    bool isEmpty() const { return type() == Type::Empty; }

    // The conversions throw the run time's error: TypeMismatch (13) for a value that is no
    // number (a text that does not read as one), Overflow (6) for one out of the target's range.
    // A 4-byte integer; fractions round to the nearest, halves to the even neighbour.
    std::int32_t toInt32() const;
    // A truth value: zero is False, any other number True; texts "True"/"False" in any case,
    // or a number.
    Truth toTruth() const;
    // A 4-byte float, to the nearest.
    float toFloat() const;

    friend bool operator==(const Variant&, const Variant&) = default;
    // The variant written out as the observer shows it (value_text.h).
    friend String traceText(const Variant& value);

  private:
    // The alternatives are in the order of Type.
    std::variant<std::monostate, std::int16_t, std::int32_t, float, double, Truth, String> value_;
};

}  // namespace forms
