// The region and capitals window's design and handlers.
#include "form1.h"

namespace capitals {

// clang-format off
Form1::Form1()
    : Form({.name = "Form1", .caption = u"PROVINCE",
            .clientWidth = 4380, .clientHeight = 4332,
            .backColor = 0x00FFFFFF,
            .font = {.face = u"Sans Serif", .size = 12, .bold = true},
            .startUpPosition = forms::SystemPlaces}) {
    Load = [this] { Form_Load(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
}
// clang-format on

void Form1::Form_Load() {
    cboRegione.AddItem(u"BASILICATA");
    cboRegione.AddItem(u"PUGLIA");
    cboRegione.AddItem(u"MOLISE");
}

void Form1::Command1_Click() {
    // Clearing first makes a repeated press replace the rows instead of adding to them, and leaves
    // the list empty when the text below matches no region.
    lstProvincie.Clear();
    // The match is exact: "puglia" or " PUGLIA" lists nothing.
    if (cboRegione.Text == u"PUGLIA") {
        lstProvincie.AddItem(u"BARI");
        // The order of adding does not matter, because the list is declared sorted: BRINDISI,
        // added after FOGGIA, is shown before it.
        lstProvincie.AddItem(u"FOGGIA");
        lstProvincie.AddItem(u"BRINDISI");
        lstProvincie.AddItem(u"LECCE");
        lstProvincie.AddItem(u"TARANTO");
    }
    if (cboRegione.Text == u"BASILICATA") {
        lstProvincie.AddItem(u"MATERA");
        lstProvincie.AddItem(u"POTENZA");
    }
    if (cboRegione.Text == u"MOLISE") {
        lstProvincie.AddItem(u"CAMPOBASSO");
        lstProvincie.AddItem(u"ISERNIA");
    }
}

void Form1::Command2_Click() { forms::End(); }

}  // namespace capitals
