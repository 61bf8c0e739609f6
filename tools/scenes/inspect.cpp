// The inspector's scene for the snapshot tool: the inspector beside greetwin's greeting window.
#include "controls_panel.h"
#include "forms_test.h"
#include "greetwin/program.h"
#include "inspector_window.h"
#include "scenes.h"
#include "scripted_dialogs.h"
#include "tracer.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

using forms::testing::chooseMenu;
using forms::testing::control;
using forms::testing::formWindow;
using forms::testing::ScriptedDialogs;
using forms::testing::typeText;

namespace {

// Both windows as they are on the screen, side by side on a plain desk.
QWidget* beside(QWidget* program, QWidget* inspector) {
    auto* desk = new QWidget;
    desk->setObjectName(QStringLiteral("desk"));
    auto* layout = new QHBoxLayout(desk);
    for (QWidget* w : {program, inspector}) {
        auto* picture = new QLabel;
        picture->setPixmap(w->grab());
        layout->addWidget(picture, 0, Qt::AlignTop);
    }
    // The inspector goes with the desk, and stops observing then.
    inspector->setParent(desk, Qt::Window);
    desk->show();
    return desk;
}

// greetwin under the inspector after one greeting in dark red; the inspector on its Trace page,
// or on its Controls page with the greeting box selected.
QWidget* inspectorAfterAGreeting(forms::Program& p, bool controls) {
    // The colour dialog answers as a user who picks dark red.
    static ScriptedDialogs dialogs;
    dialogs.colours = {QColor(0xB0, 0x10, 0x30)};
    auto* inspector = new InspectorWindow(QStringLiteral("greetwin"));
    p.start<greetwin::Form1>();
    inspector->showBeside(formWindow("Form1"));
    chooseMenu(formWindow("Form1"), {"Visualizza Form", "Form1"});
    QWidget* window = formWindow("Form2");
    if (!window) return nullptr;
    typeText(control<QLineEdit>(window, "Text2"), QStringLiteral("Anna"));
    chooseMenu(window, {"Scegli", "Colore"});
    QTest::mouseClick(control<QAbstractButton>(window, "cmdVisualizza"), Qt::LeftButton);
    inspector->resize(600, 600);
    inspector->tracer().flush();
    QTest::qWait(50);
    if (controls) {
        inspector->findChild<QTabWidget*>(QStringLiteral("pages"))->setCurrentIndex(1);
        inspector->controls().select(QStringLiteral("Form2"), QStringLiteral("Text1"));
    }
    QTest::qWait(50);
    return beside(window, inspector);
}

}  // namespace

static const SceneRegistration inspectScenes{{
    {"inspect-greeting",
     "the inspector beside greetwin's greeting window after a greeting in dark red",
     greetwin::programInfo, [](forms::Program& p) { return inspectorAfterAGreeting(p, false); }},
    {"inspect-controls",
     "the inspector's Controls page on greetwin's greeting box, outlined, after a greeting",
     greetwin::programInfo, [](forms::Program& p) { return inspectorAfterAGreeting(p, true); }},
}};
