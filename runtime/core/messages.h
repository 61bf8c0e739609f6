// The run time's own texts in each of its message languages.
#pragma once

#include <forms/error.h>

#include <string>
#include <string_view>

namespace forms::core {

// The catalogue's description of an error number.
String errorDescription(int number, Language language);

// The body of the standard error message: the number and the description.
String errorMessage(const Error& error, Language language);

// Why a program could not open its windows.
enum class StartFailure {
    NoDisplay,        // none named, none to connect to
    UnknownPlatform,  // the display platform asked for (its name) is not one there is
    RefusedDisplay,   // the display named (its name) refused the connection
};
// The one line printed when the program cannot open its windows; `name` is the platform or the
// display, written with anything but printable ASCII as "?" and cut after 60 characters.
std::string startFailureLine(StartFailure failure, std::string_view name, Language language);
// The one line a program prints when the display cannot show colours (a palette screen).
const char* fewColoursLine(Language language);
// The one line a program prints when the font configuration finds no font to draw texts in.
const char* noFontLine(Language language);

}  // namespace forms::core
