// The trace of each handler, through real input on the programs' windows under the inspector:
// the steps of the handler's algorithm, in order, with their values, also where a value does not
// change.
#include "inspected.h"
#include "process_memory.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTextCursor>
#include <QTreeView>

namespace {

// Starts `program`, runs `setup`, clears the trace, runs `action`; the trace of the action.
QStringList traceOf(const char* program, const char* window, const QString& setup,
                    const QString& action) {
    // A new program for each call, gone on return, so no row sees the state another one left; the
    // trace is handed back by value.
    Inspected inspected(program, window);
    // A failure comes back as a one-line trace that no table expects, so the compare in check()
    // fails and names the stage. An empty setup has to count as a success, since many rows have
    // none.
    if (!inspected.window() || !inspected.run(setup)) return {QStringLiteral("setup failed")};
    // No action: the trace of the start itself.
    if (action.isEmpty()) return inspected.trace();
    // Comes after the setup and after the early return: the expected lists hold the action's steps
    // alone, while a row without an action still gets the lines of the start.
    inspected.clearTrace();
    if (!inspected.run(action)) return {QStringLiteral("action failed")};
    return inspected.trace();
}

// The names and types must match what check() fetches, and each table calls this before its first
// row, as Qt Test needs the columns before the data.
void columns() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("trace");
}

}  // namespace

