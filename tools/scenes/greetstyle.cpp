// greetstyle's scenes for the snapshot tool.
#include "forms_test.h"
#include "greetstyle/program.h"
#include "scenes.h"

#include <QApplication>

using forms::testing::click;
using forms::testing::control;
using forms::testing::formWindow;
using forms::testing::typeText;

// Registers two scenes, each starting its own Form1 in the program it is handed. The first returns
// the window at once; the second sets the options and the name through simulated input, and
// presses Command1 last, so that the greeting is made from all of them.
static const SceneRegistration greetstyleScenes{{
    {"greetstyle-open", "greetstyle's window as it opens", greetstyle::programInfo,
     [](forms::Program& p) {
         p.start<greetstyle::Form1>();
         return formWindow("Form1");
     }},
    {"greetstyle-red-bold", "greetstyle after a red, bold greeting", greetstyle::programInfo,
     [](forms::Program& p) {
         p.start<greetstyle::Form1>();
         QWidget* window = formWindow("Form1");
         click(control<QWidget>(window, "Option1"));
         click(control<QWidget>(window, "Check3"));
         QWidget* name = control<QWidget>(window, "Text2");
         // Clicks into the box before typing, as a user would.
         click(name);
         typeText(name, QStringLiteral("Maria"));
         click(control<QWidget>(window, "Command1"));
         return window;
     }},
}};
