// greetwin's scenes for the snapshot tool.
#include "greetwin/form1.h"
#include "forms_test.h"
#include "scenes.h"

using forms::testing::formWindow;

static const SceneRegistration greetwinScenes{{
    {"greetwin-launcher", "greetwin's launcher window as it opens", {.title = u"greetwin"},
     [](forms::Program& p) {
         p.start<greetwin::Form1>();
         return formWindow("Form1");
     }},
}};
