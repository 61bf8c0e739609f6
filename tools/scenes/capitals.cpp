// capitals' scenes for the snapshot tool.
#include "capitals/program.h"
#include "forms_test.h"
#include "scenes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using forms::testing::control;
using forms::testing::formWindow;

// Registers one scene during static initialisation. Its lambda runs when the snapshot tool picks
// that name: it types the region into the combo box's line edit, then clicks Command1, so the text
// is there when the click is handled.
static const SceneRegistration capitalsScenes{{
    {"capitals-puglia", "capitals' window listing PUGLIA's capitals", capitals::programInfo,
     [](forms::Program& p) {
         p.start<capitals::Form1>();
         QWidget* window = formWindow("Form1");
         // A null result makes the tool report the scene and exit with 1.
         if (!window) return window;
         auto* combo = control<QComboBox>(window, "cboRegione");
         forms::testing::typeText(combo->lineEdit(), QStringLiteral("PUGLIA"));
         QTest::mouseClick(control<QPushButton>(window, "Command1"), Qt::LeftButton);
         return window;
     }},
}};
