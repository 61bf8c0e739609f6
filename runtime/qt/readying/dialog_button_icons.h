// The standard dialogs' button icons, looked up before the first dialog opens.
#pragma once

class QObject;

namespace forms::detail {

// Qt's colour and font dialogs look up the icons of their OK and Cancel buttons in the desktop's
// icon theme as they are made, and the first look-up reads the theme's index. Called as a form
// with the dialog control is made (`form` its window): the icons are looked up a moment later
// (forms/qt/ready_later.h), once per program, and not at all where the style shows no icons on
// dialog buttons.
// With it, greetwin's first "Colore" opens its dialog in 0.78 and 0.73 of the time of a plain Qt
// program's (9.8 and 9.1 ms); without it, in 1.01 and 1.02 (13.3 and 11.8 ms). Two interleaved
// runs of the latency benchmark, 10 and 8 rounds, on 2027-01-02.
void readyDialogButtonIcons(QObject* form);

}  // namespace forms::detail
