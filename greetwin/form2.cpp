// The greeting window's design and handlers.
#include "form2.h"

namespace greetwin {

namespace dlg = forms::common_dialog;

// clang-format off
Form2::Form2()
    : Form({.name = "Form2", .caption = u"SALUTI",
            .clientWidth = 6165, .clientHeight = 4455,
            .backColor = 0x00FFFFFF,
            .font = {.face = u"Sans Serif", .size = 12, .bold = true},
            .startUpPosition = forms::SystemPlaces}) {
    // The controls are members and already constructed when this body runs, so their handlers can
    // be attached here.
    Load = [this] { Form_Load(); };
    mnuColore.Click = [this] { mnuColore_Click(); };
    mnuCarattere.Click = [this] { mnuCarattere_Click(); };
    cmdVisualizza.Click = [this] { cmdVisualizza_Click(); };
    cmdCancella.Click = [this] { cmdCancella_Click(); };
    cmdEsci.Click = [this] { cmdEsci_Click(); };
}
// clang-format on

void Form2::Form_Load() { CommonDialog1.put(dlg::Flags, 1); }

// The chosen colour stays in CommonDialog1; the greeting changes only at the next cmdVisualizza
// click.
void Form2::mnuColore_Click() { CommonDialog1.call(dlg::ShowColor); }

void Form2::mnuCarattere_Click() { CommonDialog1.call(dlg::ShowFont); }

void Form2::cmdVisualizza_Click() {
    const forms::String name = Text2.Text;
    const forms::String previous = Text1.Text;
    // The newest greeting goes in front with no separator: "Bo" after "Ciao Ada" gives "Ciao
    // BoCiao Ada".
    Text1.Text = u"Ciao " + name + previous;
    // Colour and font are read from the dialog control on every click, whether or not a dialog was
    // opened, and apply to the whole box.
    Text1.ForeColor = CommonDialog1.get(dlg::Color).toInt32();
    Text1.Font.Bold = CommonDialog1.get(dlg::FontBold).toTruth();
    Text1.Font.Italic = CommonDialog1.get(dlg::FontItalic).toTruth();
    Text1.Font.Underline = CommonDialog1.get(dlg::FontUnderline).toTruth();
    Text1.FontSize = CommonDialog1.get(dlg::FontSize).toFloat();
}

// Colour, font and the name in Text2 stay as they are.
void Form2::cmdCancella_Click() { Text1.Text = u""; }

// Unloads this form, whereas Form1's own "Esci" calls forms::End.
void Form2::cmdEsci_Click() { Unload(); }

}  // namespace greetwin
