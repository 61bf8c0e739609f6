// The run time's error value.
#include <forms/error.h>

#include "messages.h"

#include <utility>

namespace forms {

// Keeps an error's number and optional detail, and words them only on request, so one error can be
// described in either language.
Error::Error(int number) : number_(number) {}

Error::Error(int number, String detail) : number_(number), detail_(std::move(detail)) {}

String Error::description(Language language) const {
    String text = core::errorDescription(number_, language);
    if (!detail_.empty()) text += u": " + detail_;
    return text;
}

}  // namespace forms
