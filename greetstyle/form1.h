// The styled greeting window: a name, a colour option, style check boxes and the greeting box.
#pragma once

#include <forms/forms.h>

namespace greetstyle {

// The controls are members built in declaration order, each with this form as its first argument.
// They all exist before the constructor body in form1.cpp attaches the handlers to them.
class Form1 : public forms::Form {
  public:
    Form1();

  private:
    void Form_Load();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Check2_Click();
    void Check3_Click();
    void Check4_Click();
    void Command1_Click();
    void Command3_Click();
    void Command2_Click();

    // clang-format off
    forms::CommandButton Command1{*this, {.name = "Command1", .caption = u"V&isualizza", .left = 120, .top = 4800, .width = 1455, .height = 660, .backColor = 0x00C0FFFF, .tabIndex = 14, .style = forms::GraphicalButton}};
    // Holds the name. The handlers read it but never write it, so it survives both greeting and
    // clearing.
    forms::TextBox Text2{*this, {.name = "Text2", .text = u"", .left = 1560, .top = 120, .width = 4455, .height = 495, .tabIndex = 12}};
    // Declared before its check boxes because they take its address as their container. Their left
    // and top count from this frame, not from the form.
    forms::Frame Frame2{*this, {.name = "Frame2", .caption = u"Carattere", .left = 3720, .top = 840, .width = 2295, .height = 2535, .backColor = 0x00FFFFFF, .tabIndex = 8}};
    // A font given here replaces the form's font whole, so this caption is underlined but not
    // bold.
    forms::CheckBox Check4{*this, {.name = "Check4", .container = &Frame2, .caption = u"&Sottolineato", .left = 240, .top = 1920, .width = 1935, .height = 300, .backColor = 0x00FFFFFF,
                                   .font = forms::FontDesc{.face = u"Sans Serif", .size = 12, .underline = true}, .tabIndex = 11, .value = forms::Unchecked}};
    // Has no font of its own and so shows the form's bold, the very style it switches on.
    forms::CheckBox Check3{*this, {.name = "Check3", .container = &Frame2, .caption = u"&Grassetto", .left = 240, .top = 1320, .width = 1695, .height = 300, .backColor = 0x00FFFFFF, .tabIndex = 10, .value = forms::Unchecked}};
    forms::CheckBox Check2{*this, {.name = "Check2", .container = &Frame2, .caption = u"C&orsivo", .left = 240, .top = 600, .width = 1695, .height = 375, .backColor = 0x00FFFFFF,
                                   .font = forms::FontDesc{.face = u"Sans Serif", .size = 12, .italic = true}, .tabIndex = 9, .value = forms::Unchecked}};
    // Also starts from the form's bold font, which Form_Load turns off.
    forms::TextBox Text1{*this, {.name = "Text1", .text = u"", .left = 120, .top = 3600, .width = 5895, .height = 1095, .tabIndex = 7, .multiLine = true}};
    forms::CommandButton Command3{*this, {.name = "Command3", .caption = u"&Cancella", .left = 2400, .top = 4800, .width = 1455, .height = 660, .backColor = 0x00FFC0FF, .tabIndex = 6, .style = forms::GraphicalButton}};
    // The bytes run blue, green, red: 0x00FFC0C0 is red C0, green C0, blue FF, a light blue. No
    // handler disables this button.
    forms::CommandButton Command2{*this, {.name = "Command2", .caption = u"&Esci", .left = 4560, .top = 4800, .width = 1455, .height = 660, .backColor = 0x00FFC0C0, .tabIndex = 5, .style = forms::GraphicalButton}};
    // Has tab index 0 but takes no focus, so the keyboard starts at Option1 with index 1.
    forms::Frame Frame1{*this, {.name = "Frame1", .caption = u"Colore", .left = 240, .top = 840, .width = 1695, .height = 2535, .backColor = 0x00FFFFFF, .tabIndex = 0}};
    forms::OptionButton Option4{*this, {.name = "Option4", .container = &Frame1, .caption = u"&Nero", .left = 240, .top = 1920, .width = 975, .height = 375, .backColor = 0x00FFFFFF, .tabIndex = 4, .value = false}};
    // The caption's blue is C0, darker than the FF that Option3_Click gives the greeting text.
    forms::OptionButton Option3{*this, {.name = "Option3", .container = &Frame1, .caption = u"&Blu", .left = 240, .top = 1320, .width = 975, .height = 495, .backColor = 0x00FFFFFF, .foreColor = 0x00C00000, .tabIndex = 3, .value = false}};
    forms::OptionButton Option2{*this, {.name = "Option2", .container = &Frame1, .caption = u"&Verde", .left = 240, .top = 840, .width = 1335, .height = 495, .backColor = 0x00FFFFFF, .foreColor = 0x0000C000, .tabIndex = 2, .value = false}};
    forms::OptionButton Option1{*this, {.name = "Option1", .container = &Frame1, .caption = u"&Rosso", .left = 240, .top = 360, .width = 1335, .height = 435, .backColor = 0x00FFFFFF, .foreColor = 0x000000FF, .tabIndex = 1, .value = false}};
    // Stretching fits the picture to the box, 1560 x 1665 twips or 104 x 111 pixels, without
    // keeping its proportions.
    forms::Image Image1{*this, {.name = "Image1", .picture = "caps.bmp", .left = 2040, .top = 1320, .width = 1560, .height = 1665, .stretch = true}};
    forms::Label Label1{*this, {.name = "Label1", .caption = u"Nome:", .left = 240, .top = 120, .width = 1215, .height = 495, .backColor = 0x00FFFFFF, .tabIndex = 13}};
    // clang-format on
};

}  // namespace greetstyle
