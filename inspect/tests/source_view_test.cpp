// The handler's code beside the trace, through real input and real clicks on the trace: the
// lines that ran in each handler of the four programs, a branch not taken shown as not run, and
// the line of a chosen step pointed at.
#include "source_view.h"
#include "inspected.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTreeView>

namespace {

// Finds the pane by its object name, so that name has to match the one the view sets. The callers
// use the result without a null check.
QPlainTextEdit* codeOf(Inspected& inspected) {
    return inspected.inspector().findChild<QPlainTextEdit*>("handlerCode");
}

// The handler's lines as shown, each as its mark and its code, leaving out those with no mark
// (the signature, braces).
QStringList marked(Inspected& inspected) {
    // The shown text is read by fixed columns: 5 holds the pointer, 6 the mark, and the code
    // starts at 8. A change to the pane's line layout must be repeated here and in `pointed`.
    QStringList out;
    for (const QString& line : codeOf(inspected)->toPlainText().split(QLatin1Char('\n'))) {
        const QString mark = line.mid(6, 1);
        // The entry is rebuilt as mark, one space and trimmed code, the form the expected lists
        // use, so indentation never matters. A line too short to reach column 6 gives an empty
        // mark, which is not a space, and is therefore kept: an empty pane yields one entry, not
        // none.
        if (mark != QLatin1String(" ")) out << mark + QLatin1Char(' ') + line.mid(8).trimmed();
    }
    return out;
}

// The line pointed at, its code only.
QString pointed(Inspected& inspected) {
    for (const QString& line : codeOf(inspected)->toPlainText().split(QLatin1Char('\n')))
        if (line.mid(5, 1) == QStringLiteral("▶")) return line.mid(8).trimmed();
    // With no pointer in the pane the result is a null string, which compares equal to the empty
    // string that a row of aChosenStepPointsAtItsLine expects.
    return {};
}

}  // namespace

// Every test builds its own Inspected, so none depends on what another did. The common path is to
// run a script, choose an entry in the trace, and then read what the code pane shows for it.
class SourceViewTest : public QObject {
    Q_OBJECT

  private slots:
    // Each row names a program, a script that prepares it, the script under test, the trace entry
    // to choose and the marked lines expected. Setup and action are separate because the trace is
    // cleared between them. With an empty action it is not cleared, which is how the Load rows
    // reach events from the program's start.
    void linesThatRan_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QStringList>("lines");

