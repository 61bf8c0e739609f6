// How the dialog control asks the user: Qt's own colour and font dialogs, or a script in tests.
#pragma once

#include <QColor>
#include <QFont>
#include <optional>

class QWidget;

namespace forms::detail {

class DialogPresenter {
  public:
    virtual ~DialogPresenter() = default;
    // The colour chosen with OK, or nullopt after Cancel.
    virtual std::optional<QColor> chooseColor(const QColor& initial, QWidget* parent) = 0;
    // The font chosen with OK, or nullopt after Cancel. Without `effects` the dialog offers no
    // underline or strikeout, and the font that comes back has neither changed.
    virtual std::optional<QFont> chooseFont(const QFont& initial, bool effects,
                                            QWidget* parent) = 0;
};

// Qt's standard dialogs (never the desktop's native ones), application-modal over `parent`.
class StandardDialogs : public DialogPresenter {
  public:
    std::optional<QColor> chooseColor(const QColor& initial, QWidget* parent) override;
    std::optional<QFont> chooseFont(const QFont& initial, bool effects, QWidget* parent) override;
};

// The presenter the dialog control uses: the standard dialogs unless a test set its own.
DialogPresenter& dialogPresenter();
// Makes `presenter` the one in use until it is set again; nullptr restores the standard dialogs.
void setDialogPresenter(DialogPresenter* presenter);

// `font` as the font dialog's own lists name it: unchanged where its family lists its style by
// the name the dialog looks for; else its real family and the untranslated style name of the
// database's face closest to its weight and slant. The dialog picks its style by that name;
// from a weight alone it picks the wrong face (a translated "Bold" matches no name, DejaVu Sans
// names its regular face "Book", and "Sans Serif" lists no bold style).
QFont withDatabaseStyle(const QFont& font);

}  // namespace forms::detail
