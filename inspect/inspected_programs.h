// The programs the inspector can run: each one's name, what it tells the run time, and how it
// starts its start form.
#pragma once

#include <forms/program.h>

#include <functional>
#include <span>
#include <string_view>

struct InspectedProgram {
    const char* name;
    forms::ProgramInfo info;
    std::function<void(forms::Program&)> start;
};

std::span<const InspectedProgram> inspectedPrograms();
// The program called `name`, or nullptr.
const InspectedProgram* findProgram(std::string_view name);
