// The scenes of the snapshot tool: one per window shown in the README.
#include "scenes.h"

#include "forms_test.h"
#include "form1.h"

using forms::testing::formWindow;

const std::vector<Scene>& scenes() {
    static const std::vector<Scene> all{
        {"greetwin-launcher", "greetwin's launcher window as it opens", {.title = u"greetwin"},
         [](forms::Program& p) {
             p.start<greetwin::Form1>();
             return formWindow("Form1");
         }},
    };
    return all;
}
