// The trace's times, search box and filters, through real typing and choosing in the inspector:
// what is shown keeps each matching step under its event, and an event that matches with all of
// its steps.
#include "input.h"
#include "inspected.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTreeView>

namespace {

// Both tests run this one session: after greetingScript, one press that writes the greeting and
// one that clears it. Its trace therefore has two handlers that write Text1.Text, and the expected
// lists below depend on exactly these steps.
const QString greetingAndClear =
    greetingScript + QStringLiteral("; click cmdVisualizza; click cmdCancella");

// The lines the trace view shows, two blanks of indent a level, open or not.
void collectShown(const QAbstractItemModel& model, const QModelIndex& parent, int depth,
                  QStringList& lines) {
    // Depth first, a parent before its children, so the order is that of the fully opened tree. A
    // line without steps has a row count of 0 and ends the recursion.
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        // Column 0 holds the text alone, so the times of column 1 stay out. At depth 1 the prefix
        // is two blanks, as in the expected "  read Text1.Text".
        lines << QString(depth * 2, ' ') + index.data().toString();
        collectShown(model, index, depth + 1, lines);
    }
}

// Reads the model the view is given, so the filters have already been applied, unlike the whole
// trace that Inspected::trace() returns.
QStringList linesShown(const QTreeView& view) {
    QStringList lines;
    collectShown(*view.model(), {}, 0, lines);
    return lines;
}

// Chooses `text` in the inspector's combo box `name` as a user does: its access key, then the
// first letters of the entry.
void choose(InspectorWindow& inspector, Qt::Key accessKey, const char* name, const QString& text) {
    // The key goes to the window, not to the box, so the box must get the focus through its access
    // key. The caller activates the window first, because QApplication::focusWidget() is null
    // while no window of the program is active.
    QTest::keyClick(&inspector, accessKey, Qt::AltModifier);
    auto* box = inspector.findChild<QComboBox*>(name);
    QCOMPARE(QApplication::focusWidget(), box);
    // The whole entry is typed, so entries that begin alike are still told apart, and the compare
    // proves that the box settled on this one.
    QTest::keyClicks(box, text);
    QCOMPARE(box->currentText(), text);
}

}  // namespace

class TraceSearchTest : public QObject {
    Q_OBJECT

