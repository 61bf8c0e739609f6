// One bench round's greetwin (greeting_round.h).
#include "greeting_round.h"

#include "greetwin/program.h"

#include <QEventLoop>
#include <QLineEdit>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

using namespace forms::testing;

GreetingRound::GreetingRound(const char* bench, bool inspected) {
    if (inspected) inspector_ = std::make_unique<InspectorWindow>(QStringLiteral("greetwin"));
    program_ = std::make_unique<forms::Program>(greetwin::programInfo);
    program_->start<greetwin::StartForm>();
    if (inspector_) inspector_->showBeside(formWindow("Form1"));
    chooseMenu(formWindow("Form1"), {"Visualizza Form", "Form1"});
    window_ = formWindow("Form2");
    if (!window_) {
        std::fprintf(stderr, "%s: the greeting window did not open\n", bench);
        std::exit(1);
    }
    typeText(control<QLineEdit>(window_, "Text2"), QStringLiteral("Mario"));
    // The round's presses start once the windows are up: what the inspector readies after its
    // first paint (its Controls page, an icon, 100 ms on) is its start's, not a press's.
    QEventLoop settle;
    QTimer::singleShot(200, &settle, &QEventLoop::quit);
    settle.exec();
}

// The inspector goes first, as it went in each bench, so the program ends unobserved.
GreetingRound::~GreetingRound() {
    inspector_.reset();
    stopProgram(program_);
}

QAbstractButton* GreetingRound::showButton() const {
    return control<QAbstractButton>(window_, "cmdVisualizza");
}
