// Where the inspector's window goes: the place it takes beside the program's windows for each
// arrangement on a screen, and, under a real window manager, beside greetwin's windows where the
// window manager put them, out of the way when the greeting window opens or is moved over it.
#include "forms_test.h"
#include "inspected_programs.h"
#include "inspector_window.h"
#include "translation.h"
#include "window_placement.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>

namespace {

// What of `inspector` lies off its screen or over one of `windows`, or an empty text.
QString outOfPlace(const QWidget* inspector, const QList<QWidget*>& windows) {
    const QRect frame = inspector->frameGeometry();
    if (!inspector->screen()->availableGeometry().contains(frame))
        return QStringLiteral("off the screen");
    for (const QWidget* w : windows)
        if (frame.intersects(w->frameGeometry())) return QStringLiteral("over ") + w->objectName();
    return {};
}

// Whether `inspector` is right of `window` at its top, the gap between them 12 pixels, give or
// take one.
bool besideAtItsRight(const QWidget* inspector, const QWidget* window) {
    const QRect i = inspector->frameGeometry(), w = window->frameGeometry();
    return i.top() == w.top() && std::abs(i.left() - w.right() - 13) <= 1;
}
QString where(const QWidget* inspector, const QWidget* window) {
    const QRect i = inspector->frameGeometry(), w = window->frameGeometry();
    return QStringLiteral("inspector at %1,%2, window's frame %3,%4 to %5,%6")
        .arg(i.left())
        .arg(i.top())
        .arg(w.left())
        .arg(w.top())
        .arg(w.right())
        .arg(w.bottom());
}

}  // namespace

class PlacementTest : public QObject {
    Q_OBJECT

  private slots:
    void placeBeside_data() {
        QTest::addColumn<QList<QRect>>("windows");
        QTest::addColumn<QRect>("room");
        QTest::addColumn<QRect>("place");
        const QRect desktop(0, 0, 1920, 1080), laptop(0, 0, 1280, 1024);
        QTest::newRow("right of the window, at its top")
            << QList<QRect>{{100, 100, 400, 300}} << desktop << QRect(512, 100, 640, 520);
        QTest::newRow("left where the right has no room")
            << QList<QRect>{{1300, 100, 400, 300}} << desktop << QRect(648, 100, 640, 520);
        QTest::newRow("up where the window is low on the screen")
            << QList<QRect>{{100, 700, 400, 300}} << desktop << QRect(512, 560, 640, 520);
        QTest::newRow("right of both windows, at the first one's top")
            << QList<QRect>{{100, 100, 400, 300}, {300, 450, 450, 330}} << desktop
            << QRect(762, 100, 640, 520);
        QTest::newRow("below a window wide as the screen, at the right")
            << QList<QRect>{{0, 0, 1920, 300}} << desktop << QRect(1280, 312, 640, 520);
        QTest::newRow("narrower beside a window in the middle of a small screen")
            << QList<QRect>{{440, 362, 400, 300}} << laptop << QRect(852, 362, 428, 520);
        QTest::newRow("no window: the screen's corner")
            << QList<QRect>{} << desktop << QRect(0, 0, 640, 520);
    }
    void placeBeside() {
        QFETCH(QList<QRect>, windows);
        QFETCH(QRect, room);
        QFETCH(QRect, place);
        QCOMPARE(::placeBeside({640, 520}, {400, 300}, windows, room), place);
    }

    // Where the user moved the inspector it stays, until a window lies over that place or the
    // place is no longer on the screen.
    void keepsTheUsersPlace_data() {
        QTest::addColumn<QList<QRect>>("windows");
        QTest::addColumn<QRect>("usersPlace");
        QTest::addColumn<QRect>("place");
        const QList<QRect> window{{100, 100, 400, 300}};
        QTest::newRow("kept while no window lies over it")
            << window << QRect(1200, 500, 640, 520) << QRect(1200, 500, 640, 520);
        QTest::newRow("kept right beside a window")
            << window << QRect(500, 400, 640, 520) << QRect(500, 400, 640, 520);
        QTest::newRow("beside the windows again once one lies over it")
            << QList<QRect>{{100, 100, 400, 300}, {1300, 700, 400, 300}}
            << QRect(1200, 500, 640, 520) << QRect(1280, 100, 640, 520);
        QTest::newRow("beside the window again where it is off the screen")
            << window << QRect(1500, 700, 640, 520) << QRect(512, 100, 640, 520);
        QTest::newRow("not moved by the user: beside the window")
            << window << QRect() << QRect(512, 100, 640, 520);
    }
    void keepsTheUsersPlace() {
        QFETCH(QList<QRect>, windows);
        QFETCH(QRect, usersPlace);
        QFETCH(QRect, place);
        QCOMPARE(::placeKeeping(usersPlace, {640, 520}, {400, 300}, windows, {0, 0, 1920, 1080}),
                 place);
    }

