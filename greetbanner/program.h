// greetbanner as the run time starts it: what the program tells the run time; its start form is
// programs.txt's.
#pragma once

#include "form1.h"
#include "program_list.h"

namespace greetbanner {

inline const forms::ProgramInfo programInfo{.title = programName, .desktopFileName = desktopId};

}  // namespace greetbanner
