// The region and capitals window: a combo box of regions and the sorted list of their capitals.
#pragma once

#include <forms/forms.h>

namespace capitals {

// The controls are members built on *this, so they exist before the constructor's body attaches
// the handlers to them.
class Form1 : public forms::Form {
  public:
    Form1();

  private:
    void Form_Load();
    void Command1_Click();
    void Command2_Click();

    // clang-format off
    forms::CommandButton Command1{*this, {.name = "Command1", .caption = u"Visualizza Capoluoghi", .left = 240, .top = 3600, .width = 1815, .height = 660,
                                          .backColor = 0x00C0E0FF, .tabIndex = 4, .style = forms::GraphicalButton}};
    // A DropDownCombo keeps its text editable, so the press handler may meet any text, not just
    // one of the three regions.
    forms::ComboBox cboRegione{*this, {.name = "cboRegione", .text = u"", .left = 120, .top = 720, .width = 1815, .height = 420,
                                       .font = forms::FontDesc{.face = u"Sans Serif", .size = 12}, .tabIndex = 2, .style = forms::DropDownCombo, .sorted = true}};
    // The list starts at 720 twips while Label1 reaches down to 240 + 495 = 735, so the two
    // overlap by 15 twips, one pixel. Because of integralHeight, 2448 is an upper bound: the list
    // shrinks to whole rows.
    forms::ListBox lstProvincie{*this, {.name = "lstProvincie", .left = 2160, .top = 720, .width = 1935, .height = 2448,
                                        .font = forms::FontDesc{.face = u"Sans Serif", .size = 12}, .tabIndex = 1, .sorted = true, .integralHeight = true}};
    // Tab index 0 gives this button the focus when the window opens, so Space pressed at once ends
    // the program.
    forms::CommandButton Command2{*this, {.name = "Command2", .caption = u"Esci", .left = 2400, .top = 3600, .width = 1815, .height = 660,
                                          .backColor = 0x00FFC0C0, .tabIndex = 0, .style = forms::GraphicalButton}};
    forms::Label Label1{*this, {.name = "Label1", .caption = u"Scegli la Regione:", .left = 120, .top = 240, .width = 2895, .height = 495,
                                .backColor = 0x00FFFFFF, .font = forms::FontDesc{.face = u"Sans Serif", .size = 12}, .tabIndex = 3, .alignment = forms::AlignLeft, .borderStyle = forms::NoBorder}};
    // clang-format on
};

}  // namespace capitals
