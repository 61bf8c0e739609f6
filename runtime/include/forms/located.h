// A value with the place in the program's code it was given at: the line of a handler's write
// or comparison, told to the observer beside the value.
#pragma once

#include <source_location>
#include <type_traits>
#include <utility>

namespace forms {

// Made where a value converts to a parameter of this type, so that the default argument names
// the caller's line: `Text1.Enabled = True` passes the line of the assignment.
template <class T>
struct Located {
    // The value converts to T where the caller wrote it, as for a parameter of type T.
    Located(T v, std::source_location at = std::source_location::current())
        : value(std::move(v)), where(at) {}
    // Where T is a class, also what T is made from (`u"Ciao"` for a text), which would otherwise
    // take two conversions.
    template <class U>
    requires(std::is_class_v<T> && !std::is_same_v<std::remove_cvref_t<U>, Located> &&
             !std::is_same_v<std::remove_cvref_t<U>, T> && std::is_convertible_v<U&&, T>)
        Located(U&& v, std::source_location at = std::source_location::current())
        : value(std::forward<U>(v)), where(at) {}

    T value;
    std::source_location where;
};

}  // namespace forms