    // On a 1920×1080 screen, greetwin's windows centred as a window manager centres them: the
    // inspector fits beside them, narrower than its own size but no narrower than its texts
    // need, in either language.
    void besideGreetwinCentredOnAFullHdScreen_data() {
        QTest::addColumn<bool>("italian");
        QTest::newRow("English") << false;
        QTest::newRow("Italian") << true;
    }
    void besideGreetwinCentredOnAFullHdScreen() {
        QFETCH(bool, italian);
        QTranslator translator;
        if (italian) {
            QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
            QVERIFY(installInspectorTranslation(translator));
        }
        {
            const InspectedProgram& greetwin = *findProgram("greetwin");
            auto program = std::make_unique<forms::Program>(greetwin.info);
            InspectorWindow inspector("greetwin");
            greetwin.start(*program);
            QWidget* launcher = forms::testing::formWindow("Form1");
            QVERIFY(forms::testing::chooseMenu(launcher, {"Visualizza Form", "Form1"}));
            QWidget* greeting = forms::testing::formWindow("Form2");
            QVERIFY(greeting);
            // Both pages built, as after the Controls page has been opened.
            inspector.showBeside(greeting);
            QVERIFY(QTest::qWaitForWindowExposed(&inspector));
            inspector.findChild<QTabWidget*>("pages")->setCurrentIndex(1);
            const QSize minimum = inspector.minimumSizeHint();
            const QRect screen(0, 0, 1920, 1080);
            QList<QRect> windows;
            for (const QWidget* w : {launcher, greeting}) {
                QRect frame(QPoint(), w->frameGeometry().size());
                frame.moveCenter(screen.center());
                windows << frame;
            }
            const QRect place = ::placeBeside({760, 640}, minimum, windows, screen);
            QVERIFY(screen.contains(place));
            for (const QRect& w : windows)
                QVERIFY2(!place.intersects(w),
                         qPrintable(QStringLiteral("%1 wide at least").arg(minimum.width())));
            QVERIFY(place.width() >= minimum.width());
            forms::testing::stopProgram(program);
        }
        QCoreApplication::removeTranslator(&translator);
        QLocale::setDefault(QLocale::c());
    }

    // A screen with no room beside the window, nor for a narrower inspector: the place least over
    // the window, on the screen.
    void onTheScreenWhateverTheRoom() {
        const QRect room(0, 0, 1000, 700), window(300, 200, 400, 300);
        const QRect place = ::placeBeside({640, 520}, {400, 300}, {window}, room);
        QVERIFY(room.contains(place));
        QCOMPARE(place.size(), QSize(640, 520));
        QVERIFY((place & window).width() * (place & window).height() < 400 * 300);
    }

    void besideTheProgramUnderAWindowManager() {
        if (QGuiApplication::platformName() != u"xcb")
            QSKIP("needs an X display with a window manager (under_window_manager.sh)");
        // Started as the inspect command starts it: the inspector shown at once, before the
        // window manager has placed the program's window.
        const InspectedProgram& greetwin = *findProgram("greetwin");
        auto program = std::make_unique<forms::Program>(greetwin.info);
        InspectorWindow inspector("greetwin");  // observes from the start, and ends first
        greetwin.start(*program);
        inspector.showBeside(forms::testing::formWindow("Form1"));
        QWidget* launcher = forms::testing::activeFormWindow("Form1");
        QVERIFY(launcher);
        // The window manager has framed and placed the launcher; the inspector is right of it,
        // at its top.
        QTRY_VERIFY(launcher->frameGeometry() != launcher->geometry());
        // (The gap between them may be a pixel off: the window manager tells a frame's edges
        // after it has placed the window inside it.)
        QTRY_VERIFY2(besideAtItsRight(&inspector, launcher),
                     qPrintable(where(&inspector, launcher)));
        QVERIFY2(launcher->frameGeometry().left() > 0, "the window manager kept the corner");
        QCOMPARE(outOfPlace(&inspector, {launcher}), QString());

        // The greeting window opens where the window manager puts it, the inspector beside both.
        QVERIFY(forms::testing::chooseMenu(launcher, {"Visualizza Form", "Form1"}));
        QWidget* greeting = nullptr;
        QTRY_VERIFY((greeting = forms::testing::formWindow("Form2")) &&
                    greeting->frameGeometry() != greeting->geometry());
        QTRY_COMPARE(outOfPlace(&inspector, {launcher, greeting}), QString());

        // Moved over the inspector, as a user drags it, the greeting window gets the room.
        greeting->move(inspector.frameGeometry().topLeft() + QPoint(40, 40));
        QTRY_COMPARE(outOfPlace(&inspector, {launcher, greeting}), QString());

        // Moved by the user to a free place, the inspector stays there while the program's
        // windows move elsewhere, and makes room once one is moved over it. (The user moves it
        // once the window manager has answered its last placement, as a hand is slower.)
        QTest::qWait(300);
        const QRect room = inspector.screen()->availableGeometry();
        const QSize size = inspector.frameGeometry().size();
        // The screen's top left corner, away from both windows.
        const QPoint usersPlace = room.topLeft();
        const QRect usersFrame(usersPlace, size);
        QVERIFY(!usersFrame.intersects(launcher->frameGeometry()) &&
                !usersFrame.intersects(greeting->frameGeometry()));
        inspector.move(usersPlace);
        QTRY_COMPARE(inspector.frameGeometry().topLeft(), usersPlace);
        const QPoint launcherAt = launcher->pos() + QPoint(-20, 20);
        launcher->move(launcherAt);
        QTRY_COMPARE(launcher->pos(), launcherAt);
        // The placement that the launcher's move asks for has had its turn.
        QTest::qWait(0);
        QCoreApplication::processEvents();
        QCOMPARE(inspector.frameGeometry().topLeft(), usersPlace);
        greeting->move(usersPlace + QPoint(40, 40));
        QTRY_VERIFY(inspector.frameGeometry().topLeft() != usersPlace);
        QTRY_COMPARE(outOfPlace(&inspector, {launcher, greeting}), QString());
    }
};

QTEST_MAIN(PlacementTest)
#include "placement_test.moc"
