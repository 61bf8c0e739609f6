// The greeting banner window's design and its eight handlers, each a fixed sequence of writes.
#include "form1.h"

namespace greetbanner {

// clang-format off
Form1::Form1()
    : Form({.name = "Form1", .caption = u"SALUTI",
            .clientWidth = 5580, .clientHeight = 3915,
            .backColor = 0x00FFFFFF,
            .font = {.face = u"Sans Serif", .size = 12, .bold = true},
            .startUpPosition = forms::SystemPlaces}) {
    Load = [this] { Form_Load(); };
    Option1.Click = [this] { Option1_Click(); };
    Option2.Click = [this] { Option2_Click(); };
    Option3.Click = [this] { Option3_Click(); };
    Option4.Click = [this] { Option4_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
}
// clang-format on

void Form1::Form_Load() {
    // No colour is chosen at the start, so Command1 and Command3 stay disabled until an option is
    // clicked. Command2 is left alone and can end the program from the start.
    Option1.Value = forms::False;
    Option2.Value = forms::False;
    Option3.Value = forms::False;
    Option4.Value = forms::False;
    Command1.Enabled = forms::False;
    Command3.Enabled = forms::False;
}

void Form1::Option1_Click() {
    // Only the colour is written, so a greeting already shown changes colour at once and keeps its
    // text.
    Label1.ForeColor = 0x000000FF;
    Command1.Enabled = forms::True;
    Command3.Enabled = forms::True;
}

void Form1::Option2_Click() {
    // This is full green, brighter than the 0x0000C000 of the option's own caption.
    Label1.ForeColor = 0x0000FF00;
    Command1.Enabled = forms::True;
    Command3.Enabled = forms::True;
}

void Form1::Option3_Click() {
    Label1.ForeColor = 0x00FF0000;
    Command1.Enabled = forms::True;
    Command3.Enabled = forms::True;
}

void Form1::Option4_Click() {
    Label1.ForeColor = 0x00000000;
    Command1.Enabled = forms::True;
    Command3.Enabled = forms::True;
}

// The greeting appears in the colour set by the last option clicked.
void Form1::Command1_Click() { Label1.Caption = u"BUON GIORNO"; }

// The colour and the enabled buttons stay as they are, so the next press of Command1 shows the
// greeting in the same colour.
void Form1::Command3_Click() { Label1.Caption = u""; }

void Form1::Command2_Click() { forms::End(); }

}  // namespace greetbanner
