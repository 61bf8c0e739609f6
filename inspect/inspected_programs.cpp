// The four programs, started exactly as their own executables start them.
#include "inspected_programs.h"

#include "capitals/program.h"
#include "greetbanner/program.h"
#include "greetstyle/program.h"
#include "greetwin/program.h"

#include <vector>

namespace {

// The form's type is fixed in the stored function, so entries for different forms share one
// struct. No form is made until `start` is called.
template <class StartForm>
InspectedProgram entry(const char* name, const forms::ProgramInfo& info) {
    return {name, info, [](forms::Program& p) { p.start<StartForm>(); }};
}

}  // namespace

std::span<const InspectedProgram> inspectedPrograms() {
    // Built at the first call and never changed afterwards, so the span and pointers into it stay
    // valid.
    static const std::vector<InspectedProgram> programs{
        entry<greetwin::StartForm>("greetwin", greetwin::programInfo),
        entry<greetstyle::StartForm>("greetstyle", greetstyle::programInfo),
        entry<capitals::StartForm>("capitals", capitals::programInfo),
        entry<greetbanner::StartForm>("greetbanner", greetbanner::programInfo),
    };
    return programs;
}

const InspectedProgram* findProgram(std::string_view name) {
    for (const InspectedProgram& p : inspectedPrograms())
        if (name == p.name) return &p;
    return nullptr;
}
