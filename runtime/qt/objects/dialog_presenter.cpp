// The presenter in use: one for the whole program, so that a test can put its script in place
// of the standard dialogs without the dialog control knowing.
#include <forms/qt/dialog_presenter.h>

#include "objects/standard_dialogs.h"

namespace forms::detail {

namespace {
StandardDialogs standardDialogs;
DialogPresenter* current = &standardDialogs;
}  // namespace

DialogPresenter& dialogPresenter() { return *current; }

void setDialogPresenter(DialogPresenter* presenter) {
    current = presenter ? presenter : &standardDialogs;
}

}  // namespace forms::detail
