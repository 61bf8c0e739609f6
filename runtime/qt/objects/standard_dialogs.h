// Qt's own colour and font dialogs, as the dialog control shows them.
#pragma once

#include "objects/dialog_presenter.h"

namespace forms::detail {

// Qt's standard dialogs (never the desktop's native ones), application-modal over `parent`.
class StandardDialogs : public DialogPresenter {
  public:
    std::optional<QColor> chooseColor(const QColor& initial, QWidget* parent) override;
    std::optional<QFont> chooseFont(const QFont& initial, bool effects, QWidget* parent) override;
};

// Looks up ahead what Qt's dialogs look up as they are made: the icons of their OK and Cancel
// buttons, searched for in the desktop's icon theme. The first search reads the theme's index
// and costs about as much as the rest of a dialog's opening. Once per program; nothing where the
// style shows no icons on dialog buttons.
void readyStandardDialogs();

}  // namespace forms::detail
