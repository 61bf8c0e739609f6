// The standard colour and font dialogs.
//   QColorDialog, QFontDialog with DontUseNativeDialog: Qt's own widgets, translated by Qt's
//   translations, the same on every desktop (a GNOME session would otherwise get GTK's)
//   application-modal: no other window takes input while one is open
//   the font dialog opens on the face its own lists name (font_style_match.h)
//   no effects: the font dialog's underline/strikeout box is hidden, keeping its room, so the
//               lists and the preview keep the heights of Qt's own dialog (it has no colour
//               choice)
#include "objects/standard_dialogs.h"

#include <forms/qt/font_style_match.h>

#include <QCheckBox>
#include <QColorDialog>
#include <QFontDialog>
#include <QGroupBox>

namespace forms::detail {

namespace {

// Qt's font dialog keeps its strikeout and underline boxes in one group box of their own. Its
// room stays: without it the lists would grow into it and the preview beside it would shrink
// to nothing.
void hideEffects(QFontDialog& dialog) {
    for (QGroupBox* box : dialog.findChildren<QGroupBox*>()) {
        if (box->findChildren<QCheckBox*>().isEmpty()) continue;
        QSizePolicy policy = box->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        box->setSizePolicy(policy);
        box->hide();
    }
}

}  // namespace

std::optional<QColor> StandardDialogs::chooseColor(const QColor& initial, QWidget* parent) {
    QColorDialog dialog(initial, parent);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.selectedColor();
}

std::optional<QFont> StandardDialogs::chooseFont(const QFont& initial, bool effects,
                                                 QWidget* parent) {
    QFontDialog dialog(parent);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    dialog.setCurrentFont(withDatabaseStyle(initial));
    if (!effects) hideEffects(dialog);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.selectedFont();
}

}  // namespace forms::detail
