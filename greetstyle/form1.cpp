// The styled greeting window's form design and handlers.
#include "form1.h"

namespace greetstyle {

// clang-format off
Form1::Form1()
    : Form({.name = "Form1", .caption = u"SALUTI",
            .clientWidth = 6165, .clientHeight = 5655,
            .backColor = 0x00FFFFFF,
            .font = {.face = u"Sans Serif", .size = 12, .bold = true},
            .startUpPosition = forms::SystemPlaces}) {
    // Each event is tied here to the member that handles it, and no other code calls those
    // members, so a handler without its line here never runs. The lambdas hold this, so they are
    // valid only while the form object lives.
    Load = [this] { Form_Load(); };
    Option1.Click = [this] { Option1_Click(); };
    Option2.Click = [this] { Option2_Click(); };
    Option3.Click = [this] { Option3_Click(); };
    Option4.Click = [this] { Option4_Click(); };
    Check2.Click = [this] { Check2_Click(); };
    Check3.Click = [this] { Check3_Click(); };
    Check4.Click = [this] { Check4_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command2.Click = [this] { Command2_Click(); };
}
// clang-format on

void Form1::Form_Load() {
    Option1.Value = forms::False;
    Option2.Value = forms::False;
    Option3.Value = forms::False;
    Option4.Value = forms::False;
    Text1.Enabled = forms::False;
    // The box starts with the form's bold font, so bold is switched off to agree with Check3,
    // which opens unchecked.
    Text1.FontBold = forms::False;
    // Both buttons stay off until one of the four option handlers enables them.
    Command1.Enabled = forms::False;
    Command3.Enabled = forms::False;
}

void Form1::Option1_Click() {
    Text1.Enabled = forms::True;
    // Colours are written 0x00BBGGRR, so the low byte is red.
    Text1.ForeColor = 0x000000FF;
    Command1.Enabled = forms::True;
    Command3.Enabled = forms::True;
}

void Form1::Option2_Click() {
    Text1.Enabled = forms::True;
    // Full green, brighter than the 0x0000C000 of the option's own caption.
    Text1.ForeColor = 0x0000FF00;
    Command1.Enabled = forms::True;
    Command3.Enabled = forms::True;
}

void Form1::Option3_Click() {
    Text1.Enabled = forms::True;
    Text1.ForeColor = 0x00FF0000;
    Command1.Enabled = forms::True;
    Command3.Enabled = forms::True;
}

void Form1::Option4_Click() {
    Text1.Enabled = forms::True;
    Text1.ForeColor = 0x00000000;
    Command1.Enabled = forms::True;
    Command3.Enabled = forms::True;
}

void Form1::Check2_Click() {
    // Each value is tested by itself, so any value other than these two leaves the font as it is.
    if (Check2.Value == forms::Checked) Text1.FontItalic = forms::True;
    if (Check2.Value == forms::Unchecked) Text1.FontItalic = forms::False;
}

void Form1::Check3_Click() {
    if (Check3.Value == forms::Checked) Text1.FontBold = forms::True;
    if (Check3.Value == forms::Unchecked) Text1.FontBold = forms::False;
}

void Form1::Check4_Click() {
    if (Check4.Value == forms::Checked) Text1.FontUnderline = forms::True;
    if (Check4.Value == forms::Unchecked) Text1.FontUnderline = forms::False;
}

// The new greeting goes in front with no separator: name "Ada" and box "Ciao Ada" give "Ciao
// AdaCiao Ada". An empty name still adds "Ciao ".
void Form1::Command1_Click() { Text1.Text = u"Ciao " + Text2.Text + Text1.Text; }

void Form1::Command3_Click() { Text1.Text = u""; }

void Form1::Command2_Click() { forms::End(); }

}  // namespace greetstyle
