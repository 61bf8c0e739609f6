// The running program: one at a time, its event loop and its exit status.
#include "form/program_state.h"

#include "form/access_keys.h"

#include <forms/form.h>

#include <QApplication>
#include <stdexcept>

namespace forms::detail {

namespace {
ProgramState* currentState = nullptr;
}

ProgramState::ProgramState(ProgramInfo info)
    : info_(std::move(info)), accessKeys_(followAccessKeys()) {
    if (currentState) throw std::logic_error("one program at a time");
    currentState = this;
    // The run time itself ends the program when its last form closes (lifecycle.cpp).
    QApplication::setQuitOnLastWindowClosed(false);
}

ProgramState::~ProgramState() {
    // Forms go first, newest first, while the state they report to still exists.
    while (!loaded_.empty()) loaded_.pop_back();
    unloaded_.clear();
    currentState = nullptr;
}

ProgramState& ProgramState::current() {
    if (!currentState) throw std::logic_error("no program is running");
    return *currentState;
}

ProgramState* ProgramState::running() { return currentState; }

std::vector<Form*> ProgramState::forms() const {
    std::vector<Form*> all;
    for (const Loaded& l : loaded_) all.push_back(l.form.get());
    return all;
}

int ProgramState::exec() {
    if (ended_) return exitCode_;
    running_ = true;
    const int code = QApplication::exec();
    running_ = false;
    return ended_ ? exitCode_ : code;
}

}  // namespace forms::detail
