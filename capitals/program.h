// capitals as the run time starts it: its start form and what the program tells the run time.
#pragma once

#include "form1.h"

namespace capitals {

using StartForm = Form1;
inline const forms::ProgramInfo programInfo{.title = u"capitals",
                                            .language = forms::Language::Italian,
                                            .desktopFileName = "it.greet.capitals"};

}  // namespace capitals