        // Each mark carries its trailing space, so mark plus code has exactly the form `marked`
        // produces. The half-filled mark is for an `if` on one line with its statement, where the
        // condition ran and the statement did not.
        const QString ran = QStringLiteral("● "), notRun = QStringLiteral("○ "),
                      conditionOnly = QStringLiteral("◐ ");
        // The whole handler stands on one line, so that line carries a mark and the expected text
        // includes the signature and braces.
        QTest::newRow("greetwin mnuForm1")
            << "greetwin"
            << ""
            << "menu Visualizza Form/Form1"
            << "Form1: mnuForm1_Click"
            << QStringList{ran +
                           "void Form1::mnuForm1_Click() { forms::instance<Form2>().Show(); }"};
        // Same action as the row before, but another entry is chosen: the one menu click leaves
        // both the click on Form1 and the Load of Form2 in the trace, and the event text decides
        // whose code is shown.
        QTest::newRow("greetwin Form2 Load")
            << "greetwin"
            << ""
            << "menu Visualizza Form/Form1"
            << "Form2: Form_Load"
            << QStringList{ran + "void Form2::Form_Load() { CommonDialog1.put(dlg::Flags, 1); }"};
        // The script has to move to Form2 before it can use that window's menu. The answer to the
        // colour dialog comes before the menu command that opens it.
        QTest::newRow("greetwin mnuColore")
            << "greetwin"
            << "menu Visualizza Form/Form1; window Form2"
            << "colour cancel; menu Scegli/Colore"
            << "Form2: mnuColore_Click"
            << QStringList{ran +
                           "void Form2::mnuColore_Click() { CommonDialog1.call(dlg::ShowColor); }"};
        QTest::newRow("greetwin mnuCarattere")
            << "greetwin"
            << "menu Visualizza Form/Form1; window Form2"
            << "font cancel; menu Scegli/Carattere"
            << "Form2: mnuCarattere_Click"
            << QStringList{
                   ran + "void Form2::mnuCarattere_Click() { CommonDialog1.call(dlg::ShowFont); }"};
        // This handler spans several lines, so its signature and closing brace have no mark and
        // only the eight statements are expected, in source order.
        QTest::newRow("greetwin cmdVisualizza")
            << "greetwin" << greetingScript << "click cmdVisualizza"
            << "Form2: cmdVisualizza_Click"
            << QStringList{
                   ran + "const forms::String name = Text2.Text;",
                   ran + "const forms::String previous = Text1.Text;",
                   ran + "Text1.Text = u\"Ciao \" + name + previous;",
                   ran + "Text1.ForeColor = CommonDialog1.get(dlg::Color).toInt32();",
                   ran + "Text1.Font.Bold = CommonDialog1.get(dlg::FontBold).toTruth();",
                   ran + "Text1.Font.Italic = CommonDialog1.get(dlg::FontItalic).toTruth();",
                   ran +
                       "Text1.Font.Underline = "
                       "CommonDialog1.get(dlg::FontUnderline).toTruth();",
                   ran + "Text1.FontSize = CommonDialog1.get(dlg::FontSize).toFloat();"};
        QTest::newRow("greetwin cmdCancella")
            << "greetwin" << greetingScript << "click cmdCancella"
            << "Form2: cmdCancella_Click"
            << QStringList{ran + "void Form2::cmdCancella_Click() { Text1.Text = u\"\"; }"};
        QTest::newRow("greetwin cmdEsci")
            << "greetwin" << greetingScript << "click cmdEsci"
            << "Form2: cmdEsci_Click"
            << QStringList{ran + "void Form2::cmdEsci_Click() { Unload(); }"};
        // The entry is chosen after the handler has called End, so the trace and the code pane
        // must still respond at that point. The other rows whose handler calls End rely on the
        // same.
        QTest::newRow("greetwin mnuEsci")
            << "greetwin"
            << ""
            << "menu Esci"
            << "Form1: mnuEsci_Click"
            << QStringList{ran + "void Form1::mnuEsci_Click() { forms::End(); }"};

