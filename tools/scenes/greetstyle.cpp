// greetstyle's scenes for the snapshot tool.
#include "forms_test.h"
#include "greetstyle/form1.h"
#include "scenes.h"

#include <QApplication>
#include <QTest>

using forms::testing::control;
using forms::testing::formWindow;
using forms::testing::typeText;

static const SceneRegistration greetstyleScenes{{
    {"greetstyle-open",
     "greetstyle's window as it opens",
     {.title = u"greetstyle"},
     [](forms::Program& p) {
         p.start<greetstyle::Form1>();
         return formWindow("Form1");
     }},
    {"greetstyle-red-bold",
     "greetstyle after a red, bold greeting",
     {.title = u"greetstyle"},
     [](forms::Program& p) {
         p.start<greetstyle::Form1>();
         QWidget* window = formWindow("Form1");
         QTest::mouseClick(control<QWidget>(window, "Option1"), Qt::LeftButton, {}, QPoint(20, 10));
         QTest::mouseClick(control<QWidget>(window, "Check3"), Qt::LeftButton, {}, QPoint(20, 10));
         QWidget* name = control<QWidget>(window, "Text2");
         QTest::mouseClick(name, Qt::LeftButton);
         typeText(name, QStringLiteral("Maria"));
         QTest::mouseClick(control<QWidget>(window, "Command1"), Qt::LeftButton);
         return window;
     }},
}};
