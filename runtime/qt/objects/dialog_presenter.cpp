// The standard colour and font dialogs.
//   QColorDialog, QFontDialog with DontUseNativeDialog: Qt's own widgets, translated by Qt's
//   translations, the same on every desktop (a GNOME session would otherwise get GTK's)
//   application-modal: no other window takes input while one is open
//   no effects: the font dialog's underline/strikeout box is hidden, keeping its room, so the
//               lists and the preview keep the heights of Qt's own dialog (it has no colour
//               choice)
//   the font it opens on: as given where the dialog finds its style by name, as Qt's own
//               dialog does; else the face the font resolves to, with that face's style name
#include "objects/dialog_presenter.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <climits>
#include <cstdlib>

namespace forms::detail {

namespace {

StandardDialogs standardDialogs;
DialogPresenter* current = &standardDialogs;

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

DialogPresenter& dialogPresenter() { return *current; }

void setDialogPresenter(DialogPresenter* presenter) {
    current = presenter ? presenter : &standardDialogs;
}

QFont withDatabaseStyle(const QFont& font) {
    // The dialog looks the font's style up by name among its family's styles: where it finds it,
    // the font needs no resolving (and no font engine is loaded to resolve it).
    if (QFontDatabase::styles(font.family()).contains(QFontDatabase::styleString(font)))
        return font;
    const QString family = QFontInfo(font).family();
    QString best;
    int bestDistance = INT_MAX;
    for (const QString& style : QFontDatabase::styles(family)) {
        // The database's own italic() knows no oblique faces; the face it makes does.
        if (QFontDatabase::font(family, style, 12).italic() != font.italic()) continue;
        const int distance = std::abs(QFontDatabase::weight(family, style) - font.weight());
        // Of equal weights the shortest name is the plain face ("Book", not "Condensed").
        if (distance < bestDistance || (distance == bestDistance && style.size() < best.size())) {
            bestDistance = distance;
            best = style;
        }
    }
    QFont result(font);
    result.setFamily(family);
    if (!best.isEmpty()) result.setStyleName(best);
    return result;
}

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
