// A test window with a control of every kind, whose handlers write what they saw into a log
// label, so tests can check the run time's event rules from what the window shows.
#pragma once

#include <forms/forms.h>

namespace sampler {

// Builds a form out of data members: each control is handed *this and a braced set of design
// values, so a window is laid out by its initializers alone. The form's base part is constructed
// first, then the controls in the order declared, and they are destroyed in reverse. A control
// named by address, as a container or a menu parent, therefore has to stand above those that point
// to it. What handlers pass to log() piles up in one caption, which tests compare as a whole.
class Sampler : public forms::Form {
  public:
    Sampler();

    // How many times a Sampler has been loaded since the test binary started.
    static inline int loads = 0;

  private:
    // Appends and never clears, so the caption keeps the order of the calls: entries "normale" and
    // "20" on an empty label give "normale;20;". An entry that itself holds a semicolon can't be
    // told from two.
    void log(const forms::String& entry) { Log.Caption = Log.Caption + entry + u";"; }

    // clang-format off
    forms::Label Log{*this, {.name = "Log", .caption = u"", .left = 120, .top = 4200, .width = 6000, .height = 400}};
    // Colours hold red in the lowest byte and blue in the third. White reads the same either way,
    // but the 0x000000FF of Option1 is pure red.
    forms::Frame Frame1{*this, {.name = "Frame1", .caption = u"Gruppo", .left = 120, .top = 120, .width = 2000, .height = 1800, .backColor = 0x00FFFFFF, .tabIndex = 0}};
    forms::OptionButton Option1{*this, {.name = "Option1", .container = &Frame1, .caption = u"&Uno", .left = 120, .top = 300, .width = 1600, .height = 400, .foreColor = 0x000000FF, .tabIndex = 2}};
    forms::OptionButton Option2{*this, {.name = "Option2", .container = &Frame1, .caption = u"&Due", .left = 120, .top = 800, .width = 1600, .height = 400, .backColor = 0x00FFFFFF, .tabIndex = 3}};
    forms::CheckBox Check1{*this, {.name = "Check1", .caption = u"&Spunta", .left = 2400, .top = 120, .width = 1800, .height = 400, .backColor = 0x00FFFFFF, .tabIndex = 4}};
    // Starts in the third state, neither checked nor unchecked.
    forms::CheckBox Check2{*this, {.name = "Check2", .caption = u"&Grigia", .left = 2400, .top = 600, .width = 1800, .height = 400, .tabIndex = 5, .value = forms::Grayed}};
    forms::TextBox Text1{*this, {.name = "Text1", .text = u"", .left = 2400, .top = 1100, .width = 3000, .height = 400, .tabIndex = 6}};
    // Text1 is a one-line box; multiLine makes this one a different widget, which wraps at its
    // width and shows no vertical scroll bar.
    forms::TextBox Text2{*this, {.name = "Text2", .text = u"", .left = 2400, .top = 1600, .width = 3000, .height = 1200, .tabIndex = 7, .multiLine = true}};
    // The back colour is painted on the face because the style is graphical. 0x00C0FFFF is blue
    // C0, green FF, red FF, a light yellow.
    forms::CommandButton cmdAzione{*this, {.name = "cmdAzione", .caption = u"&Azione", .left = 120, .top = 3000, .width = 1400, .height = 500, .backColor = 0x00C0FFFF, .tabIndex = 8, .style = forms::GraphicalButton}};
    // Holds tab index 1 although it is declared late, so the tab order is not the declaration
    // order. It starts disabled; after a click on cmdColora a click here is logged.
    forms::CommandButton cmdSpento{*this, {.name = "cmdSpento", .caption = u"S&pento", .left = 1600, .top = 3000, .width = 1400, .height = 500, .tabIndex = 1, .enabled = false}};
    forms::CommandButton cmdFine{*this, {.name = "cmdFine", .caption = u"&Fine", .left = 3100, .top = 3000, .width = 1400, .height = 500, .tabIndex = 9}};
    forms::CommandButton cmdErrore{*this, {.name = "cmdErrore", .caption = u"E&rrore", .left = 4600, .top = 3000, .width = 1400, .height = 500, .tabIndex = 10}};
    forms::CommandButton cmdChiudi{*this, {.name = "cmdChiudi", .caption = u"&Chiudi", .left = 4600, .top = 3600, .width = 1400, .height = 500, .tabIndex = 11}};
    forms::CommandButton cmdSaluta{*this, {.name = "cmdSaluta", .caption = u"Sa&luta", .left = 3100, .top = 3600, .width = 1400, .height = 500, .tabIndex = 16}};
    forms::CommandButton cmdStile{*this, {.name = "cmdStile", .caption = u"St&ile", .left = 120, .top = 3600, .width = 1400, .height = 500, .tabIndex = 18}};
    forms::CommandButton cmdColora{*this, {.name = "cmdColora", .caption = u"C&olora", .left = 1600, .top = 3600, .width = 1400, .height = 500, .tabIndex = 17}};
    forms::CommandButton cmdBenvenuto{*this, {.name = "cmdBenvenuto", .caption = u"&Benvenuto", .left = 5500, .top = 3600, .width = 1400, .height = 500, .tabIndex = 19}};
    forms::CommandButton cmdMenu{*this, {.name = "cmdMenu", .caption = u"&Menu", .left = 6200, .top = 4200, .width = 900, .height = 500, .tabIndex = 20}};
    // The letters after & differ across the controls of this form, so a new caption needs a free
    // one. Index 12 puts this label just before Combo1 at 13.
    forms::Label Label2{*this, {.name = "Label2", .caption = u"&Testo:", .left = 120, .top = 2500, .width = 1200, .height = 400, .tabIndex = 12}};
    // Sorting ignores case and keeps ties in the order added: pera, Mela, banana, Zucca, mela show
    // as banana, Mela, mela, pera, Zucca.
    forms::ComboBox Combo1{*this, {.name = "Combo1", .left = 120, .top = 2000, .width = 2000, .height = 420, .tabIndex = 13, .sorted = true}};
    forms::ListBox List1{*this, {.name = "List1", .left = 5500, .top = 120, .width = 1500, .height = 1500, .tabIndex = 14, .sorted = true}};
    forms::Image Image1{*this, {.name = "Image1", .picture = "caps.bmp", .left = 5500, .top = 1700, .width = 1500, .height = 1000, .stretch = true}};

    forms::Menu mnuFile{*this, {.name = "mnuFile", .caption = u"File"}};
    // The parent makes this an entry under File; mnuFile and mnuFine name none and stand at the
    // top level.
    forms::Menu mnuApri{*this, {.name = "mnuApri", .parent = &mnuFile, .caption = u"Apri"}};
    forms::Menu mnuNascosto{*this, {.name = "mnuNascosto", .parent = &mnuFile, .caption = u"Nascosto", .visible = false}};
    forms::Menu mnuFine{*this, {.name = "mnuFine", .caption = u"Fine"}};
    // clang-format on
};

}  // namespace sampler
