// Scripted answers to the dialog control's dialogs.
#include "scripted_dialogs.h"

namespace forms::testing {

namespace {

// Records what each dialog opened on and answers it from the front of its kind's queue, where an
// empty queue and a queued nullopt both come out as Cancel.
template <class T>
std::optional<T> nextAnswer(std::deque<std::optional<T>>& answers) {
    if (answers.empty()) return std::nullopt;
    std::optional<T> answer = answers.front();
    answers.pop_front();
    return answer;
}

}  // namespace

ScriptedDialogs::ScriptedDialogs() { forms::detail::setDialogPresenter(this); }

ScriptedDialogs::~ScriptedDialogs() { forms::detail::setDialogPresenter(nullptr); }

std::optional<QColor> ScriptedDialogs::chooseColor(const QColor& initial, QWidget*) {
    coloursShown << initial;
    // Runs before the answer is taken, so the callback can still queue the one that this dialog
    // returns.
    if (whileOpen) whileOpen();
    return nextAnswer(colours);
}

std::optional<QFont> ScriptedDialogs::chooseFont(const QFont& initial, bool effects, QWidget*) {
    fontsShown << initial;
    effectsShown << effects;
    if (whileOpen) whileOpen();
    return nextAnswer(fonts);
}

}  // namespace forms::testing
