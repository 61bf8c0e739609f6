// Step and break through real clicks on the inspector's buttons: each stop is answered from the
// event loop the stop runs, as a learner answers it, with the program's window as it is painted
// there.
#include "stepper.h"
#include "forms_test.h"
#include "inspected.h"
#include "translation.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <functional>

namespace {

QWidget* box(const char* form) {
    QWidget* window = forms::testing::formWindow(form);
    QWidget* text = window->findChild<QWidget*>(QStringLiteral("Text1"));
    return text ? text : window;
}

void press(const Inspected& inspected, const char* button) {
    QTest::mouseClick(inspected.inspector().findChild<QAbstractButton*>(button), Qt::LeftButton);
}

// Each stop of the program, as the trace line it stopped at and the greeting box of the window
// `form` as painted then (the box alone: the outline of the step's control is drawn on the
// window around it); each answered by clicking `answer` ("step", "continue", "endProgram").
struct Stops {
    Stops(const Inspected& inspected, const char* form, std::function<const char*(int)> answer)
        : inspected_(inspected) {
        QObject::connect(&inspected.inspector().stepper(), &Stepper::stopped, &context_,
                         [this, form, answer](const TraceEntry* entry) {
                             lines << (entry ? lineOf(*entry) : QString());
                             // Answered from the stop's own event loop.
                             QTimer::singleShot(0, &context_, [this, form, answer] {
                                 pictures << box(form)->grab().toImage();
                                 press(inspected_, answer(static_cast<int>(lines.size()) - 1));
                             });
                         });
    }
    QStringList lines;
    QList<QImage> pictures;

  private:
    const Inspected& inspected_;
    QObject context_;
};

const char* stepOn(int) { return "step"; }

}  // namespace

class StepperTest : public QObject {
    Q_OBJECT

  private slots:
    // Stepping through "&Visualizza": a stop at each step, and each write that changes its
    // member changes the window by the next stop; the reads and the writes that change nothing
    // leave it as it was.
    void eachWriteOfAGreetingIsSeenTakingEffect() {
        Inspected inspected("greetwin", "Form1");
        QVERIFY(inspected.run(greetingScript +
                              "; colour 800000; menu Scegli/Colore; font 14 bold italic; "
                              "menu Scegli/Carattere"));
        Stops stops(inspected, "Form2", stepOn);
        press(inspected, "step");
        QVERIFY(inspected.run("click cmdVisualizza"));
        press(inspected, "continue");
        const QImage after = box("Form2")->grab().toImage();
        QCOMPARE(stops.lines.size(), 14);
        QCOMPARE(stops.lines.first(), "Form2: cmdVisualizza_Click");
        int writesSeen = 0;
        for (int i = 0; i < stops.lines.size(); ++i) {
            const QString& line = stops.lines[i];
            const QImage& next = i + 1 < stops.pictures.size() ? stops.pictures[i + 1] : after;
            const bool changes =
                line.startsWith("write") &&
                line.section(": ", 1).section(" → ", 0, 0) != line.section(" → ", 1);
            QVERIFY2((next != stops.pictures[i]) == changes, qPrintable(line));
            writesSeen += changes;
        }
        // The text, the colour, italic and the size; bold was bold already and underline stays off.
        QCOMPARE(writesSeen, 4);
    }

