// The launcher window's design and handlers.
#include "form1.h"

#include "form2.h"

namespace greetwin {

// clang-format off
Form1::Form1()
    : Form({.name = "Form1", .caption = u"SALUTI",
            .clientWidth = 5580, .clientHeight = 3915,
            .backColor = 0x00FFFFFF,
            .font = {.face = u"Sans Serif", .size = 12, .bold = true},
            .startUpPosition = forms::SystemPlaces}) {
    mnuForm1.Click = [this] { mnuForm1_Click(); };
    mnuEsci.Click = [this] { mnuEsci_Click(); };
}
// clang-format on

void Form1::mnuForm1_Click() { forms::instance<Form2>().Show(); }

void Form1::mnuEsci_Click() { forms::End(); }

}  // namespace greetwin
