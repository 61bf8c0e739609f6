// Delivering the events of controls and menu entries to their handlers.
#pragma once

#include <forms/property.h>

#include "form/program_state.h"

namespace forms::detail {

// Delivers an event of a loaded control or menu entry to its handler, one handler at a time.
inline void deliver(const Event& event) { ProgramState::current().deliver(event); }

}  // namespace forms::detail
