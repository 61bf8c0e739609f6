// Modal dialogs and message boxes answered while they are up, and the run time's error message.
#pragma once

#include <QDialogButtonBox>
#include <QString>
#include <QWidget>
#include <functional>

class QAbstractButton;

namespace forms::testing {

// Runs `action`, which is expected to open a modal dialog or message box, and hands the box
// that opened to `answer` while it is up. Returns false when none opened.
bool whileModal(const std::function<void()>& action,
                const std::function<void(QWidget* modal)>& answer);

// The standard button `which` of a dialog's button box (OK, Cancel), or nullptr.
QAbstractButton* dialogButton(QWidget* dialog, QDialogButtonBox::StandardButton which);

// Answers `dialog` as the user does, with a click on its standard button `which` (OK, Cancel,
// Yes); false when it has none.
bool answerDialog(QWidget* dialog, QDialogButtonBox::StandardButton which);

// The text of the run-time error message that `action` raises (pressing its OK), as
// "title|text", or a null string when none was shown.
QString errorMessageOf(const std::function<void()>& action);

}  // namespace forms::testing
