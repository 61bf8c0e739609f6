// The inspector's scenes for the snapshot tool: the inspector beside greetwin's greeting window.
#include "capitals/program.h"
#include "controls_panel.h"
#include "forms_test.h"
#include "greetwin/program.h"
#include "inspector_window.h"
#include "recording_panel.h"
#include "replay.h"
#include "scenes.h"
#include "scripted_dialogs.h"
#include "tracer.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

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

// Chooses the last line of the trace that starts with `line`: its handler's code is shown below.
void chooseInTrace(InspectorWindow* inspector, const QString& line) {
    auto* view = inspector->findChild<QTreeView*>(QStringLiteral("trace"));
    const QModelIndexList found =
        view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, line, -1,
                             Qt::MatchStartsWith | Qt::MatchRecursive);
    if (!found.isEmpty()) view->setCurrentIndex(found.last());
}

enum class Shown { Trace, Controls, DialogControl, TraceBeyondItsBudget };

// greetwin under the inspector after one greeting in dark red; the inspector on its Trace page
// with the write of the greeting's colour chosen, or on its Controls page with the greeting box
// selected, or the dialog control with the colour waiting in it; or, after thirty greetings more
// than a trace of 32 KB keeps, on its Trace page scrolled to the top.
QWidget* inspectorAfterAGreeting(forms::Program& p, Shown shown) {
    // While the scene is prepared, the colour dialog answers as a user who picks dark red (a
    // scene prepared before in the same process has no say).
    ScriptedDialogs dialogs;
    dialogs.colours = {QColor(0xB0, 0x10, 0x30)};
    auto* inspector = new InspectorWindow(QStringLiteral("greetwin"));
    p.start<greetwin::Form1>();
    inspector->showBeside(formWindow("Form1"));
    chooseMenu(formWindow("Form1"), {"Visualizza Form", "Form1"});
    QWidget* window = formWindow("Form2");
    if (!window) return nullptr;
    typeText(control<QLineEdit>(window, "Text2"), QStringLiteral("Anna"));
    chooseMenu(window, {"Scegli", "Colore"});
    const bool beyondBudget = shown == Shown::TraceBeyondItsBudget;
    if (beyondBudget) inspector->tracer().setBudget(32 * 1024);
    for (int i = 0; i < (beyondBudget ? 31 : 1); ++i)
        QTest::mouseClick(control<QAbstractButton>(window, "cmdVisualizza"), Qt::LeftButton);
    inspector->resize(760, 720);
    inspector->tracer().flush();
    chooseInTrace(inspector, QStringLiteral("write Text1.ForeColor"));
    if (beyondBudget) inspector->findChild<QTreeView*>(QStringLiteral("trace"))->scrollToTop();
    QTest::qWait(50);
    if (shown == Shown::Controls || shown == Shown::DialogControl) {
        inspector->findChild<QTabWidget*>(QStringLiteral("pages"))->setCurrentIndex(1);
        inspector->controls().select(
            QStringLiteral("Form2"),
            shown == Shown::Controls ? QStringLiteral("Text1") : QStringLiteral("CommonDialog1"));
    }
    QTest::qWait(50);
    return beside(window, inspector);
}

// capitals under the inspector after "puglia" was typed in small letters and the list asked for:
// the handler's code shows the three comparisons run and no branch taken.
QWidget* inspectorAfterPugliaInSmallLetters(forms::Program& p) {
    auto* inspector = new InspectorWindow(QStringLiteral("capitals"));
    p.start<capitals::Form1>();
    QWidget* window = formWindow("Form1");
    inspector->showBeside(window);
    typeText(control<QWidget>(window, "cboRegione")->findChild<QLineEdit*>(),
             QStringLiteral("puglia"));
    QTest::mouseClick(control<QAbstractButton>(window, "Command1"), Qt::LeftButton);
    inspector->resize(760, 720);
    inspector->tracer().flush();
    chooseInTrace(inspector, QStringLiteral("Form1: Command1_Click"));
    QTest::qWait(50);
    return beside(window, inspector);
}

