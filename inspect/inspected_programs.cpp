// The programs of programs.txt, started exactly as their own executables start them.
#include "inspected_programs.h"

#include "all_programs.h"

#include <vector>

namespace {

// Fixes the start form's type inside a lambda that captures nothing, so programs with different
// StartForm types fit one std::function signature and one vector.
template <class StartForm>
InspectedProgram entry(const char* name, const forms::ProgramInfo& info) {
    return {name, info, [](forms::Program& p) { p.start<StartForm>(); }};
}

}  // namespace

std::span<const InspectedProgram> inspectedPrograms() {
#define GREET_INSPECTED_ENTRY(program) entry<program::StartForm>(#program, program::programInfo),
    // Built on the first call and not changed afterwards, so the span and the pointers findProgram
    // returns stay valid.
    static const std::vector<InspectedProgram> programs{
        GREET_FOR_EACH_PROGRAM(GREET_INSPECTED_ENTRY)};
#undef GREET_INSPECTED_ENTRY
    return programs;
}

const InspectedProgram* findProgram(std::string_view name) {
    for (const InspectedProgram& p : inspectedPrograms())
        if (name == p.name) return &p;
    return nullptr;
}
