// greetwin as the run time starts it: its start form and what the program tells the run time.
#pragma once

#include "form1.h"

namespace greetwin {

using StartForm = Form1;
inline const forms::ProgramInfo programInfo{.title = u"greetwin",
                                            .desktopFileName = "it.greet.greetwin"};

}  // namespace greetwin
