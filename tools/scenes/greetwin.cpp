// greetwin's scenes for the snapshot tool.
#include "forms_test.h"
#include "greetwin/form1.h"
#include "objects/dialog_presenter.h"
#include "scenes.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

using forms::testing::chooseMenu;
using forms::testing::control;
using forms::testing::formWindow;

namespace {

// The dialogs answer as a user who picks dark red, then bold italic 14 pt.
class Choices : public forms::detail::DialogPresenter {
  public:
    std::optional<QColor> chooseColor(const QColor&, QWidget*) override {
        return QColor(0xB0, 0x10, 0x30);
    }
    std::optional<QFont> chooseFont(const QFont& initial, bool, QWidget*) override {
        QFont f(initial);
        f.setBold(true);
        f.setItalic(true);
        f.setPointSize(14);
        return f;
    }
};

QWidget* greetingAfterTwoGreetings(forms::Program& p) {
    static Choices choices;
    forms::detail::setDialogPresenter(&choices);
    p.start<greetwin::Form1>();
    chooseMenu(formWindow("Form1"), {"Visualizza Form", "Form1"});
    QWidget* window = formWindow("Form2");
    if (!window) return nullptr;
    QTest::keyClicks(control<QLineEdit>(window, "Text2"), QStringLiteral("Anna"));
    QTest::mouseClick(control<QAbstractButton>(window, "cmdVisualizza"), Qt::LeftButton);
    control<QLineEdit>(window, "Text2")->clear();
    QTest::keyClicks(control<QLineEdit>(window, "Text2"), QStringLiteral("Marco"));
    chooseMenu(window, {"Scegli", "Colore"});
    chooseMenu(window, {"Scegli", "Carattere"});
    QTest::mouseClick(control<QAbstractButton>(window, "cmdVisualizza"), Qt::LeftButton);
    return window;
}

}  // namespace

static const SceneRegistration greetwinScenes{{
    {"greetwin-launcher",
     "greetwin's launcher window as it opens",
     {.title = u"greetwin"},
     [](forms::Program& p) {
         p.start<greetwin::Form1>();
         return formWindow("Form1");
     }},
    {"greetwin-opened",
     "greetwin's greeting window as it opens",
     {.title = u"greetwin"},
     [](forms::Program& p) {
         p.start<greetwin::Form1>();
         chooseMenu(formWindow("Form1"), {"Visualizza Form", "Form1"});
         return formWindow("Form2");
     }},
    {"greetwin-greeting",
     "greetwin's greeting window after two greetings, the second in dark red bold italic 14 pt",
     {.title = u"greetwin"},
     greetingAfterTwoGreetings},
}};
