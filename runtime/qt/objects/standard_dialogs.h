// Qt's own colour and font dialogs, as the dialog control shows them.
#pragma once

#include <forms/qt/dialog_presenter.h>

namespace forms::detail {

// Qt's standard dialogs (never the desktop's native ones), application-modal over `parent`.
class StandardDialogs : public DialogPresenter {
  public:
    std::optional<QColor> chooseColor(const QColor& initial, QWidget* parent) override;
    std::optional<QFont> chooseFont(const QFont& initial, bool effects, QWidget* parent) override;
};

}  // namespace forms::detail