  private slots:
    // An empty text, control, event or step leaves that filter untouched; `shown` is the complete
    // view in order, not a sample of it.
    void searchAndFiltersKeepEachStepWithItsEvent_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QStringList>("shown");
        // The writes of one press, shared by the rows that keep them all. Three change nothing
        // (ForeColor, Italic, Underline) and must be listed all the same.
        const QStringList writesOfTheGreeting{"  write Text1.Text: \"\" → \"Ciao Mario\"",
                                              "  write Text1.ForeColor: 0x00000000 → 0x00000000",
                                              "  write Text1.Font.Bold: -1 (True) → 0 (False)",
                                              "  write Text1.Font.Italic: 0 (False) → 0 (False)",
                                              "  write Text1.Font.Underline: 0 (False) → 0 (False)",
                                              "  write Text1.FontSize: 12 → 8"};
        // Neither handler's own line contains the text: both stay because a step under them does,
        // while their other steps go.
        QTest::newRow("a text, in any case: the steps under their events")
            << "mario"
            << ""
            << ""
            << ""
            << QStringList{"Form2: the user writes Text2.Text (no handler): \"\" → \"Mario\"",
                           "Form2: cmdVisualizza_Click",
                           "  read Text2.Text → \"Mario\"",
                           "  write Text1.Text: \"\" → \"Ciao Mario\"",
                           "Form2: cmdCancella_Click",
                           "  write Text1.Text: \"Ciao Mario\" → \"\""};
        // Here the match is the event's own line, so its nested event and steps stay although none
        // of them contains "mnuForm1".
        QTest::newRow("a text in an event: the event with all its steps")
            << "mnuForm1"
            << ""
            << ""
            << ""
            << QStringList{"Form1: mnuForm1_Click", "  Form2: Form_Load",
                           "    put CommonDialog1.Flags [7] = 1", "  Show Form2"};
        QTest::newRow("a text found nowhere") << "Luigi"
                                              << ""
                                              << ""
                                              << "" << QStringList{};
        // The greeting's read of Text2 and its gets from CommonDialog1 are gone: within an event
        // that does not match, each step is judged by its own control.
        QTest::newRow("a control")
            << ""
            << "Text1"
            << ""
            << ""
            << QStringList{"Form2: cmdVisualizza_Click"} + QStringList{"  read Text1.Text → \"\""} +
                   writesOfTheGreeting +
                   QStringList{"Form2: cmdCancella_Click",
                               "  write Text1.Text: \"Ciao Mario\" → \"\""};
        // The nested load keeps the click it ran in as its parent, but not Show Form2, its sibling
        // there.
        QTest::newRow("an event, also inside another event's handler")
            << ""
            << ""
            << "Load"
            << ""
            << QStringList{"Form1: Form_Load (no handler)", "Form1: mnuForm1_Click",
                           "  Form2: Form_Load", "    put CommonDialog1.Flags [7] = 1"};
        // The user's typing into Text2 is absent although its line says "writes": it is another
        // kind of step than the program's write.
        QTest::newRow("a kind of step")
            << ""
            << ""
            << ""
            << "write"
            << QStringList{"Form2: cmdVisualizza_Click"} + writesOfTheGreeting +
                   QStringList{"Form2: cmdCancella_Click",
                               "  write Text1.Text: \"Ciao Mario\" → \"\""};
        // One entry covers three kinds. This session neither unloads a form nor ends, so the two
        // Show lines are what it finds.
        QTest::newRow("the lifecycle's steps, at the top and inside a handler")
            << ""
            << ""
            << ""
            << "Show, Unload, End"
            << QStringList{"Show Form1", "Form1: mnuForm1_Click", "  Show Form2"};
        // Two filters at once must both hold. The control matches the event, which lets all its
        // steps through, and the kind then narrows them to the five gets, which count as calls.
        QTest::newRow("the calls of one control's handler")
            << ""
            << "cmdVisualizza"
            << ""
            << "call"
            << QStringList{"Form2: cmdVisualizza_Click",
                           "  get CommonDialog1.Color [6] → 0x00000000",
                           "  get CommonDialog1.FontBold [9] → 0 (False)",
                           "  get CommonDialog1.FontItalic [10] → 0 (False)",
                           "  get CommonDialog1.FontUnderline [12] → 0 (False)",
                           "  get CommonDialog1.FontSize [25] → 8"};
    }
    void searchAndFiltersKeepEachStepWithItsEvent() {
        QFETCH(QString, text);
        QFETCH(QString, control);
        QFETCH(QString, event);
        QFETCH(QString, step);
        QFETCH(QStringList, shown);
        Inspected inspected("greetwin", "Form1");
        QVERIFY(inspected.run(greetingAndClear));
        InspectorWindow& inspector = inspected.inspector();
        // Access keys and the focus checks below need the inspector active; the run before this
        // worked in the program's windows.
        inspector.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&inspector));
        auto* view = inspector.findChild<QTreeView*>("trace");
        // The view's model is read directly below, so the tracer is flushed before any filter is
        // set.
        inspector.tracer().flush();
        if (!text.isEmpty()) {
            forms::testing::pressAccessKey(&inspector, 'f');
            QTest::keyClicks(QApplication::focusWidget(), text);
        }
        // The filters add up on the same view, and it is compared right after the last key,
        // without waiting.
        if (!control.isEmpty()) choose(inspector, Qt::Key_B, "controlFilter", control);
        if (!event.isEmpty()) choose(inspector, Qt::Key_M, "eventFilter", event);
        if (!step.isEmpty()) choose(inspector, Qt::Key_I, "stepFilter", step);
        QCOMPARE(linesShown(*view), shown);
        // A line chosen under a filter is the entry it shows: its handler's code is shown.
        if (!shown.isEmpty()) {
            const QModelIndex first = view->model()->index(0, 0);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                              view->visualRect(first).center());
            // Under "mario" the first line is the user's write of Text2, while the whole trace
            // starts with Form1's load: a row of the filtered view is not the same row of the
            // trace.
            QCOMPARE(view->currentIndex().data().toString(), shown.first());
        }
        // Every line that matches is shown open.
        for (QModelIndex i = view->model()->index(0, 0); i.isValid(); i = view->indexBelow(i))
            QVERIFY(view->model()->rowCount(i) == 0 || view->isExpanded(i));
        // Emptied again, the filters give the whole trace back.
        if (!text.isEmpty()) {
            forms::testing::pressAccessKey(&inspector, 'f');
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        }
        // Index 0 is the entry that filters nothing; a box that was never set simply stays there.
        for (const char* box : {"controlFilter", "eventFilter", "stepFilter"})
            inspector.findChild<QComboBox*>(box)->setCurrentIndex(0);
        QCOMPARE(linesShown(*view).size(), inspected.trace().size());
    }

    // Each event, and each step outside any handler, has its time from the start in the view's
    // second column, in the order they came; the steps of a handler have none. The saved text
    // has it in front of each line of the top level.
    void eachEventHasItsTimeFromTheStart() {
        Inspected inspected("greetwin", "Form1");
        QVERIFY(inspected.run(greetingAndClear));
        inspected.inspector().tracer().flush();
        const QAbstractItemModel& model =
            *inspected.inspector().findChild<QTreeView*>("trace")->model();
        // Exactly three decimals are required: "1.042 s" gives 1 * 1000 + 42 = 1042 ms.
        const QRegularExpression time(R"(^(\d+)\.(\d{3}) s$)");
        // Below zero, so that a first event at 0.000 s passes; equal times pass too, since two
        // events can fall in the same millisecond.
        qint64 last = -1;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QString shown = model.index(row, 1).data().toString();
            const auto match = time.match(shown);
            QVERIFY2(match.hasMatch(), qPrintable(shown));
            const qint64 ms = match.captured(1).toLongLong() * 1000 + match.captured(2).toInt();
            QVERIFY(ms >= last);
            last = ms;
            // The steps inside a handler have none.
            const QModelIndex event = model.index(row, 0);
            if (event.data().toString() == "Form2: cmdVisualizza_Click")
                for (int step = 0; step < model.rowCount(event); ++step)
                    QVERIFY(model.index(step, 1, event).data().toString().isEmpty());
        }
        const QStringList saved = inspected.inspector().tracer().plainText(true).split('\n');
        // value(0) is an empty string if no line was found, which fails the match instead of
        // reading past the list.
        QVERIFY(QRegularExpression(R"(^\d+\.\d{3} s Form2: cmdVisualizza_Click$)")
                    .match(saved.filter("cmdVisualizza_Click").value(0))
                    .hasMatch());
        // A whole line is compared: the step keeps its indent and has no time in front.
        QVERIFY(saved.contains("  read Text2.Text → \"Mario\""));
    }
};

QTEST_MAIN(TraceSearchTest)
#include "trace_search_test.moc"