    // A breakpoint on writes of Text1.ForeColor, set on its row of the Controls page: the
    // greeting stops there only, pointing at the line of the write.
    void aBreakpointOnTheGreetingsColour() {
        Inspected inspected("greetwin", "Form1");
        QVERIFY(inspected.run(greetingScript + "; colour 800000; menu Scegli/Colore"));
        QVERIFY(inspected.select("Form2", "Text1"));
        auto* values = inspected.inspector().findChild<QTableWidget*>("currentValues");
        const QTableWidgetItem* row = values->findItems("ForeColor", Qt::MatchExactly).value(0);
        QVERIFY(row);
        QTest::mouseClick(values->viewport(), Qt::LeftButton, {},
                          values->visualItemRect(row).center());
        press(inspected, "breakAtWrites");
        QString pointed;
        Stops stops(inspected, "Form2", [&](int) {
            for (const QString& l : inspected.inspector()
                                        .findChild<QPlainTextEdit*>("handlerCode")
                                        ->toPlainText()
                                        .split('\n'))
                if (l.mid(5, 1) == QStringLiteral("▶")) pointed = l.mid(8).trimmed();
            return "continue";
        });
        QVERIFY(inspected.run("click cmdVisualizza; click cmdVisualizza"));
        QCOMPARE(stops.lines, QStringList({"write Text1.ForeColor: 0x00000000 → 0x00000080",
                                           "write Text1.ForeColor: 0x00000080 → 0x00000080"}));
        QCOMPARE(pointed, "Text1.ForeColor = CommonDialog1.get(dlg::Color).toInt32();");
        // Each press ran on to its end.
        QCOMPARE(inspected.trace().filter("write Text1.FontSize").size(), 2);
    }

    // A breakpoint on writes of Text1.FontBold is one on the same value under its other name,
    // Text1.Font.Bold: its row shows it set, and the greeting's write of Font.Bold stops there.
    void aBreakpointOnAFontMemberUnderEitherName() {
        Inspected inspected("greetwin", "Form1");
        QVERIFY(inspected.run(greetingScript));
        QVERIFY(inspected.select("Form2", "Text1"));
        auto* values = inspected.inspector().findChild<QTableWidget*>("currentValues");
        const auto clickRow = [&](const char* member) {
            const QTableWidgetItem* row = values->findItems(member, Qt::MatchExactly).value(0);
            QVERIFY(row);
            QTest::mouseClick(values->viewport(), Qt::LeftButton, {},
                              values->visualItemRect(row).center());
        };
        clickRow("FontBold");
        press(inspected, "breakAtWrites");
        clickRow("Font.Bold");
        QVERIFY(inspected.inspector().findChild<QAbstractButton*>("breakAtWrites")->isChecked());
        clickRow("FontItalic");
        QVERIFY(!inspected.inspector().findChild<QAbstractButton*>("breakAtWrites")->isChecked());
        Stops stops(inspected, "Form2", [](int) { return "continue"; });
        QVERIFY(inspected.run("click cmdVisualizza"));
        QCOMPARE(stops.lines, QStringList{"write Text1.Font.Bold: -1 (True) → 0 (False)"});
    }

    // A breakpoint on an event, set on its line of the trace.
    void aBreakpointOnAnEvent() {
        Inspected inspected("greetbanner", "Form1");
        QVERIFY(inspected.run("click Option1"));
        QVERIFY(inspected.chooseInTrace("Form1: Option1_Click"));
        press(inspected, "breakAtEvent");
        Stops stops(inspected, "Form1", [](int) { return "continue"; });
        QVERIFY(inspected.run("click Option2; click Option1; click Command1"));
        QCOMPARE(stops.lines, QStringList{"Form1: Option1_Click"});
    }

    // The colour dialog opened by a stepped handler: it opens and is answered between two
    // stops, and the call's result is the stop after it.
    void aModalDialogWhileStepping() {
        Inspected inspected("greetwin", "Form1");
        QVERIFY(inspected.run(greetingScript));
        Stops stops(inspected, "Form2", stepOn);
        press(inspected, "step");
        QVERIFY(inspected.run("colour 008000; menu Scegli/Colore"));
        press(inspected, "continue");
        QCOMPARE(stops.lines, QStringList({"Form2: mnuColore_Click",
                                           "call CommonDialog1.ShowColor [32]() → Empty"}));
        QVERIFY(inspected.run("click cmdVisualizza"));
        QVERIFY(inspected.trace().contains("  write Text1.ForeColor: 0x00000000 → 0x00008000"));
    }

