// The colour and font dialogs answered from a script instead of by the user.
#pragma once

#include <forms/qt/dialog_presenter.h>

#include <QColor>
#include <QFont>
#include <QList>
#include <deque>
#include <functional>
#include <optional>

namespace forms::testing {

// While it lives, the dialog control's colour and font dialogs take their answers from here:
// each dialog shown takes the next answer of its kind (nullopt, or none left: Cancel) and
// records what it opened on. Destroyed, it gives the control back the standard dialogs.
class ScriptedDialogs : public forms::detail::DialogPresenter {
  public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    std::deque<std::optional<QColor>> colours;
    std::deque<std::optional<QFont>> fonts;

    QList<QColor> coloursShown;       // the colour each colour dialog opened on
    QList<QFont> fontsShown;          // the font each font dialog opened on
    QList<bool> effectsShown;         // whether each font dialog offered underline and strikeout
    std::function<void()> whileOpen;  // run in each dialog before it answers, as if it were open

    std::optional<QColor> chooseColor(const QColor& initial, QWidget* parent) override;
    std::optional<QFont> chooseFont(const QFont& initial, bool effects, QWidget* parent) override;
};

}  // namespace forms::testing
