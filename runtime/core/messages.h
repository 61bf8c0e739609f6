// The run time's own texts in each of its message languages.
#pragma once

#include <forms/error.h>

namespace forms::core {

// The catalogue's description of an error number.
String errorDescription(int number, Language language);

// The body of the standard error message: the number and the description.
String errorMessage(const Error& error, Language language);

// The one line printed when there is no display to open windows on.
const char* noDisplayLine(Language language);
// The one line a program prints when the display cannot show colours (a palette screen).
const char* fewColoursLine(Language language);

}  // namespace forms::core
