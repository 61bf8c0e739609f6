// The one rule for an "&" in a caption: it marks the next character as the access key and is not
// shown; "&&" shows one "&"; an "&" that ends the caption marks nothing and is not shown either.
#pragma once

#include <forms/values.h>

#include <string_view>

namespace forms::core {

// The caption as drawn and as read out.
String shownCaption(std::u16string_view caption);

bool hasAccessKey(std::u16string_view caption);

}  // namespace forms::core
