// greetbanner's scenes for the snapshot tool.
#include "forms_test.h"
#include "greetbanner/program.h"
#include "scenes.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using forms::testing::control;
using forms::testing::formWindow;

// Registers two scenes that start the same form. One returns the window untouched; the other
// selects a radio button and then presses the command button, so the choice is already made when
// the greeting is shown.
static const SceneRegistration greetbannerScenes{{
    {"greetbanner", "greetbanner's window showing the greeting in green", greetbanner::programInfo,
     [](forms::Program& p) {
         p.start<greetbanner::Form1>();
         QWidget* window = formWindow("Form1");
         QRadioButton* verde = control<QRadioButton>(window, "Option2");
         QPushButton* visualizza = control<QPushButton>(window, "Command1");
         // The cast keeps both returns of this lambda at QWidget*; a bare nullptr would deduce a
         // different type and not compile.
         if (!verde || !visualizza) return static_cast<QWidget*>(nullptr);
         QTest::mouseClick(verde, Qt::LeftButton);
         QTest::mouseClick(visualizza, Qt::LeftButton);
         return window;
     }},
    {"greetbanner-start", "greetbanner's window as it opens", greetbanner::programInfo,
     [](forms::Program& p) {
         p.start<greetbanner::Form1>();
         return formWindow("Form1");
     }},
}};
