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
    template <class U>
    requires(!std::is_same_v<std::remove_cvref_t<U>, Located> && std::is_convertible_v<U&&, T>)
        Located(U&& v, std::source_location at = std::source_location::current())
        : value(std::forward<U>(v)), where(at) {}

    T value;
    std::source_location where;
};

}  // namespace forms
