// Delivering the events of controls and menu entries to their handlers.
#pragma once

#include <forms/property.h>

#include "form/program_state.h"

namespace forms::detail {

// Delivers `event` of the control or menu entry `control` on the form `form` to its handler,
// one handler at a time.
inline void deliver(const char* form, const char* control, const Event& event) {
    ProgramState::current().deliver({form, control, event.name(), static_cast<bool>(event)}, event);
}

// Runs `step` when the running handler ends, or at once outside any handler.
inline void whenHandlerEnds(std::function<void()> step) {
    ProgramState::current().whenHandlerEnds(std::move(step));
}

}  // namespace forms::detail