        const QStringList styleLoad{
            ran + "Option1.Value = forms::False;",    ran + "Option2.Value = forms::False;",
            ran + "Option3.Value = forms::False;",    ran + "Option4.Value = forms::False;",
            ran + "Text1.Enabled = forms::False;",    ran + "Text1.FontBold = forms::False;",
            ran + "Command1.Enabled = forms::False;", ran + "Command3.Enabled = forms::False;"};
        // Setup and action are both empty, so the row passes only if `run` accepts an empty script
        // and the Load entry is still in the trace.
        QTest::newRow("greetstyle Load") << "greetstyle"
                                         << ""
                                         << ""
                                         << "Form1: Form_Load" << styleLoad;
        // Only the first element spells out std::pair: the list's type is deduced from it, and the
        // braced ones convert to it. Both members become const char*, as the %s of addRow needs.
        // For Option1 the action is "click Option1", the event "Form1: Option1_Click", and the
        // second line sets 0x000000FF, compared as source text and not as a value.
        for (const auto& [option, colour] : {std::pair{"Option1", "0x000000FF"},
                                             {"Option2", "0x0000FF00"},
                                             {"Option3", "0x00FF0000"},
                                             {"Option4", "0x00000000"}})
            QTest::addRow("greetstyle %s", option)
                << "greetstyle"
                << "" << QStringLiteral("click %1").arg(option)
                << QStringLiteral("Form1: %1_Click").arg(option)
                << QStringList{ran + "Text1.Enabled = forms::True;",
                               ran + QStringLiteral("Text1.ForeColor = %1;").arg(colour),
                               ran + "Command1.Enabled = forms::True;",
                               ran + "Command3.Enabled = forms::True;"};
        // Checking runs the first statement only; unchecking, the second only: the branch not
        // taken shows its condition as run and its statement as not run.
        for (const auto& [box, member] : {std::pair{"Check2", "FontItalic"},
                                          {"Check3", "FontBold"},
                                          {"Check4", "FontUnderline"}}) {
            // For Check2 this gives "if (Check2.Value == forms::Checked) Text1.FontItalic =
            // forms::True;". The text must match the program's source character for character,
            // apart from indentation.
            const QString on =
                QStringLiteral("if (%1.Value == forms::Checked) Text1.%2 = forms::True;")
                    .arg(box, member);
            const QString off =
                QStringLiteral("if (%1.Value == forms::Unchecked) Text1.%2 = forms::False;")
                    .arg(box, member);
            QTest::addRow("greetstyle %s checked", box)
                << "greetstyle"
                << "" << QStringLiteral("click %1").arg(box)
                << QStringLiteral("Form1: %1_Click").arg(box)
                << QStringList{ran + on, conditionOnly + off};
            // The setup click checks the box, so the click under test unchecks it. Both clicks
            // leave an entry with the same text, and clearing the trace between them ensures the
            // second is the one chosen.
            QTest::addRow("greetstyle %s unchecked", box)
                << "greetstyle" << QStringLiteral("click %1").arg(box)
                << QStringLiteral("click %1").arg(box) << QStringLiteral("Form1: %1_Click").arg(box)
                << QStringList{conditionOnly + on, ran + off};
        }
        // Option1 is clicked first because Form_Load disables Command1 and the option's handler
        // enables it; the script's click would otherwise reach a disabled button. Text2 is clicked
        // so that the typing goes there.
        QTest::newRow("greetstyle Command1")
            << "greetstyle"
            << "click Option1; click Text2; type Mario"
            << "click Command1"
            << "Form1: Command1_Click"
            << QStringList{ran +
                           "void Form1::Command1_Click() { Text1.Text = u\"Ciao \" + "
                           "Text2.Text + Text1.Text; }"};
        QTest::newRow("greetstyle Command3")
            << "greetstyle"
            << "click Option1"
            << "click Command3"
            << "Form1: Command3_Click"
            << QStringList{ran + "void Form1::Command3_Click() { Text1.Text = u\"\"; }"};
        // No setup is needed: Command2 is not among the controls that Form_Load disables.
        QTest::newRow("greetstyle Command2")
            << "greetstyle"
            << ""
            << "click Command2"
            << "Form1: Command2_Click"
            << QStringList{ran + "void Form1::Command2_Click() { forms::End(); }"};

        QTest::newRow("capitals Load") << "capitals"
                                       << ""
                                       << ""
                                       << "Form1: Form_Load"
                                       << QStringList{ran + "cboRegione.AddItem(u\"BASILICATA\");",
                                                      ran + "cboRegione.AddItem(u\"PUGLIA\");",
                                                      ran + "cboRegione.AddItem(u\"MOLISE\");"};
        // Builds the 13 lines expected of the handler. The Clear and the three conditions run
        // whatever was typed; the flags only choose the marks of the branch bodies. For PUGLIA
        // that makes 4 + 5 = 9 lines run and 4 not run. The flags follow the order of the `if`s in
        // the handler, which differs from the order in which Load adds the regions.
        const auto capitals = [&](bool puglia, bool basilicata, bool molise) {
            const QString p = puglia ? ran : notRun, b = basilicata ? ran : notRun,
                          m = molise ? ran : notRun;
            return QStringList{ran + "lstProvincie.Clear();",
                               ran + "if (cboRegione.Text == u\"PUGLIA\") {",
                               p + "lstProvincie.AddItem(u\"BARI\");",
                               p + "lstProvincie.AddItem(u\"FOGGIA\");",
                               p + "lstProvincie.AddItem(u\"BRINDISI\");",
                               p + "lstProvincie.AddItem(u\"LECCE\");",
                               p + "lstProvincie.AddItem(u\"TARANTO\");",
                               ran + "if (cboRegione.Text == u\"BASILICATA\") {",
                               b + "lstProvincie.AddItem(u\"MATERA\");",
                               b + "lstProvincie.AddItem(u\"POTENZA\");",
                               ran + "if (cboRegione.Text == u\"MOLISE\") {",
                               m + "lstProvincie.AddItem(u\"CAMPOBASSO\");",
                               m + "lstProvincie.AddItem(u\"ISERNIA\");"};
        };
        QTest::newRow("capitals PUGLIA") << "capitals"
                                         << "click cboRegione; type PUGLIA"
                                         << "click Command1"
                                         << "Form1: Command1_Click" << capitals(true, false, false);
        // The last region shows that the conditions are independent: the two before it are still
        // marked as run though their bodies are not, giving 6 lines run and 7 not.
        QTest::newRow("capitals MOLISE") << "capitals"
                                         << "click cboRegione; type MOLISE"
                                         << "click Command1"
                                         << "Form1: Command1_Click" << capitals(false, false, true);
        // The learner's question: typed in small letters, no branch runs.
        QTest::newRow("capitals puglia")
            << "capitals"
            << "click cboRegione; type puglia"
            << "click Command1"
            << "Form1: Command1_Click" << capitals(false, false, false);
        QTest::newRow("capitals Command2")
            << "capitals"
            << ""
            << "click Command2"
            << "Form1: Command2_Click"
            << QStringList{ran + "void Form1::Command2_Click() { forms::End(); }"};

