// The standard dialogs' button icons, looked up before the first dialog opens.
#pragma once

class QObject;

namespace forms::detail {

// Qt's colour and font dialogs look up the icons of their OK and Cancel buttons in the desktop's
// icon theme as they are made, and the first look-up reads the theme's index. Called as a form
// with the dialog control is made (`form` its window): the icons are looked up a moment later
// (forms/qt/ready_later.h), once per program, and not at all where the style shows no icons on
// dialog buttons.
//   FIGURE
void readyDialogButtonIcons(QObject* form);

}  // namespace forms::detail
