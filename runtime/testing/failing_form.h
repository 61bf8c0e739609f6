// A window whose one button fails as a run-time operation would, for the tests of the run
// time's error message: no program has an operation that fails for what its user enters.
#pragma once

#include <forms/forms.h>

namespace forms::testing {

// The form "Failing": its button "Command1" throws the run time's error `number` with `detail`.
class FailingForm : public forms::Form {
  public:
    static inline int number = forms::errors::InvalidPropertyValue;
    static inline forms::String detail;

    FailingForm()
        : Form(
              {.name = "Failing", .caption = u"Prova", .clientWidth = 3000, .clientHeight = 1500}) {
        Command1.Click = [] { throw forms::Error(number, detail); };
    }

    // clang-format off
    forms::CommandButton Command1{*this, {.name = "Command1", .caption = u"Prova", .left = 120, .top = 120, .width = 1815, .height = 660}};
    // clang-format on
};

}  // namespace forms::testing
