// A design whose second control's member and design name differ: the name check must fail here.
#pragma once

#include <forms/forms.h>

class Misnamed : public forms::Form {
  public:
    Misnamed() : Form({.name = "Misnamed"}) {}

    // clang-format off
    forms::TextBox Text1{*this, {.name = "Text1", .left = 120, .top = 120, .width = 1200, .height = 400}};
    forms::TextBox Text2{*this,
                         {.name = "Text3", .left = 120, .top = 600, .width = 1200, .height = 400}};
    // clang-format on
};
