// greetwin's scenes for the snapshot tool.
#include "forms_test.h"
#include "greetwin/program.h"
#include "scenes.h"
#include "scripted_dialogs.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

using forms::testing::chooseMenu;
using forms::testing::control;
using forms::testing::formWindow;
using forms::testing::ScriptedDialogs;
using forms::testing::typeText;

namespace {

// Greets Anna before either dialog is used and Marco after both menu choices, so only the second
// click comes after the new colour and font. Returns null if no Form2 window is found, which the
// snapshot tool reports as a failure.
QWidget* greetingAfterTwoGreetings(forms::Program& p) {
    // While the scene is prepared, the dialogs answer as a user who picks dark red, then bold
    // italic 14 pt (a scene prepared before in the same process has no say).
    ScriptedDialogs dialogs;
    QFont chosen(QStringLiteral("Sans Serif"), 14);
    chosen.setBold(true);
    chosen.setItalic(true);
    dialogs.colours = {QColor(0xB0, 0x10, 0x30)};
    dialogs.fonts = {chosen};
    p.start<greetwin::Form1>();
    // The launcher's menu entry is called Form1, but the window looked up after choosing it is
    // Form2.
    chooseMenu(formWindow("Form1"), {"Visualizza Form", "Form1"});
    QWidget* window = formWindow("Form2");
    if (!window) return nullptr;
    typeText(control<QLineEdit>(window, "Text2"), QStringLiteral("Anna"));
    QTest::mouseClick(control<QAbstractButton>(window, "cmdVisualizza"), Qt::LeftButton);
    // Emptied first, so that the second greeting is for Marco alone.
    control<QLineEdit>(window, "Text2")->clear();
    typeText(control<QLineEdit>(window, "Text2"), QStringLiteral("Marco"));
    chooseMenu(window, {"Scegli", "Colore"});
    chooseMenu(window, {"Scegli", "Carattere"});
    QTest::mouseClick(control<QAbstractButton>(window, "cmdVisualizza"), Qt::LeftButton);
    return window;
}

}  // namespace

// Constructing this static object adds the scenes to the shared list before main runs. Nothing
// refers to it by name, so its object file must be linked in for the scenes to exist. The first
// string of each entry is what the snapshot tool compares with its SCENE argument.
static const SceneRegistration greetwinScenes{{
    {"greetwin-launcher", "greetwin's launcher window as it opens", greetwin::programInfo,
     [](forms::Program& p) {
         p.start<greetwin::Form1>();
         return formWindow("Form1");
     }},
    {"greetwin-opened", "greetwin's greeting window as it opens", greetwin::programInfo,
     [](forms::Program& p) {
         p.start<greetwin::Form1>();
         chooseMenu(formWindow("Form1"), {"Visualizza Form", "Form1"});
         return formWindow("Form2");
     }},
    {"greetwin-greeting",
     "greetwin's greeting window after two greetings, the second in dark red bold italic 14 pt",
     greetwin::programInfo, greetingAfterTwoGreetings},
}};
