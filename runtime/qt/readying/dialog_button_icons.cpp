// The standard dialogs' button icons looked up ahead (dialog_button_icons.h).
#include "readying/dialog_button_icons.h"

#include <forms/qt/ready_later.h>

#include <QApplication>
#include <QStyle>

namespace forms::detail {

namespace {

void lookUpDialogButtonIcons() {
    static bool lookedUp = false;
    if (lookedUp) return;
    // Set before the style is asked, so a style without button icons also ends the matter for
    // later forms. A form destroyed before its turn leaves it unset.
    lookedUp = true;
    const QStyle* style = QApplication::style();
    if (!style->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons)) return;
    // The icons returned are dropped; the look-up itself is what reads the theme.
    for (const QStyle::StandardPixmap icon :
         {QStyle::SP_DialogOkButton, QStyle::SP_DialogCancelButton})
        style->standardIcon(icon);
}

}  // namespace

void readyDialogButtonIcons(QObject* form) {
    if (form) readyLater(form, lookUpDialogButtonIcons);
}

}  // namespace forms::detail