        QTest::newRow("greetbanner Load")
            << "greetbanner"
            << ""
            << ""
            << "Form1: Form_Load" << QStringList{ran + "Option1.Value = forms::False;",
                                                 ran + "Option2.Value = forms::False;",
                                                 ran + "Option3.Value = forms::False;",
                                                 ran + "Option4.Value = forms::False;",
                                                 ran + "Command1.Enabled = forms::False;",
                                                 ran + "Command3.Enabled = forms::False;"};
        // Unlike in greetstyle, the handler colours a label and has no text box to enable, so
        // three lines are expected instead of four.
        for (const auto& [option, colour] : {std::pair{"Option1", "0x000000FF"},
                                             {"Option2", "0x0000FF00"},
                                             {"Option3", "0x00FF0000"},
                                             {"Option4", "0x00000000"}})
            QTest::addRow("greetbanner %s", option)
                << "greetbanner"
                << "" << QStringLiteral("click %1").arg(option)
                << QStringLiteral("Form1: %1_Click").arg(option)
                << QStringList{ran + QStringLiteral("Label1.ForeColor = %1;").arg(colour),
                               ran + "Command1.Enabled = forms::True;",
                               ran + "Command3.Enabled = forms::True;"};
        // As in greetstyle, an option has to be clicked first, since Form_Load leaves Command1 and
        // Command3 disabled.
        QTest::newRow("greetbanner Command1")
            << "greetbanner"
            << "click Option1"
            << "click Command1"
            << "Form1: Command1_Click"
            << QStringList{ran +
                           "void Form1::Command1_Click() { Label1.Caption = u\"BUON GIORNO\"; }"};
        QTest::newRow("greetbanner Command3")
            << "greetbanner"
            << "click Option1"
            << "click Command3"
            << "Form1: Command3_Click"
            << QStringList{ran + "void Form1::Command3_Click() { Label1.Caption = u\"\"; }"};
        QTest::newRow("greetbanner Command2")
            << "greetbanner"
            << ""
            << "click Command2"
            << "Form1: Command2_Click"
            << QStringList{ran + "void Form1::Command2_Click() { forms::End(); }"};
    }
    void linesThatRan() {
        // The names and types fetched must agree with the columns added in linesThatRan_data.
        QFETCH(QString, program);
        QFETCH(QString, setup);
        QFETCH(QString, action);
        QFETCH(QString, event);
        QFETCH(QStringList, lines);
        Inspected inspected(qPrintable(program), "Form1");
        QVERIFY(inspected.window());
        QVERIFY(inspected.run(setup));
        // The trace is cleared only when there is an action to refill it. Clearing it for the Load
        // rows would remove the very entry they choose.
        if (!action.isEmpty()) {
            inspected.clearTrace();
            QVERIFY(inspected.run(action));
        }
        // Choosing the entry is what fills the code pane, so it must come before `marked` reads
        // it.
        QVERIFY(inspected.chooseInTrace(event));
        // Joined into one string, the lists are compared for content, order and number of lines at
        // once, and a failure prints the text rather than only the first differing index.
        QCOMPARE(marked(inspected).join(QLatin1Char('\n')), lines.join(QLatin1Char('\n')));
    }

    // Only the condition of an `if` that did not take its branch has the ground of what ran; its
    // statement is greyed.
    void aBranchNotTakenIsGreyed() {
        Inspected inspected("greetstyle", "Form1");
        inspected.clearTrace();
        // One click checks the box, so the first `if` takes its branch and the second evaluates
        // only its condition.
        QVERIFY(inspected.run("click Check2"));
        QVERIFY(inspected.chooseInTrace("Form1: Check2_Click"));
        QStringList greyed;
        // The greying is looked up in the editor's extra selections, as it is not part of the
        // text. Selections of any other foreground, or with none set, are skipped by the exact
        // colour match.
        for (const QTextEdit::ExtraSelection& s : codeOf(inspected)->extraSelections())
            if (s.format.foreground().color() == QColor(0x5F, 0x5F, 0x5F))
                greyed << s.cursor.selectedText().trimmed();
        // Exactly one selection is expected, and it starts after the condition: "if (Check2.Value
        // == forms::Unchecked)" must not be in it.
        QCOMPARE(greyed, QStringList{"Text1.FontItalic = forms::False;"});
    }

    // A chosen step points at the line it was made on; a read made through a conversion, which
    // names no line itself, at the line of the handler that reads it.
    void aChosenStepPointsAtItsLine_data() {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("line");
        QTest::newRow("conversion read") << R"(read Text1.Text → "")"
                                         << "const forms::String previous = Text1.Text;";
        // The new value follows from the handler: "Ciao " plus the name "Mario" plus the previous
        // text, which was empty, gives "Ciao Mario".
        QTest::newRow("write") << R"(write Text1.Text: "" → "Ciao Mario")"
                               << R"(Text1.Text = u"Ciao " + name + previous;)";
        QTest::newRow("dispatch get")
            << "get CommonDialog1.FontSize [25] → 8"
            << "Text1.FontSize = CommonDialog1.get(dlg::FontSize).toFloat();";
        // The event's own entry is not a step made on some line, so nothing is pointed at and the
        // expected line is empty.
        QTest::newRow("the event itself") << "Form2: cmdVisualizza_Click"
                                          << "";
    }
    void aChosenStepPointsAtItsLine() {
        QFETCH(QString, step);
        QFETCH(QString, line);
        Inspected inspected("greetwin", "Form1");
        QVERIFY(inspected.run(greetingScript));
        // Drops the entries left by the greeting script, so that the step is looked for only among
        // those of the press.
        inspected.clearTrace();
        QVERIFY(inspected.run("click cmdVisualizza"));
        // On failure the whole trace is printed, which shows how the step was really worded.
        QVERIFY2(inspected.chooseInTrace(step), qPrintable(inspected.trace().join('\n')));
        QCOMPARE(pointed(inspected), line);
        // The label names the handler that the chosen entry belongs to, so it is the same for a
        // step inside the event and for the event itself.
        QCOMPARE(inspected.inspector().findChild<QLabel*>("handlerName")->text(),
                 "Form2.cmdVisualizza_Click, in form2.cpp");
    }

    // An inspector's write runs no handler: the view says so and shows no code.
    void anEventWithoutCodeShowsNone() {
        Inspected inspected("greetbanner", "Form1");
        inspected.clearTrace();
        // The label is selected first because `edit` is given only a property and a value, not the
        // control.
        QVERIFY(inspected.select("Form1", "Label1"));
        QVERIFY(inspected.edit("Caption", "Ciao"));
        QVERIFY(inspected.chooseInTrace("The inspector writes Label1.Caption"));
        // The pane's text is tested directly, since `marked` would return one entry even for an
        // empty pane.
        QVERIFY(codeOf(inspected)->toPlainText().isEmpty());
        QCOMPARE(inspected.inspector().findChild<QLabel*>("handlerName")->text(),
                 "No code of the program runs for this event.");
    }
};

// Supplies main with the application object that widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(SourceViewTest)
#include "source_view_test.moc"
