// A program whose only window fails at a click, under the inspector: the error path's tests.
#pragma once

#include "failing_form.h"
#include "inspected_programs.h"

#include <forms/forms.h>

inline const InspectedProgram failing{
    "failing", {.title = u"capitals", .language = forms::Language::Italian}, [](forms::Program& p) {
        p.start<forms::testing::FailingForm>();
    }};