// Two kinds of test: a table for each of the four programs, whose rows go through check() and
// traceOf(), and tests with their own scenario, which drive an Inspected directly because they
// need its clipboard, budget, heap or dialogs.
class TraceTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test pairs this with greetwin() by name and runs that once for each row; renaming one of
    // the two alone would leave the test without its data. The tables themselves follow the class.
    void greetwin_data();
    void greetwin() { check("greetwin", "Form1"); }
    void greetstyle_data();
    void greetstyle() { check("greetstyle", "Form1"); }
    void capitals_data();
    void capitals() { check("capitals", "Form1"); }
    void greetbanner_data();
    void greetbanner() { check("greetbanner", "Form1"); }

    // The name's and the greeting's texts over presses, typing (in the greeting box at the caret,
    // which a write puts at the start, and at the end: one run of typing, one line) and clearing,
    // each exactly as it was at its step: a value kept for an earlier step is never changed by a
    // later one, a text that grew at its end is not taken for one that grew at its front, and a
    // write after typing has the typed text before it.
    void everyStepKeepsItsOwnTextAsTheGreetingGrows() {
        Inspected inspected("greetwin", "Form1");
        QVERIFY(inspected.run(greetingScript));
        inspected.clearTrace();
        // "!" lands before the first greeting and "?" after the last, as Ctrl+End moves the caret
        // between them. Moving the caret traces nothing, so both belong to one run and share one
        // line. The handler puts its greeting in front of the old text, so "Ciao Mario" grows to
        // the same letters whichever end is taken; the typed marks are what tell the ends apart.
        QVERIFY(
            inspected.run("click cmdVisualizza; click cmdVisualizza; click Text1; type !; "
                          "key Ctrl+End, ?; click cmdCancella; click Text2; type Luigi; "
                          "click cmdVisualizza; click cmdVisualizza"));
        // Keeps the reads, the writes and the user's typing of both boxes, 15 lines in all, and
        // leaves out the click lines and the colour and font steps.
        const QStringList textLines =
            inspected.trace().filter(QRegularExpression(QStringLiteral(R"(Text[12]\.Text)")));
        // Joined into one string on each side, so that a missing, extra or moved line fails the
        // single compare.
        QCOMPARE(
            textLines.join(QLatin1Char('\n')),
            QStringList(
                {
                    R"(  read Text2.Text → "Mario")",
                    R"(  read Text1.Text → "")",
                    R"(  write Text1.Text: "" → "Ciao Mario")",
                    R"(  read Text2.Text → "Mario")",
                    R"(  read Text1.Text → "Ciao Mario")",
                    R"(  write Text1.Text: "Ciao Mario" → "Ciao MarioCiao Mario")",
                    R"(Form2: the user writes Text1.Text (no handler): "Ciao MarioCiao Mario" → "!Ciao MarioCiao Mario?")",
                    R"(  write Text1.Text: "!Ciao MarioCiao Mario?" → "")",
                    R"(Form2: the user writes Text2.Text (no handler): "Mario" → "MarioLuigi")",
                    R"(  read Text2.Text → "MarioLuigi")",
                    R"(  read Text1.Text → "")",
                    R"(  write Text1.Text: "" → "Ciao MarioLuigi")",
                    R"(  read Text2.Text → "MarioLuigi")",
                    R"(  read Text1.Text → "Ciao MarioLuigi")",
                    R"(  write Text1.Text: "Ciao MarioLuigi" → "Ciao MarioLuigiCiao MarioLuigi")",
                })
                .join(QLatin1Char('\n')));
    }

    // What the user types, pastes or cuts in a box with no handler for it is the run time's
    // step: one line a run of edits of one box, from the text before the run to the text after
    // it, ended by anything else traced; the program's own writes are no typing.
    void theUsersTypingIsTheRunTimesStep_data() {
        // Unlike the program tables this one names the program in each row and keeps the clipboard
        // apart from the script, which can press Ctrl+V but has no command here that fills the
        // clipboard.
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("trace");
        // Opens Form2 and turns the script to it without typing a name, so Text2 is still empty
        // and the first run starts from "". greetingScript would leave "Mario" there.
        const QString form2 = QStringLiteral("menu Visualizza Form/Form1; window Form2");
        // In "Mariio" Left puts the caret before the "o" and Backspace takes the second "i". The
        // line shows the text before and after the run, never the mistyped state between.
        QTest::newRow("a name typed key by key, one mistyped key taken back")
            << "greetwin" << form2 << ""
            << "click Text2; type Mariio; key Left, Backspace"
            << QStringList{R"(Form2: the user writes Text2.Text (no handler): "" → "Mario")"};
        // The clipboard holds "Luigi", so "Ma" and the paste make "MaLuigi" in a single line: how
        // the text came in does not split a run.
        QTest::newRow("a paste after typing: one run")
            << "greetwin" << form2 << "Luigi"
            << "click Text2; type Ma; key Ctrl+V"
            << QStringList{R"(Form2: the user writes Text2.Text (no handler): "" → "MaLuigi")"};
        // The run starts from "Ciao Mario", which the program wrote and the user did not: the text
        // before a run is what the box held, not what was last typed. Ctrl+End makes the place of
        // the paste independent of where the click put the caret.
        QTest::newRow("a paste into the greeting box after the program's write")
            << "greetwin" << greetingScript + "; click cmdVisualizza"
            << "!"
            << "click Text1; key Ctrl+End, Ctrl+V"
            << QStringList{
                   R"(Form2: the user writes Text1.Text (no handler): "Ciao Mario" → "Ciao Mario!")"};
        // The typing in Text1 ends the first run, so the return to Text2 starts a new one at "Ma"
        // instead of extending the one from "".
        QTest::newRow("two boxes in turn: a line each")
            << "greetwin" << form2 << ""
            << "click Text2; type Ma; click Text1; type x; click Text2; type rio"
            << QStringList{R"(Form2: the user writes Text2.Text (no handler): "" → "Ma")",
                           R"(Form2: the user writes Text1.Text (no handler): "" → "x")",
                           R"(Form2: the user writes Text2.Text (no handler): "Ma" → "Mario")"};
        // The cut leaves the field empty for a moment, which the single line does not show. The
        // press ends the run, so its line comes before the click. "Molise" in the setup matches no
        // region, whereas "MOLISE" fills the list.
        QTest::newRow("the combo box's text cut and typed anew, then the press that reads it")
            << "capitals"
            << "click cboRegione; type Molise; click Command1"
            << ""
            << "click cboRegione; key Ctrl+A, Ctrl+X; type MOLISE; click Command1"
            << QStringList{
                   R"(Form1: the user writes cboRegione.Text (no handler): "Molise" → "MOLISE")",
                   R"(Form1: Command1_Click)",
                   R"(  call lstProvincie.Clear())",
                   R"(  read cboRegione.Text → "MOLISE")",
                   R"(  read cboRegione.Text → "MOLISE")",
                   R"(  read cboRegione.Text → "MOLISE")",
                   R"(  call lstProvincie.AddItem("CAMPOBASSO"))",
                   R"(  call lstProvincie.AddItem("ISERNIA"))"};
        // The field is empty at the start although the list has its items, so the run begins at
        // "". Picking counts as the user's writing just as typing does.
        QTest::newRow("an item picked from the combo box's list with the mouse")
            << "capitals"
            << ""
            << ""
            << "pick cboRegione PUGLIA"
            << QStringList{R"(Form1: the user writes cboRegione.Text (no handler): "" → "PUGLIA")"};
        // The half-typed "Mo" appears nowhere: the pick continues the run that the typing began,
        // and the line goes from "" to the item.
        QTest::newRow("an item picked with the keys after typing: one run")
            << "capitals"
            << ""
            << ""
            << "click cboRegione; type Mo; keypick cboRegione MOLISE"
            << QStringList{R"(Form1: the user writes cboRegione.Text (no handler): "" → "MOLISE")"};
        // A user's edit that leaves the text as it was gives no line, whereas a program's write of
        // an equal value does.
        QTest::newRow("the item already in the field picked again: nothing changes")
            << "capitals"
            << "pick cboRegione PUGLIA"
            << ""
            << "pick cboRegione PUGLIA" << QStringList{};
        // Option2 comes first because Form1's load disables Text1 and Command1, and the option's
        // handler enables them. The press then finds the typed "!" and writes "Ciao Ada!", its
        // greeting in front.
        QTest::newRow("typing into the box the press then writes")
            << "greetstyle"
            << "click Option2"
            << ""
            << "click Text2; type Ada; click Text1; type !; click Command1"
            << QStringList{R"(Form1: the user writes Text2.Text (no handler): "" → "Ada")",
                           R"(Form1: the user writes Text1.Text (no handler): "" → "!")",
                           R"(Form1: Command1_Click)",
                           R"(  read Text2.Text → "Ada")",
                           R"(  read Text1.Text → "!")",
                           R"(  write Text1.Text: "!" → "Ciao Ada!")"};
    }
    void theUsersTypingIsTheRunTimesStep() {
        QFETCH(QString, program);
        QFETCH(QString, setup);
        QFETCH(QString, clipboard);
        QFETCH(QString, action);
        QFETCH(QStringList, trace);
        Inspected inspected(qPrintable(program), "Form1");
        QVERIFY(inspected.run(setup));
        // The setup's own typing is dropped here, so a run in the expected list can start from a
        // text that no line of it explains.
        inspected.clearTrace();
        // Set after the setup and just before the action, so that nothing the setup copies or cuts
        // can replace it. Rows without a clipboard text do not paste, so what an earlier row left
        // there does not matter to them.
        if (!clipboard.isEmpty()) QGuiApplication::clipboard()->setText(clipboard);
        QVERIFY(inspected.run(action));
        QCOMPARE(inspected.trace(), trace);
    }

    // A trace that outgrows its budget drops its oldest presses and says so in its first line;
    // the newest press stays whole and the program's greeting is untouched.
    void traceBeyondItsBudgetDropsItsOldestEvents() {
        Inspected inspected("greetwin", "Form1");
        QVERIFY(inspected.run(greetingScript));
        inspected.clearTrace();
        // 32 * 1024 bytes are 0.03125 MB, which the note below shows as 0.0313; changing the
        // budget means changing that text too. It is set after the trace is cleared, so the
        // presses alone are measured against it.
        inspected.inspector().tracer().setBudget(32 * 1024);
        constexpr int presses = 100;
        // The repeated script ends in a semicolon, so run() has to accept an empty last command.
        QVERIFY(inspected.run(QStringLiteral("click cmdVisualizza;").repeated(presses)));
        auto* box = inspected.window()->findChild<QPlainTextEdit*>("Text1");
        // One greeting of 10 characters a press, 1000 in all: dropping events from the trace must
        // not touch the program's own text.
        QCOMPARE(box->toPlainText(), QStringLiteral("Ciao Mario").repeated(presses));
        const QStringList trace = inspected.trace();
        const QRegularExpression dropped(QStringLiteral(
            R"(^\((\d+) older events dropped: the trace keeps 0.0313 MB at most\)$)"));
        // value(0) gives an empty string for an empty trace, so that case fails the match with a
        // message instead of an index out of range.
        const QRegularExpressionMatch note = dropped.match(trace.value(0));
        QVERIFY2(note.hasMatch(), qPrintable(trace.value(0)));
        // Counts whole lines equal to the event's, one for each press still kept.
        const auto kept = static_cast<int>(trace.count("Form2: cmdVisualizza_Click"));
        // Both bounds matter: at 100 kept the budget was never exceeded and the test would prove
        // nothing, and at 0 even the newest press would be lost.
        QVERIFY2(kept > 0 && kept < presses, qPrintable(QString::number(kept)));
        // The script does nothing but press, so each dropped event is one press: a note of 70, for
        // example, has to leave 30 in the trace.
        QCOMPARE(note.captured(1).toInt() + kept, presses);
        // The last write goes from 99 greetings to 100, both in full. The newest text must still
        // come out exact after the older steps it grew from have been dropped.
        QCOMPARE(trace.filter("write Text1.Text").last(),
                 QStringLiteral(R"(  write Text1.Text: "%1" → "%2")")
                     .arg(QStringLiteral("Ciao Mario").repeated(presses - 1),
                          QStringLiteral("Ciao Mario").repeated(presses)));
    }

    // A long greeting typed into in its middle before each press: the trace keeps what was
    // typed and the greeting's new front, not the whole greeting again at every step, and
    // each step's text stays exact.
    void aLongGreetingEditedInItsMiddleCostsTheTraceWhatChanged() {
        Inspected inspected("greetwin", "Form1");
        QVERIFY(inspected.run(greetingScript));
        auto* box = inspected.window()->findChild<QPlainTextEdit*>("Text1");
        // 20,000 times 10 characters are 200,000, or 400,000 bytes at two bytes a character: large
        // enough for a copied greeting to stand out from everything else a press allocates.
        QGuiApplication::clipboard()->setText(QStringLiteral("Ciao Mario").repeated(20'000));
        // Text1 is still empty after greetingScript, so the paste becomes its whole text.
        box->setFocus();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        // One press before the measurement begins: the trace's first hold on the long text then
        // lies in the starting value and is not charged to the presses that follow.
        QVERIFY(inspected.run("click cmdVisualizza"));
        // Flushed before each of the two heap readings, so that steps still waiting are counted on
        // the right side of the difference.
        inspected.inspector().tracer().flush();
        const double before = forms::testing::heapBytes();
        constexpr int presses = 10;
        for (int i = 0; i < presses; ++i) {
            // The caret is set anew for each press, as the program's write moves it back to the
            // start. After the first press the document counts 200,011 characters, its closing
            // separator included, so the caret goes to 100,005, with long unchanged text on both
            // sides.
            QTextCursor caret = box->textCursor();
            caret.setPosition(box->document()->characterCount() / 2);
            box->setTextCursor(caret);
            // The typed letter splits the old text, so sharing just a common front or a common end
            // would not be enough to keep the cost down.
            QTest::keyClick(box, Qt::Key_X);
            QVERIFY(inspected.run("click cmdVisualizza"));
        }
        inspected.inspector().tracer().flush();
        // The mean over ten presses, each a run of typing and a whole handler. The limit of
        // 100,000 bytes is a quarter of one copy of the greeting, so a single copy kept at each
        // press already fails.
        const double perPress = (forms::testing::heapBytes() - before) / presses;
        // A copy of the greeting is 400 KB; without sharing the trace keeps two of them a press.
        QVERIFY2(perPress < 100'000, qPrintable(QString::number(perPress)));
        // The last press put "Ciao Mario", 10 characters, in front. Without them this is the text
        // just before that write, with all ten typed letters, and both sides of the expected line
        // are built from it.
        const QString typedInto = box->toPlainText().mid(10);
        QCOMPARE(inspected.trace().filter("write Text1.Text").last(),
                 QStringLiteral(R"(  write Text1.Text: "%1" → "%2")")
                     .arg(typedInto, QStringLiteral("Ciao Mario") + typedInto));
    }

    // While a handler's dialog is open, the trace view shows the handler under way, its steps
    // so far and the open dialog, not only once the handler has ended.
    void theHandlerIsShownUnderWayWhileItsDialogIsOpen() {
        Inspected inspected("greetwin", "Form1");
        QVERIFY(inspected.run(greetingScript));
        inspected.clearTrace();
        auto* view = inspected.inspector().findChild<QTreeView*>("trace");
        QStringList shown;
        // Runs from inside the handler's own call, while the dialog waits for its answer. The view
        // is read as it stands, without a flush, since it has to be up to date by itself at this
        // moment.
        inspected.dialogs().whileOpen = [&] {
            const QAbstractItemModel* model = view->model();
            // The handler under way is the newest event and so the last row of the top level.
            const QModelIndex event = model->index(model->rowCount() - 1, 0);
            shown << event.data().toString();
            for (int row = 0; row < model->rowCount(event); ++row)
                shown << model->index(row, 0, event).data().toString();
            // Recorded as text, "1" for open, to go into the same list as the lines.
            shown << QString::number(view->isExpanded(event));
        };
        // run() returns once the dialog has been answered and the handler has ended, so `shown` is
        // complete by the compare. If the dialog never opened, the list stays empty and the
        // compare fails.
        QVERIFY(inspected.run("colour cancel; menu Scegli/Colore"));
        // The line of the ShowColor call is missing on purpose: it carries the call's result,
        // which does not exist until the dialog closes. The extra brackets keep the commas of the
        // list from splitting the macro's arguments.
        QCOMPARE(shown, (QStringList{"Form2: mnuColore_Click",
                                     "The colour dialog is open: the handler waits until it closes",
                                     "1"}));
    }

  private:
    // Works for any of the four tables, because QFETCH reads the row Qt Test is running at the
    // moment; a column missing there would stop the test.
    void check(const char* program, const char* window) {
        QFETCH(QString, setup);
        QFETCH(QString, action);
        QFETCH(QStringList, trace);
        QCOMPARE(traceOf(program, window, setup, action).join(QLatin1Char('\n')),
                 trace.join(QLatin1Char('\n')));
    }
};

void TraceTest::greetwin_data() {
    columns();
    // Setup and action are both empty, so this is the trace of the start itself. An event without
    // a handler still gets its line, marked as such.
    QTest::newRow("start") << ""
                           << ""
                           << QStringList{R"(Form1: Form_Load (no handler))", R"(Show Form1)"};
    // Form2 loads inside the click's handler, before it is shown, so its load is a step of the
    // click and its own step is indented twice.
    QTest::newRow("Form1") << ""
                           << "menu Visualizza Form/Form1"
                           << QStringList{R"(Form1: mnuForm1_Click)", R"(  Form2: Form_Load)",
                                          R"(    put CommonDialog1.Flags [7] = 1)",
                                          R"(  Show Form2)"};
    // Form2 is loaded already, so no Form_Load comes and the flags are not put again. The script
    // has to turn back to Form1 first, whose menu it uses.
    QTest::newRow("Form1 again") << "menu Visualizza Form/Form1"
                                 << "window Form1; menu Visualizza Form/Form1"
                                 << QStringList{R"(Form1: mnuForm1_Click)", R"(  Show Form2)"};
    // Each setting is a get from the dialog control followed by a write to the box. No dialog was
    // opened, so the control's starting values apply: black, nothing bold and size 8, which takes
    // the box from bold 12 to plain 8.
    QTest::newRow("Visualizza, no dialog used")
        << greetingScript << "click cmdVisualizza"
        << QStringList{R"(Form2: cmdVisualizza_Click)",
                       R"(  read Text2.Text → "Mario")",
                       R"(  read Text1.Text → "")",
                       R"(  write Text1.Text: "" → "Ciao Mario")",
                       R"(  get CommonDialog1.Color [6] → 0x00000000)",
                       R"(  write Text1.ForeColor: 0x00000000 → 0x00000000)",
                       R"(  get CommonDialog1.FontBold [9] → 0 (False))",
                       R"(  write Text1.Font.Bold: -1 (True) → 0 (False))",
                       R"(  get CommonDialog1.FontItalic [10] → 0 (False))",
                       R"(  write Text1.Font.Italic: 0 (False) → 0 (False))",
                       R"(  get CommonDialog1.FontUnderline [12] → 0 (False))",
                       R"(  write Text1.Font.Underline: 0 (False) → 0 (False))",
                       R"(  get CommonDialog1.FontSize [25] → 8)",
                       R"(  write Text1.FontSize: 12 → 8)"};
    // The access key leads to the same handler. All the format writes now find their value in
    // place, such as 8 → 8, and are still traced.
    QTest::newRow("Visualizza again, by its access key")
        << greetingScript + "; click cmdVisualizza"
        << "alt V"
        << QStringList{R"(Form2: cmdVisualizza_Click)",
                       R"(  read Text2.Text → "Mario")",
                       R"(  read Text1.Text → "Ciao Mario")",
                       R"(  write Text1.Text: "Ciao Mario" → "Ciao MarioCiao Mario")",
                       R"(  get CommonDialog1.Color [6] → 0x00000000)",
                       R"(  write Text1.ForeColor: 0x00000000 → 0x00000000)",
                       R"(  get CommonDialog1.FontBold [9] → 0 (False))",
                       R"(  write Text1.Font.Bold: 0 (False) → 0 (False))",
                       R"(  get CommonDialog1.FontItalic [10] → 0 (False))",
                       R"(  write Text1.Font.Italic: 0 (False) → 0 (False))",
                       R"(  get CommonDialog1.FontUnderline [12] → 0 (False))",
                       R"(  write Text1.Font.Underline: 0 (False) → 0 (False))",
                       R"(  get CommonDialog1.FontSize [25] → 8)",
                       R"(  write Text1.FontSize: 8 → 8)"};
    // The script gives the colour as red, green, blue and the trace shows it with red in the
    // lowest byte: B0, 10, 30 becomes 0x003010B0. Bold was on already, so its write goes from -1
    // to -1.
    QTest::newRow("Visualizza after both dialogs")
        << greetingScript +
               "; colour B01030; menu Scegli/Colore; font 14 bold italic; menu "
               "Scegli/Carattere"
        << "click cmdVisualizza"
        << QStringList{R"(Form2: cmdVisualizza_Click)",
                       R"(  read Text2.Text → "Mario")",
                       R"(  read Text1.Text → "")",
                       R"(  write Text1.Text: "" → "Ciao Mario")",
                       R"(  get CommonDialog1.Color [6] → 0x003010B0)",
                       R"(  write Text1.ForeColor: 0x00000000 → 0x003010B0)",
                       R"(  get CommonDialog1.FontBold [9] → -1 (True))",
                       R"(  write Text1.Font.Bold: -1 (True) → -1 (True))",
                       R"(  get CommonDialog1.FontItalic [10] → -1 (True))",
                       R"(  write Text1.Font.Italic: 0 (False) → -1 (True))",
                       R"(  get CommonDialog1.FontUnderline [12] → 0 (False))",
                       R"(  write Text1.Font.Underline: 0 (False) → 0 (False))",
                       R"(  get CommonDialog1.FontSize [25] → 14)",
                       R"(  write Text1.FontSize: 12 → 14)"};
    // The call's line comes after the dialog's two, because it is written with its result once the
    // call returns. The box is not touched: the colour reaches it at the next press of
    // cmdVisualizza.
    QTest::newRow("colour dialog, OK")
        << greetingScript << "colour B01030; menu Scegli/Colore"
        << QStringList{R"(Form2: mnuColore_Click)",
                       R"(  The colour dialog is open: the handler waits until it closes)",
                       R"(  The colour dialog closes with OK: Color = 0x003010B0)",
                       R"(  call CommonDialog1.ShowColor [32]() → Empty)"};
    // The handler cannot tell Cancel from OK by the call, which returns Empty in both cases; the
    // dialog's closing line is where the two traces differ.
    QTest::newRow("colour dialog, Cancel")
        << greetingScript << "colour cancel; menu Scegli/Colore"
        << QStringList{R"(Form2: mnuColore_Click)",
                       R"(  The colour dialog is open: the handler waits until it closes)",
                       R"(  The colour dialog closes with Cancel: nothing changes)",
                       R"(  call CommonDialog1.ShowColor [32]() → Empty)"};
    // The two neighbouring literals have no comma between them and form one line of the trace.
    // "italic" is not in the script, so FontItalic closes as 0.
    QTest::newRow("font dialog, OK")
        << greetingScript << "font 14 bold; menu Scegli/Carattere"
        << QStringList{R"(Form2: mnuCarattere_Click)",
                       R"(  The font dialog is open: the handler waits until it closes)",
                       R"(  The font dialog closes with OK: FontBold = -1 (True), )"
                       R"(FontItalic = 0 (False), FontSize = 14)",
                       R"(  call CommonDialog1.ShowFont [33]() → Empty)"};
    QTest::newRow("font dialog, Cancel")
        << greetingScript << "font cancel; menu Scegli/Carattere"
        << QStringList{R"(Form2: mnuCarattere_Click)",
                       R"(  The font dialog is open: the handler waits until it closes)",
                       R"(  The font dialog closes with Cancel: nothing changes)",
                       R"(  call CommonDialog1.ShowFont [33]() → Empty)"};
    // Clearing writes the text without reading it first, so the old value in the line comes from
    // the box and not from a read of the handler.
    QTest::newRow("Cancella") << greetingScript + "; click cmdVisualizza"
                              << "click cmdCancella"
                              << QStringList{R"(Form2: cmdCancella_Click)",
                                             R"(  write Text1.Text: "Ciao Mario" → "")"};
    // The write is traced although the box is empty before and after, so a press that shows no
    // effect can still be followed.
    QTest::newRow("Cancella, box empty")
        << greetingScript << "click cmdCancella"
        << QStringList{R"(Form2: cmdCancella_Click)", R"(  write Text1.Text: "" → "")"};
    // Leaving the greeting form unloads that form alone, while the launcher's Esci in the next row
    // ends the program.
    QTest::newRow("Esci") << greetingScript << "click cmdEsci"
                          << QStringList{R"(Form2: cmdEsci_Click)", R"(  Unload Form2)"};
    QTest::newRow("launcher's Esci") << greetingScript << "window Form1; menu Esci"
                                     << QStringList{R"(Form1: mnuEsci_Click)", R"(  End)"};
}

void TraceTest::greetstyle_data() {
    columns();
    // The load writes False to options that are off already, and those lines are listed too. It
    // also disables Text1, Command1 and Command3, which is why later rows that press these buttons
    // click an option first.
    QTest::newRow("start") << ""
                           << ""
                           << QStringList{R"(Form1: Form_Load)",
                                          R"(  write Option1.Value: 0 (False) → 0 (False))",
                                          R"(  write Option2.Value: 0 (False) → 0 (False))",
                                          R"(  write Option3.Value: 0 (False) → 0 (False))",
                                          R"(  write Option4.Value: 0 (False) → 0 (False))",
                                          R"(  write Text1.Enabled: -1 (True) → 0 (False))",
                                          R"(  write Text1.FontBold: -1 (True) → 0 (False))",
                                          R"(  write Command1.Enabled: -1 (True) → 0 (False))",
                                          R"(  write Command3.Enabled: -1 (True) → 0 (False))",
                                          R"(Show Form1)"};
    // The run time sets the option before the handler starts, yet its line stands under the event,
    // as the first thing the click brought about. Red is 0x000000FF, as the lowest byte holds it.
    QTest::newRow("Rosso")
        << ""
        << "click Option1"
        << QStringList{
               R"(Form1: Option1_Click)",
               R"(  the run time sets Option1.Value on the user's input: 0 (False) → -1 (True))",
               R"(  write Text1.Enabled: 0 (False) → -1 (True))",
               R"(  write Text1.ForeColor: 0x00000000 → 0x000000FF)",
               R"(  write Command1.Enabled: 0 (False) → -1 (True))",
               R"(  write Command3.Enabled: 0 (False) → -1 (True))"};
    // The old option goes off before the new one goes on, both under the one Click of the option
    // chosen; the one switched off raises none. The enabling writes repeat values set by the first
    // click.
    QTest::newRow("Nero by its access key")
        << "click Option1"
        << "alt N"
        << QStringList{
               R"(Form1: Option4_Click)",
               R"(  the run time sets Option1.Value on the user's input: -1 (True) → 0 (False))",
               R"(  the run time sets Option4.Value on the user's input: 0 (False) → -1 (True))",
               R"(  write Text1.Enabled: -1 (True) → -1 (True))",
               R"(  write Text1.ForeColor: 0x000000FF → 0x00000000)",
               R"(  write Command1.Enabled: -1 (True) → -1 (True))",
               R"(  write Command3.Enabled: -1 (True) → -1 (True))"};
    // The handler tests the value twice, once for each state: with the box checked the first test
    // writes and the second read finds nothing to do.
    QTest::newRow("Corsivo on")
        << ""
        << "click Check2"
        << QStringList{R"(Form1: Check2_Click)",
                       R"(  the run time sets Check2.Value on the user's input: 0 → 1)",
                       R"(  read Check2.Value → 1)",
                       R"(  write Text1.FontItalic: 0 (False) → -1 (True))",
                       R"(  read Check2.Value → 1)"};
    // The same handler unchecked: the first test fails, so both reads come before the write. The
    // place of the write among the reads shows which branch ran.
    QTest::newRow("Corsivo off")
        << "click Check2"
        << "click Check2"
        << QStringList{R"(Form1: Check2_Click)",
                       R"(  the run time sets Check2.Value on the user's input: 1 → 0)",
                       R"(  read Check2.Value → 0)", R"(  read Check2.Value → 0)",
                       R"(  write Text1.FontItalic: -1 (True) → 0 (False))"};
    // FontBold starts from 0 here because the form's load switched it off; the box itself begins
    // bold, as the row "start" shows.
    QTest::newRow("Grassetto on")
        << ""
        << "click Check3"
        << QStringList{R"(Form1: Check3_Click)",
                       R"(  the run time sets Check3.Value on the user's input: 0 → 1)",
                       R"(  read Check3.Value → 1)",
                       R"(  write Text1.FontBold: 0 (False) → -1 (True))",
                       R"(  read Check3.Value → 1)"};
    QTest::newRow("Sottolineato on by its access key")
        << ""
        << "alt S"
        << QStringList{R"(Form1: Check4_Click)",
                       R"(  the run time sets Check4.Value on the user's input: 0 → 1)",
                       R"(  read Check4.Value → 1)",
                       R"(  write Text1.FontUnderline: 0 (False) → -1 (True))",
                       R"(  read Check4.Value → 1)"};
    // The option comes first to enable the box and the button. The setup's typing into Text2 is
    // cleared with the rest, and the handler's read is where "Anna" turns up.
    QTest::newRow("Visualizza") << "click Option1; click Text2; type Anna"
                                << "click Command1"
                                << QStringList{R"(Form1: Command1_Click)",
                                               R"(  read Text2.Text → "Anna")",
                                               R"(  read Text1.Text → "")",
                                               R"(  write Text1.Text: "" → "Ciao Anna")"};
    QTest::newRow("Cancella") << "click Option1; click Text2; type Anna; click Command1"
                              << "click Command3"
                              << QStringList{R"(Form1: Command3_Click)",
                                             R"(  write Text1.Text: "Ciao Anna" → "")"};
    // Needs no setup, as the load leaves Command2 enabled. End is the last line: nothing of the
    // program is traced after it.
    QTest::newRow("Esci") << ""
                          << "click Command2"
                          << QStringList{R"(Form1: Command2_Click)", R"(  End)"};
}

void TraceTest::capitals_data() {
    columns();
    // Methods of a control are traced as calls with their arguments, in the order the items are
    // added.
    QTest::newRow("start") << ""
                           << ""
                           << QStringList{R"(Form1: Form_Load)",
                                          R"(  call cboRegione.AddItem("BASILICATA"))",
                                          R"(  call cboRegione.AddItem("PUGLIA"))",
                                          R"(  call cboRegione.AddItem("MOLISE"))",
                                          R"(Show Form1)"};
    // The first of three separate tests matches, and the other two still read the field
    // afterwards. They are not a chain that stops at a match, so the two reads after the items
    // belong to the algorithm.
    QTest::newRow("PUGLIA") << "click cboRegione; type PUGLIA"
                            << "click Command1"
                            << QStringList{R"(Form1: Command1_Click)",
                                           R"(  call lstProvincie.Clear())",
                                           R"(  read cboRegione.Text → "PUGLIA")",
                                           R"(  call lstProvincie.AddItem("BARI"))",
                                           R"(  call lstProvincie.AddItem("FOGGIA"))",
                                           R"(  call lstProvincie.AddItem("BRINDISI"))",
                                           R"(  call lstProvincie.AddItem("LECCE"))",
                                           R"(  call lstProvincie.AddItem("TARANTO"))",
                                           R"(  read cboRegione.Text → "PUGLIA")",
                                           R"(  read cboRegione.Text → "PUGLIA")"};
    // The third test is the one that matches, so all three reads come before the items.
    QTest::newRow("MOLISE") << "click cboRegione; type MOLISE"
                            << "click Command1"
                            << QStringList{R"(Form1: Command1_Click)",
                                           R"(  call lstProvincie.Clear())",
                                           R"(  read cboRegione.Text → "MOLISE")",
                                           R"(  read cboRegione.Text → "MOLISE")",
                                           R"(  read cboRegione.Text → "MOLISE")",
                                           R"(  call lstProvincie.AddItem("CAMPOBASSO"))",
                                           R"(  call lstProvincie.AddItem("ISERNIA"))"};
    // The comparison respects case: "Puglia" fails all three tests. The list has been cleared by
    // then, so it ends up empty instead of keeping its earlier items.
    QTest::newRow("Puglia matches nothing")
        << "click cboRegione; type Puglia"
        << "click Command1"
        << QStringList{R"(Form1: Command1_Click)", R"(  call lstProvincie.Clear())",
                       R"(  read cboRegione.Text → "Puglia")",
                       R"(  read cboRegione.Text → "Puglia")",
                       R"(  read cboRegione.Text → "Puglia")"};
    QTest::newRow("Esci") << ""
                          << "click Command2"
                          << QStringList{R"(Form1: Command2_Click)", R"(  End)"};
}

void TraceTest::greetbanner_data() {
    columns();
    // Here the load disables the two buttons alone, so an option has to be clicked before either
    // can be pressed.
    QTest::newRow("start") << ""
                           << ""
                           << QStringList{R"(Form1: Form_Load)",
                                          R"(  write Option1.Value: 0 (False) → 0 (False))",
                                          R"(  write Option2.Value: 0 (False) → 0 (False))",
                                          R"(  write Option3.Value: 0 (False) → 0 (False))",
                                          R"(  write Option4.Value: 0 (False) → 0 (False))",
                                          R"(  write Command1.Enabled: -1 (True) → 0 (False))",
                                          R"(  write Command3.Enabled: -1 (True) → 0 (False))",
                                          R"(Show Form1)"};
    // Green is the middle byte, 0x0000FF00, and goes to a label, so no box has to be enabled.
    QTest::newRow("Verde")
        << ""
        << "click Option2"
        << QStringList{
               R"(Form1: Option2_Click)",
               R"(  the run time sets Option2.Value on the user's input: 0 (False) → -1 (True))",
               R"(  write Label1.ForeColor: 0x00000000 → 0x0000FF00)",
               R"(  write Command1.Enabled: 0 (False) → -1 (True))",
               R"(  write Command3.Enabled: 0 (False) → -1 (True))"};
    // Blue is the highest of the three colour bytes, 0x00FF0000. The old colour in the write is
    // the green that the setup's click left.
    QTest::newRow("Blu after Verde: one on, the other off, then the Click")
        << "click Option2"
        << "click Option3"
        << QStringList{
               R"(Form1: Option3_Click)",
               R"(  the run time sets Option2.Value on the user's input: -1 (True) → 0 (False))",
               R"(  the run time sets Option3.Value on the user's input: 0 (False) → -1 (True))",
               R"(  write Label1.ForeColor: 0x0000FF00 → 0x00FF0000)",
               R"(  write Command1.Enabled: -1 (True) → -1 (True))",
               R"(  write Command3.Enabled: -1 (True) → -1 (True))"};
    // The handler reads nothing: the text is fixed, and the empty caption before it is the label's
    // own.
    QTest::newRow("Visualizza") << "click Option2"
                                << "click Command1"
                                << QStringList{R"(Form1: Command1_Click)",
                                               R"(  write Label1.Caption: "" → "BUON GIORNO")"};
    // This program replaces its text where greetwin puts a new greeting in front of the old one,
    // so a second press writes the same caption again and is traced as such.
    QTest::newRow("Visualizza again")
        << "click Option2; click Command1"
        << "click Command1"
        << QStringList{R"(Form1: Command1_Click)",
                       R"(  write Label1.Caption: "BUON GIORNO" → "BUON GIORNO")"};
    // The setup presses Command1 first, so that the line shows a text being removed; on a fresh
    // form it would go from "" to "".
    QTest::newRow("Cancella") << "click Option2; click Command1"
                              << "click Command3"
                              << QStringList{R"(Form1: Command3_Click)",
                                             R"(  write Label1.Caption: "BUON GIORNO" → "")"};
    QTest::newRow("Esci") << ""
                          << "click Command2"
                          << QStringList{R"(Form1: Command2_Click)", R"(  End)"};
}

// Gives the test its main() with a QApplication, which the real windows need. The moc file is
// included after it because the class with Q_OBJECT is declared in this source and not in a
// header.
QTEST_MAIN(TraceTest)
#include "trace_test.moc"
