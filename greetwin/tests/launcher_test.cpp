// The launcher window: its design, its menu, and how it ends the program.
#include "greetwin_test.h"
#include "program_fixture.h"

#include <QLabel>
#include <QMenuBar>
#include <QStyle>
#include <QTest>
#include <QToolButton>

using namespace greetwin::testing;

// Drives the launcher window as a user would, by menu, keys, close box and resizing, and checks
// what it shows and whether the program ends. Qt Test runs init and cleanup around each test
// function and each data row, so a test that ends the program leaves nothing behind for the next.
// The window and program members come from the fixture that start fills. Effects that may arrive
// through the event loop are polled with the QTRY macros; the rest are compared at once.
class LauncherTest : public ProgramFixture {
    Q_OBJECT

  private slots:
    void init() { start<greetwin::Form1>(greetwin::programInfo, "Form1"); }
    void cleanup() { stop(); }

    void matchesItsDesign() {
        QCOMPARE(window->windowTitle(), QStringLiteral("SALUTI"));
        QWidget* client = window->findChild<QWidget*>(QStringLiteral("client"));
        QVERIFY(client);
        // At 15 twips a pixel: 5580 / 15 = 372 and 3915 / 15 = 261.
        QCOMPARE(client->size(), QSize(372, 261));  // 5580 x 3915 twips
        QCOMPARE(client->palette().color(QPalette::Window), QColor(Qt::white));
        auto* image = control<QLabel>(window, "Image1");
        QVERIFY(image);
        // 5640 / 15 = 376 and 3945 / 15 = 263, so the image reaches 4 pixels past the client area
        // on the right and 2 below, and is clipped there.
        QCOMPARE(image->geometry(), QRect(0, 0, 376, 263));  // 0, 0, 5640, 3945 twips
        QVERIFY(image->hasScaledContents());
        // The pixmap keeps its own size; the label stretches it to 376 x 263 only when drawing.
        QCOMPARE(image->pixmap().size(), QSize(320, 239));
        QCOMPARE(image->focusPolicy(), Qt::NoFocus);
        auto* bar = window->findChild<QMenuBar*>();
        QVERIFY(bar);
        QStringList entries;
        for (QAction* a : bar->actions()) entries << a->text();
        QCOMPARE(entries, (QStringList{"Visualizza Form", "Esci"}));
        QCOMPARE(bar->actions().front()->menu()->actions().size(), 1);
        QCOMPARE(bar->actions().front()->menu()->actions().front()->text(),
                 QStringLiteral("Form1"));
    }

    void esciInTheMenuBarEndsTheProgram() {
        QVERIFY(chooseMenu(window, {"Esci"}));
        QTRY_VERIFY(program->ended());
        QCOMPARE(program->exitCode(), 0);
        QVERIFY(visibleForms().isEmpty());
    }

    // The launcher has no control that takes the focus: the keyboard reaches its menu through
    // the menu key alone and the arrow keys.
    void theKeyboardReachesTheMenu_data() {
        QTest::addColumn<int>("menuKey");
        QTest::newRow("Alt alone") << int(Qt::Key_Alt);
        QTest::newRow("F10") << int(Qt::Key_F10);
    }
    void theKeyboardReachesTheMenu() {
        QFETCH(int, menuKey);
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto* bar = window->findChild<QMenuBar*>();
        // An open menu is a popup that takes the keys in place of the bar, so the target is looked
        // up anew for each key press.
        auto keys = [&] {
            return QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                     : static_cast<QWidget*>(bar);
        };
        QTest::keyClick(window, static_cast<Qt::Key>(menuKey));
        QTRY_COMPARE(bar->activeAction(), bar->actions().front());
        // With two entries in the bar, one step right from the first reaches the last.
        QTest::keyClick(keys(), Qt::Key_Right);
        QTRY_COMPARE(bar->activeAction(), bar->actions().back());
        QTest::keyClick(keys(), Qt::Key_Return);
        QTRY_VERIFY(program->ended());
    }

    // No Alt+letter is an access key of the launcher: none opens a menu or does anything else.
    void deadAccessKeysDoNothing_data() {
        QTest::addColumn<char>("letter");
        for (const char letter : {'v', 'e', 'f'}) QTest::addRow("Alt+%c", letter) << letter;
    }
    void deadAccessKeysDoNothing() {
        QFETCH(char, letter);
        QVERIFY(QTest::qWaitForWindowActive(window));
        pressAccessKey(window, letter);
        // That nothing happens cannot be polled for, so the event loop gets a fixed time in which
        // a menu could still open.
        QTest::qWait(150);
        QVERIFY(!QApplication::activePopupWidget());
        QVERIFY(!window->findChild<QMenuBar*>()->activeAction());
        QCOMPARE(visibleForms(), QStringList{"Form1"});
        QVERIFY(!program->ended());
    }

    void closeBoxOfTheLastWindowEndsTheProgram() {
        window->close();
        QVERIFY(program->ended());
        QCOMPARE(program->exitCode(), 0);
        QVERIFY(visibleForms().isEmpty());
    }

    void resizingCropsOrShowsWhiteNeverRescales() {
        auto* image = control<QLabel>(window, "Image1");
        const QImage before = picture(image);
        window->resize(window->width() + 100, window->height() + 80);
        // 372 + 100 = 472: the client area takes up all of the added width.
        QTRY_COMPARE(window->findChild<QWidget*>(QStringLiteral("client"))->width(), 472);
        QCOMPARE(image->geometry(), QRect(0, 0, 376, 263));
        QCOMPARE(picture(image), before);
        const QImage shown = picture(window);
        // A point 5 pixels in from the bottom right corner lies beyond the 376 x 263 image, where
        // the client's white must show.
        QCOMPARE(shown.pixelColor(shown.width() - 5, shown.height() - 5), QColor(Qt::white));
        window->resize(200, 150);
        QTRY_COMPARE(window->width(), 200);
        QCOMPARE(image->geometry(), QRect(0, 0, 376, 263));
    }

    // Narrower than its menus, the launcher's menu bar shows its overflow button, drawn with the
    // style's own icon; without an icon the button would look different.
    void aNarrowLauncherShowsTheOverflowButtonWithTheStylesIcon() {
        auto* bar = window->findChild<QMenuBar*>();
        window->resize(60, window->height());
        QToolButton* overflow = nullptr;
        // The lambda runs again at each try, since the button becomes visible only once the bar
        // has been laid out at the new width.
        QTRY_VERIFY([&] {
            for (auto* button : bar->findChildren<QToolButton*>())
                if (button->isVisible()) overflow = button;
            return overflow != nullptr;
        }());
        const QImage drawn = picture(overflow);
        overflow->setIcon(QApplication::style()->standardIcon(
            QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, bar));
        QCOMPARE(picture(overflow), drawn);
        overflow->setIcon(QIcon());
        // Shows that the comparison above can tell a different icon at all.
        QVERIFY(picture(overflow) != drawn);
    }
};

QTEST_MAIN(LauncherTest)
#include "launcher_test.moc"
