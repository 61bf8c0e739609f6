// The greeting window: a name, the growing greeting, and the colour and font dialogs.
#pragma once

#include <forms/forms.h>

namespace greetwin {

// Collects a name and builds up a greeting whose look comes from two dialogs. The menu handlers
// open the dialogs on CommonDialog1, which holds the choices until cmdVisualizza_Click copies them
// to Text1 along with the new text. CommonDialog1 is thus the only link between the menus and the
// greeting.
class Form2 : public forms::Form {
  public:
    Form2();

  private:
    // Private because only the lambdas set in the constructor call these handlers.
    void Form_Load();
    void mnuColore_Click();
    void mnuCarattere_Click();
    void cmdVisualizza_Click();
    void cmdCancella_Click();
    void cmdEsci_Click();

    // clang-format off
    forms::ObjectControl CommonDialog1{*this, {.name = "CommonDialog1", .className = u"CommonDialog", .savedState = u"FontSize=8"}};
    // Declaration order is not tab order: the tabIndex values run from cmdEsci at 0 to this button
    // at 5.
    forms::CommandButton cmdVisualizza{*this, {.name = "cmdVisualizza", .caption = u"&Visualizza", .left = 120, .top = 3600, .width = 1455, .height = 660,
                                               .backColor = 0x00C0FFFF, .tabIndex = 5, .style = forms::GraphicalButton}};
    forms::TextBox Text2{*this, {.name = "Text2", .left = 1560, .top = 120, .width = 4455, .height = 495, .tabIndex = 3}};
    // Its right edge, 3360 + 2655 = 6015, lines up with those of Text2 and cmdEsci, so a change of
    // width here breaks that alignment.
    forms::TextBox Text1{*this, {.name = "Text1", .left = 3360, .top = 1320, .width = 2655, .height = 2055, .tabIndex = 2, .multiLine = true}};
    forms::CommandButton cmdCancella{*this, {.name = "cmdCancella", .caption = u"&Cancella", .left = 2400, .top = 3600, .width = 1455, .height = 660,
                                             .backColor = 0x00FFC0FF, .tabIndex = 1, .style = forms::GraphicalButton}};
    forms::CommandButton cmdEsci{*this, {.name = "cmdEsci", .caption = u"&Esci", .left = 4560, .top = 3600, .width = 1455, .height = 660,
                                         .backColor = 0x00FFC0C0, .tabIndex = 0, .style = forms::GraphicalButton}};
    forms::Image Image1{*this, {.name = "Image1", .picture = "caps.bmp", .left = 360, .top = 1320, .width = 2880, .height = 2025, .stretch = true}};
    forms::Label Label1{*this, {.name = "Label1", .caption = u"Nome:", .left = 240, .top = 120, .width = 1215, .height = 495,
                                .backColor = 0x00FFFFFF, .tabIndex = 4}};

    // Declared before its two entries because members are constructed in declaration order and
    // both take its address as parent.
    forms::Menu mnuScelta{*this, {.name = "mnuScelta", .caption = u"Scegli"}};
    forms::Menu mnuColore{*this, {.name = "mnuColore", .parent = &mnuScelta, .caption = u"Colore"}};
    forms::Menu mnuCarattere{*this, {.name = "mnuCarattere", .parent = &mnuScelta, .caption = u"Carattere"}};
    // clang-format on
};

}  // namespace greetwin