    // Stopped before a read, the stop names the read without its value: what the read finds is
    // what the member holds when the step is taken, here a name the inspector wrote while stopped.
    void aReadIsStoppedBeforeItIsMade() {
        Inspected inspected("greetwin", "Form1");
        QVERIFY(inspected.run(greetingScript));
        QVERIFY(inspected.select("Form2", "Text2"));
        bool edited = false;
        Stops stops(inspected, "Form2", [&](int stop) {
            if (stop != 1) return "step";
            // The learner turns to the inspector, which keeps its input while the program is
            // stopped.
            inspected.inspector().activateWindow();
            edited = QTest::qWaitForWindowActive(&inspected.inspector()) &&
                     inspected.edit("Text", "Luigi");
            return "step";
        });
        press(inspected, "step");
        QVERIFY(inspected.run("click cmdVisualizza"));
        press(inspected, "continue");
        QVERIFY(edited);
        QCOMPARE(stops.lines.mid(0, 3),
                 QStringList({"Form2: cmdVisualizza_Click", "read Text2.Text", "read Text1.Text"}));
        QVERIFY(inspected.trace().contains(R"(  read Text2.Text → "Luigi")"));
        QCOMPARE(
            forms::testing::formWindow("Form2")->findChild<QPlainTextEdit*>("Text1")->toPlainText(),
            "Ciao Luigi");
    }

    // The inspector's write of a check box's Value, stepped: the Click it raises starts inside
    // the stopped write, and its handler is stepped in turn.
    void anEventRaisedByAStoppedWrite() {
        Inspected inspected("greetstyle", "Form1");
        QVERIFY(inspected.select("Form1", "Check3"));
        Stops stops(inspected, "Form1", stepOn);
        press(inspected, "step");
        QVERIFY(inspected.edit("Value", "1"));
        press(inspected, "continue");
        QCOMPARE(stops.lines,
                 QStringList({"The inspector writes Check3.Value", "write Check3.Value: 0 → 1",
                              "Form1: Check3_Click", "read Check3.Value",
                              "write Text1.FontBold: 0 (False) → -1 (True)", "read Check3.Value"}));
    }

    // "End program" while stopped before a step: the program ends there, the step never made
    // and its line saying so, in either language, and nothing of the handler run after it.
    void endingWhileStopped_data() {
        QTest::addColumn<bool>("italian");
        QTest::addColumn<int>("stop");
        QTest::addColumn<QString>("stoppedAt");
        QTest::addColumn<QStringList>("trace");
        QTest::newRow("before the greeting's write")
            << false << 3 << R"(write Text1.Text: "" → "Ciao Mario")"
            << QStringList({"Form2: cmdVisualizza_Click", R"(  read Text2.Text → "Mario")",
                            R"(  read Text1.Text → "")",
                            R"(  write Text1.Text: "" → (not written: the program ended))",
                            "    End"});
        QTest::newRow("before a read")
            << false << 2 << "read Text1.Text"
            << QStringList({"Form2: cmdVisualizza_Click", R"(  read Text2.Text → "Mario")",
                            "  read Text1.Text (not read: the program ended)", "  End"});
        QTest::newRow("before the greeting's write, in Italian")
            << true << 3 << R"(scrive Text1.Text: "" → "Ciao Mario")"
            << QStringList({"Form2: cmdVisualizza_Click", R"(  legge Text2.Text → "Mario")",
                            R"(  legge Text1.Text → "")",
                            R"(  scrive Text1.Text: "" → (non scritto: il programma è terminato))",
                            "    End"});
    }
    void endingWhileStopped() {
        QFETCH(bool, italian);
        QFETCH(int, stop);
        QFETCH(QString, stoppedAt);
        QFETCH(QStringList, trace);
        QTranslator translator;
        if (italian) {
            QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
            QVERIFY(installInspectorTranslation(translator));
        }
        {
            Inspected inspected("greetwin", "Form1");
            QVERIFY(inspected.run(greetingScript));
            inspected.clearTrace();
            Stops stops(inspected, "Form2",
                        [stop](int at) { return at == stop ? "endProgram" : "step"; });
            press(inspected, "step");
            QVERIFY(inspected.run("click cmdVisualizza"));
            QVERIFY(inspected.program().ended());
            QCOMPARE(stops.lines.value(stop), stoppedAt);
            QCOMPARE(inspected.trace(), trace);
        }
        QCoreApplication::removeTranslator(&translator);
        QLocale::setDefault(QLocale::c());
    }
};

QTEST_MAIN(StepperTest)
#include "stepper_test.moc"
