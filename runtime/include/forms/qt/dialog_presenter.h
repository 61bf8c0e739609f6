// How the dialog control asks the user: the standard dialogs (standard_dialogs.h), or a script
// that a test sets in their place.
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

// The presenter the dialog control uses: the standard dialogs unless a test set its own.
DialogPresenter& dialogPresenter();
// Makes `presenter` the one in use until it is set again; nullptr restores the standard dialogs.
void setDialogPresenter(DialogPresenter* presenter);

}  // namespace forms::detail
