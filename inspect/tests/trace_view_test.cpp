// The Trace page as the learner reads it while the program runs: the lines reach the view by
// themselves, without copying, the newest event open and the ones before it closed, a burst of
// presses whole, and a long value cut where it is shown but whole when copied.
#include "inspected.h"
#include "programs.h"

#include <QAbstractButton>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QTreeView>

namespace {

QTreeView* traceView(const Inspected& inspected) {
    return inspected.inspector().findChild<QTreeView*>(QStringLiteral("trace"));
}

// The lines the view shows under `parent`, as their rows read.
QStringList shownLines(const QTreeView* view, const QModelIndex& parent = {}) {
    QStringList lines;
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(parent); ++row)
        lines << model->index(row, 0, parent).data().toString();
    return lines;
}

// Waits until the view shows `count` events of the top level.
bool showsEvents(const QTreeView* view, int count) {
    return QTest::qWaitFor([&] { return view->model()->rowCount() == count; }, 5000);
}

}  // namespace

class TraceViewTest : public QObject {
    Q_OBJECT

  private slots:
    void theNewestEventIsShownOpenWithItsSteps() {
        Inspected inspected("greetwin", "Form1");
        QVERIFY(inspected.run(greetingScript));
        inspected.clearTrace();
        QVERIFY(inspected.run("click cmdVisualizza; click cmdCancella"));
        const QTreeView* view = traceView(inspected);
        QVERIFY(showsEvents(view, 2));
        const QAbstractItemModel* model = view->model();
        const QModelIndex press = model->index(0, 0), clear = model->index(1, 0);
        QCOMPARE(shownLines(view),
                 QStringList({"Form2: cmdVisualizza_Click", "Form2: cmdCancella_Click"}));
        QVERIFY(!view->isExpanded(press));
        QVERIFY(view->isExpanded(clear));
        QCOMPARE(shownLines(view, clear), QStringList{"write Text1.Text: \"Ciao Mario\" → \"\""});
        QCOMPARE(shownLines(view, press).size(), 13);
    }

    // The start's lines are in the view as soon as the event loop has had its first turn,
    // when the windows are painted: they wait for no batch.
    void theStartsLinesComeWithTheWindows() {
        const InspectedProgram& greetwin = *findProgram("greetwin");
        InspectorWindow inspector(QStringLiteral("greetwin"));
        auto program = std::make_unique<forms::Program>(greetwin.info);
        greetwin.start(*program);
        inspector.showBeside(nullptr);
        QCoreApplication::processEvents();
        const auto* view = inspector.findChild<QTreeView*>(QStringLiteral("trace"));
        QCOMPARE(shownLines(view), QStringList({"Form1: Form_Load (no handler)", "Show Form1"}));
        forms::testing::stopProgram(program);
    }

    // At a learner's pace the view paints anew only the lines that changed: what the screen
    // shows after presses, a chosen line and the mouse over another is what painting the whole
    // view afresh shows.
    void theScreenShowsWhatTheWholeViewShows() {
        Inspected inspected("greetwin", "Form1");
        QVERIFY(inspected.run(greetingScript));
        QTreeView* view = traceView(inspected);
        QWidget* port = view->viewport();
        const auto onScreen = [&] {
            QCoreApplication::processEvents();
            const QPoint at = port->mapTo(port->window(), QPoint(0, 0));
            return port->screen()
                ->grabWindow(port->window()->winId(), at.x(), at.y(), port->width(), port->height())
                .toImage();
        };
        auto* button = inspected.window()->findChild<QAbstractButton*>("cmdVisualizza");
        inspected.clearTrace();
        for (int i = 1; i <= 4; ++i) {
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
            QVERIFY(showsEvents(view, i));
            onScreen();
        }
        QVERIFY(inspected.chooseInTrace("read Text2.Text → \"Mario\""));
        QTest::mouseMove(port, QPoint(port->width() / 2, 3));
        const QImage shown = onScreen();
        // A palette of its own is a new look for every line: the whole view is painted afresh.
        QPalette palette = view->palette();
        palette.setColor(QPalette::ToolTipBase, Qt::red);
        view->setPalette(palette);
        port->update();
        QCOMPARE(onScreen(), shown);
    }

    void aBurstOfPressesReachesTheViewWhole() {
        Inspected inspected("greetwin", "Form1");
        QVERIFY(inspected.run(greetingScript));
        inspected.clearTrace();
        auto* button = inspected.window()->findChild<QAbstractButton*>("cmdVisualizza");
        QVERIFY(button);
        constexpr int presses = 200;
        for (int i = 0; i < presses; ++i)
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        const QTreeView* view = traceView(inspected);
        QVERIFY(showsEvents(view, presses));
        const QModelIndex last = view->model()->index(presses - 1, 0);
        QVERIFY(view->isExpanded(last));
        QVERIFY(!view->isExpanded(view->model()->index(presses - 2, 0)));
        QCOMPARE(inspected.trace().filter(QStringLiteral("cmdVisualizza_Click")).size(), presses);
    }

    void aLongValueIsCutWhereShownAndWholeWhenCopied() {
        Inspected inspected("greetwin", "Form1");
        const QString name(500, QLatin1Char('x'));
        QVERIFY(
            inspected.run("menu Visualizza Form/Form1; window Form2; click Text2; type " + name));
        inspected.clearTrace();
        QVERIFY(inspected.run("click cmdVisualizza"));
        const QTreeView* view = traceView(inspected);
        QVERIFY(showsEvents(view, 1));
        const QString shown = shownLines(view, view->model()->index(0, 0)).value(0);
        QVERIFY2(shown.startsWith("read Text2.Text → \"xxx"), qPrintable(shown));
        QVERIFY2(shown.size() <= 301 && shown.endsWith(QChar(0x2026)), qPrintable(shown));
        QVERIFY(inspected.trace().contains("  write Text1.Text: \"\" → \"Ciao " + name + '"'));
    }
};

QTEST_MAIN(TraceViewTest)
#include "trace_view_test.moc"
