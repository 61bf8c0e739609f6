// The launcher window: the picture under a menu bar that opens the greeting window or ends.
#pragma once

#include <forms/forms.h>

namespace greetwin {

class Form1 : public forms::Form {
  public:
    Form1();

  private:
    void mnuForm1_Click();
    void mnuEsci_Click();

    // clang-format off
    forms::Image Image1{*this, {.name = "Image1", .picture = "caps.bmp", .left = 0, .top = 0, .width = 5640, .height = 3945, .stretch = true}};

    forms::Menu mnuForm{*this, {.name = "mnuForm", .caption = u"Visualizza Form"}};
    forms::Menu mnuForm1{*this, {.name = "mnuForm1", .parent = &mnuForm, .caption = u"Form1"}};
    forms::Menu mnuEsci{*this, {.name = "mnuEsci", .caption = u"Esci"}};
    // clang-format on
};

}  // namespace greetwin