// greetwin replayed from a recording made before its greeting changed from "Salve" to "Ciao":
// the replay at its end names the first line where the traces part, and the search box shows
// the greeting box's steps only.
QWidget* inspectorAfterAReplay(forms::Program& p) {
    auto* inspector = new InspectorWindow(QStringLiteral("greetwin"));
    p.start<greetwin::Form1>();
    QWidget* launcher = formWindow("Form1");
    inspector->showBeside(launcher);
    Recording recording;
    recording.program = QStringLiteral("greetwin");
    recording.input = {
        {.kind = InputStep::Kind::Menu, .time = 800, .form = "Form1", .control = "mnuForm1"},
        {.kind = InputStep::Kind::Click,
         .time = 1900,
         .form = "Form2",
         .control = "Text2",
         .x = 20,
         .y = 8},
        {.kind = InputStep::Kind::Type,
         .time = 2600,
         .form = "Form2",
         .control = "Text2",
         .text = "Anna"},
        {.kind = InputStep::Kind::Click,
         .time = 3400,
         .form = "Form2",
         .control = "cmdVisualizza",
         .x = 30,
         .y = 12}};
    // The trace as it was when the recording was saved, up to the greeting's write.
    recording.trace = QStringList{"Form1: Form_Load (no handler)",
                                  "Show Form1",
                                  "Form1: mnuForm1_Click",
                                  "  Form2: Form_Load",
                                  "    put CommonDialog1.Flags [7] = 1",
                                  "  Show Form2",
                                  "Form2: the user writes Text2.Text (no handler): \"\" → \"Anna\"",
                                  "Form2: cmdVisualizza_Click",
                                  "  read Text2.Text → \"Anna\"",
                                  "  read Text1.Text → \"\"",
                                  "  write Text1.Text: \"\" → \"Salve Anna\""};
    inspector->recordings().replay(recording);
    Replay& replay = *inspector->recordings().replaying();
    for (int step = 0; step <= replay.total() && !replay.ended(); ++step) {
        replay.next();
        if (!QTest::qWaitFor([&] { return replay.ended() || replay.done() > step; }, 2000)) break;
    }
    auto* search = inspector->findChild<QLineEdit*>(QStringLiteral("traceSearch"));
    search->setText(QStringLiteral("Text1"));
    inspector->resize(640, 720);
    QTest::qWait(50);
    QWidget* window = formWindow("Form2");
    return window ? beside(window, inspector) : nullptr;
}

}  // namespace

static const SceneRegistration inspectScenes{{
    {"inspect-greeting",
     "the inspector beside greetwin's greeting window after a greeting in dark red",
     greetwin::programInfo,
     [](forms::Program& p) { return inspectorAfterAGreeting(p, Shown::Trace); }},
    {"inspect-capitals",
     "the inspector beside capitals after \"puglia\" in small letters: no branch taken",
     capitals::programInfo,
     [](forms::Program& p) { return inspectorAfterPugliaInSmallLetters(p); }},
    {"inspect-replay",
     "the inspector after replaying a recording into greetwin: the first line where the traces "
     "part, and the greeting box's steps found",
     greetwin::programInfo, [](forms::Program& p) { return inspectorAfterAReplay(p); }},
    {"inspect-controls",
     "the inspector's Controls page on greetwin's greeting box, outlined, after a greeting",
     greetwin::programInfo,
     [](forms::Program& p) { return inspectorAfterAGreeting(p, Shown::Controls); }},
    {"inspect-dialog-control",
     "the inspector's Controls page on greetwin's dialog control, the colour chosen in it",
     greetwin::programInfo,
     [](forms::Program& p) { return inspectorAfterAGreeting(p, Shown::DialogControl); }},
    {"inspect-dropped",
     "the inspector's trace after more greetings than it keeps, its first line saying so",
     greetwin::programInfo,
     [](forms::Program& p) { return inspectorAfterAGreeting(p, Shown::TraceBeyondItsBudget); }},
}};
