// The greeting banner window: four colour options colour the banner; two buttons fill and empty it.
#pragma once

#include <forms/forms.h>

namespace greetbanner {

// Label1 is the state the handlers share: the options write its colour, Command1 and Command3 its
// text. Neither write touches the other, so colour and text can change in any order once an option
// has enabled the two buttons.
class Form1 : public forms::Form {
  public:
    Form1();

  private:
    void Form_Load();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    // clang-format off
    forms::Label Label1{*this, {.name = "Label1", .left = 240, .top = 120, .width = 5175, .height = 615,
                                .backColor = 0x00FFFFFF, .font = forms::FontDesc{.face = u"Sans Serif", .size = 18, .bold = true},
                                .tabIndex = 0, .alignment = forms::AlignCenter, .borderStyle = forms::SingleBorder}};
    // The frame must stay declared before the options, because members are built in order of
    // declaration and each option is given its address as container.
    forms::Frame Frame1{*this, {.name = "Frame1", .caption = u"Scegli il colore", .left = 240, .top = 960, .width = 2055, .height = 2535,
                                .backColor = 0x00FFFFFF, .tabIndex = 1}};
    // Positions inside the frame count from the frame, not the window: a top of 360 lies below the
    // frame's own top of 960.
    forms::OptionButton Option1{*this, {.name = "Option1", .container = &Frame1, .caption = u"Rosso", .left = 240, .top = 360, .width = 1335, .height = 435,
                                        .backColor = 0x00FFFFFF, .foreColor = 0x000000FF, .tabIndex = 2}};
    forms::OptionButton Option2{*this, {.name = "Option2", .container = &Frame1, .caption = u"Verde", .left = 240, .top = 840, .width = 1335, .height = 495,
                                        .backColor = 0x00FFFFFF, .foreColor = 0x0000C000, .tabIndex = 3}};
    // Colours hold blue in the high byte and red in the low one, so 0x00C00000 is a dark blue,
    // while the handler gives the banner 0x00FF0000.
    forms::OptionButton Option3{*this, {.name = "Option3", .container = &Frame1, .caption = u"Blu", .left = 240, .top = 1320, .width = 1455, .height = 495,
                                        .backColor = 0x00FFFFFF, .foreColor = 0x00C00000, .tabIndex = 4}};
    // No text colour is set here, but the handler writes black explicitly, since the banner may
    // still have another option's colour.
    forms::OptionButton Option4{*this, {.name = "Option4", .container = &Frame1, .caption = u"Nero", .left = 240, .top = 1920, .width = 1575, .height = 375,
                                        .backColor = 0x00FFFFFF, .tabIndex = 5}};
    forms::CommandButton Command1{*this, {.name = "Command1", .caption = u"Visualizza", .left = 3360, .top = 1080, .width = 1815, .height = 660,
                                          .backColor = 0x00C0FFFF, .tabIndex = 6, .style = forms::GraphicalButton}};
    // The tab order follows the indexes, not the layout: Command2 (7) comes before Command3 (8)
    // although it stands lower, at 2760 against 1920.
    forms::CommandButton Command2{*this, {.name = "Command2", .caption = u"Esci", .left = 3360, .top = 2760, .width = 1815, .height = 660,
                                          .backColor = 0x00FFC0C0, .tabIndex = 7, .style = forms::GraphicalButton}};
    forms::CommandButton Command3{*this, {.name = "Command3", .caption = u"Cancella", .left = 3360, .top = 1920, .width = 1815, .height = 660,
                                          .backColor = 0x00FFC0FF, .tabIndex = 8, .style = forms::GraphicalButton}};
    // clang-format on
};

}  // namespace greetbanner
