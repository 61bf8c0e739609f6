// greetwin's random walk, shared by its own random test and by the inspector's walk: the random
// user's actions on both windows and both dialogs, performed as real input, and what the windows
// show checked against the reference model.
#pragma once

#include "greetwin_model.h"
#include "scripted_dialogs.h"

#include <forms/program.h>

#include <QRandomGenerator>
#include <QString>
#include <QStringList>

namespace greetwin::testing {

// One run of at most 120 actions, drawn against a model of its own as they go.
QStringList drawRun(QRandomGenerator& random);

// Performs `action` on the program's windows, the dialogs answered from `dialogs`, and checks
// what each dialog opened on against `model` as it was before the action; returns what went
// wrong, or an empty text.
QString perform(const QString& action, const GreetwinModel& model,
                forms::testing::ScriptedDialogs& dialogs);

// What the program's windows show that differs from `model`, or an empty text.
QString mismatch(const forms::Program& program, const GreetwinModel& model);

}  // namespace greetwin::testing
