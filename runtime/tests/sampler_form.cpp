// The test window's design and its logging handlers.
#include "sampler_form.h"

namespace sampler {

// clang-format off
Sampler::Sampler()
    : Form({.name = "Sampler", .caption = u"Prova",
            .clientWidth = 7200, .clientHeight = 4800, .backColor = 0x00FFFFFF,
            .font = {.face = u"Sans Serif", .size = 12, .bold = true}}) {
    // clang-format on
    Load = [this] {
        ++loads;
        Combo1.AddItem(u"pera");
        Combo1.AddItem(u"Mela");
        Combo1.AddItem(u"banana");
        Combo1.AddItem(u"Zucca");
        Combo1.AddItem(u"mela");
    };
    Option1.Click = [this] { log(u"Option1"); };
    Option2.Click = [this] { log(u"Option2"); };
    Check1.Click = [this] {
        log(u"Check1=" + forms::String(1, static_cast<char16_t>(u'0' + Check1.Value.get())));
    };
    Check2.Click = [this] {
        log(u"Check2=" + forms::String(1, static_cast<char16_t>(u'0' + Check2.Value.get())));
    };
    cmdAzione.Click = [this] {
        log(Text1.Text == u"PUGLIA" ? u"uguale" : u"diverso");
        Text1.FontBold = forms::False;
        Option1.Value = forms::False;
        List1.AddItem(Text1.Text);
    };
    cmdSaluta.Click = [this] { Text2.Text = u"Ciao " + Text1.Text + Text2.Text; };
    cmdColora.Click = [this] {
        Text1.ForeColor = 0x000000FF;
        Log.ForeColor = 0x0000FF00;
        Log.Caption = u"BUON GIORNO";
        Text1.Enabled = forms::False;
        cmdAzione.Enabled = forms::False;
        cmdSpento.Enabled = forms::True;
    };
    cmdStile.Click = [this] {
        Text1.FontBold = forms::False;
        log(Text1.FontBold == forms::False ? u"normale" : u"grassetto");
        Text1.FontSize = 20;
        log(Text1.FontSize == 20.0f ? u"20" : u"altro");
        Text2.Font.Bold = forms::False;
        Text2.FontSize = 20;
        log(Text2.Font.Bold == forms::False && Text2.FontSize == 20.0f ? u"normale 20" : u"perso");
    };
    cmdBenvenuto.Click = [this] {
        Text2.Text = u"Benvenuto";
        Text2.Font.Bold = forms::False;
        Text2.FontSize = 20;
        log(Text2.Font.Bold == forms::False && Text2.FontSize == 20.0f ? u"normale 20" : u"perso");
        Text2.Text = Text2.Text + u"!";
        log(Text2.Text);
    };
    cmdSpento.Click = [this] { log(u"cmdSpento"); };
    cmdFine.Click = [this] {
        forms::End();
        log(u"dopo End");
    };
    cmdErrore.Click = [this] { Text1.FontSize = -1.0f; };
    cmdChiudi.Click = [this] { Unload(); };
    mnuApri.Click = [this] {
        log(u"Apri");
        Log.Caption = Log.Caption + Text2.Text;
    };
    mnuFine.Click = [] { forms::End(); };
    // Each press turns "Apri" and "Fine" off or on again and renames "File" to match.
    cmdMenu.Click = [this] {
        const bool on = mnuApri.Enabled == forms::False;
        mnuApri.Enabled = forms::truthOf(on);
        mnuFine.Enabled = forms::truthOf(on);
        mnuFile.Caption = on ? u"File" : u"Archivio";
        log(mnuFile.Caption + (mnuApri.Enabled == forms::True ? u" acceso" : u" spento"));
    };
}

}  // namespace sampler
