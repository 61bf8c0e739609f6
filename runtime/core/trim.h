// The one rule for the blanks around a text.
#pragma once

#include <string_view>

namespace forms::core {

// `text` without the spaces, tabs and line ends around it. Every caller trims a text written by
// hand: a saved state spread over lines, a number or truth word in a variant's text, a label's
// caption as a control's name. None of them reads meaning into a blank at either end.
std::u16string_view trimmed(std::u16string_view text);

}  // namespace forms::core
