// Recordings through real input: greetwin's two windows and both dialogs recorded and replayed
// into a new run, at its pace and one step at a time, into the same trace; a changed handler
// shown as the first difference; a broken or newer recording refused in one line, also by the
// inspector's command before its program starts.
#include "recording.h"
#include "inspected.h"
#include "recording_panel.h"
#include "replay.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Both windows, both dialogs, typing, clicks, keys, an access key and the menus.
const QString lesson =
    greetingScript + QStringLiteral(
                         "; colour 8B0000; menu Scegli/Colore; "
                         "font 14 bold; menu Scegli/Carattere; "
                         "click cmdVisualizza; click Text2; type !; key Backspace; alt v; "
                         "click cmdCancella");

// The recording of `script` on greetwin, made through the inspector as a learner makes it.
Recording recorded(const QString& script) {
    Inspected inspected("greetwin", "Form1");
    if (!inspected.run(script)) return {};
    return inspected.inspector().recordings().recording();
}

// Replays `recording` into a new run of its program, at its pace or step by step; the replay's
// outcome, and the new trace in `trace`.
QString replayed(const Recording& recording, bool atItsPace, QStringList& trace, int& differing) {
    Inspected inspected(recording.program.toLatin1().constData(), "Form1");
    RecordingPanel& panel = inspected.inspector().recordings();
    panel.replay(recording);
    Replay& replay = *panel.replaying();
    if (atItsPace) replay.play();
    while (!replay.ended()) {
        const int before = replay.done();
        if (!atItsPace) replay.next();
        if (!QTest::qWaitFor([&] { return replay.ended() || replay.done() > before; }, 10000))
            return QStringLiteral("the replay stopped at step %1").arg(before);
    }
    trace = inspected.trace();
    differing = replay.differingLine();
    // The replayed run is recorded as any other, its dialogs' answers too.
    if (panel.recording().answers.size() != recording.answers.size())
        return QStringLiteral("the replay's dialog answers were not recorded");
    return replay.outcome();
}

qsizetype countOf(const Recording& r, InputStep::Kind kind) {
    return std::count_if(r.input.begin(), r.input.end(),
                         [kind](const InputStep& s) { return s.kind == kind; });
}

}  // namespace

class RecordingTest : public QObject {
    Q_OBJECT

  private slots:
    void replayGivesTheSameTrace_data() {
        QTest::addColumn<bool>("atItsPace");
        QTest::newRow("at its pace") << true;
        QTest::newRow("one step at a time") << false;
    }
    void replayGivesTheSameTrace() {
        QFETCH(bool, atItsPace);
        const Recording saved = recorded(lesson);
        QCOMPARE(saved.program, "greetwin");
        // The input by the design names it went to, of each kind, and the two dialogs' answers.
        QCOMPARE(countOf(saved, InputStep::Kind::Menu), 3);
        QCOMPARE(countOf(saved, InputStep::Kind::Click), 4);
        QCOMPARE(countOf(saved, InputStep::Kind::Type), 2);
        QCOMPARE(countOf(saved, InputStep::Kind::Key), 1);
        QCOMPARE(countOf(saved, InputStep::Kind::AccessKey), 1);
        QCOMPARE(saved.answers.size(), 2u);
        QVERIFY(saved.trace.contains("  write Text1.ForeColor: 0x00000000 → 0x0000008B"));

        // Through its file, as it is saved and opened again.
        const auto read = fromText(toText(saved));
        QVERIFY(std::holds_alternative<Recording>(read));
        QStringList trace;
        int differing = 0;
        const QString outcome = replayed(std::get<Recording>(read), atItsPace, trace, differing);
        QCOMPARE(outcome,
                 QString("The new trace is the saved one, all %1 lines.").arg(saved.trace.size()));
        QCOMPARE(differing, -1);
        QCOMPARE(trace, saved.trace);
    }

    // A recording made before a handler changed: its saved trace has the old handler's step,
    // and the replay names that line as the first where the traces part.
    void aChangedHandlerIsTheFirstDifference() {
        Recording saved = recorded(greetingScript + "; click cmdVisualizza; click cmdCancella");
        const qsizetype line = saved.trace.indexOf("  write Text1.Text: \"\" → \"Ciao Mario\"");
        QVERIFY(line > 0);
        saved.trace[line] = "  write Text1.Text: \"\" → \"Salve Mario\"";
        QStringList trace;
        int differing = 0;
        const QString outcome = replayed(saved, false, trace, differing);
        QCOMPARE(differing, line + 1);
        QCOMPARE(outcome, QString("The new trace differs from the saved one first at line %1: "
                                  "saved “write Text1.Text: \"\" → \"Salve Mario\"”, now "
                                  "“write Text1.Text: \"\" → \"Ciao Mario\"”.")
                              .arg(line + 1));
    }

    // An item picked in a combo box's open list is one step, replayed by picking it from the
    // list again.
    void aChoiceFromAListIsReplayed() {
        Recording saved;
        {
            Inspected inspected("capitals", "Form1");
            auto* box = inspected.window()->findChild<QComboBox*>("cboRegione");
            QVERIFY(box);
            // The arrow at the box's right opens its list.
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 6, box->height() / 2));
            QAbstractItemView* list = box->view();
            QVERIFY(QTest::qWaitFor([&] { return list->isVisible(); }));
            // Its first letters, then Return, pick the item in the open list.
            QTest::keyClicks(list, "PU");
            QTest::keyClick(list, Qt::Key_Return);
            QVERIFY(QTest::qWaitFor([&] { return !list->isVisible(); }));
            QCOMPARE(box->currentText(), "PUGLIA");
            QVERIFY(inspected.run("click Command1"));
            saved = inspected.inspector().recordings().recording();
        }
        QCOMPARE(countOf(saved, InputStep::Kind::Choose), 1);
        const auto choice =
            std::find_if(saved.input.begin(), saved.input.end(),
                         [](const InputStep& s) { return s.kind == InputStep::Kind::Choose; });
        QCOMPARE(choice->control, "cboRegione");
        QCOMPARE(choice->text, "PUGLIA");
        QVERIFY(saved.trace.contains("  call lstProvincie.AddItem(\"BARI\")"));
        QStringList trace;
        int differing = 0;
        replayed(saved, false, trace, differing);
        QCOMPARE(differing, -1);
        QCOMPARE(trace, saved.trace);
    }

    void refused_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("line");
        Recording r;
        r.program = "greetbanner";
        r.input.push_back({.kind = InputStep::Kind::Click,
                           .time = 250,
                           .form = "Form1",
                           .control = "Option1",
                           .x = 5,
                           .y = 6});
        r.input.push_back({.kind = InputStep::Kind::Type,
                           .time = 900,
                           .form = "Form1",
                           .control = "Text1",
                           .text = "a \\ b\nc"});
        r.trace = QStringList{"Form1: Option1_Click", "  write Label1.ForeColor: 0 → 255"};
        const QString whole = toText(r);
        const QStringList lines = whole.split('\n');
        const auto firstLines = [&](qsizetype n) { return lines.mid(0, n).join('\n') + '\n'; };
        const QString cut =
            "This recording is damaged or cut short at line %1: it is not "
            "replayed.";
        QTest::newRow("cut short before its end")
            << firstLines(lines.size() - 2) << cut.arg(lines.size() - 1);
        QTest::newRow("cut short in its trace") << firstLines(7) << cut.arg(8);
        QTest::newRow("cut short in a line")
            << whole.left(whole.indexOf("Option1_Click")) << cut.arg(8);
        QTest::newRow("a line that is none of its lines")
            << QString(whole).replace("click Form1", "tap Form1") << cut.arg(4);
        QTest::newRow("a newer format")
            << QString(whole).replace("recording 1", "recording 2")
            << "This recording is of format 2, newer than this inspector reads (1): open it with "
               "a newer inspector.";
        QTest::newRow("not a recording") << "Program: greetwin\n"
                                         << "This file is not a recording of the inspector.";
        QTest::newRow("whole") << whole << "";
    }
    void refused() {
        QFETCH(QString, text);
        QFETCH(QString, line);
        const auto read = fromText(text);
        if (line.isEmpty()) {
            // The whole file reads back as it was written, escapes and all.
            QVERIFY(std::holds_alternative<Recording>(read));
            QCOMPARE(toText(std::get<Recording>(read)), text);
            QCOMPARE(std::get<Recording>(read).input[1].text, "a \\ b\nc");
            return;
        }
        QVERIFY(std::holds_alternative<QString>(read));
        QCOMPARE(std::get<QString>(read), line);

        // The inspector's command refuses it in that line, before its program starts.
        QTemporaryDir dir;
        QFile file(dir.filePath("lesson.rec"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        file.close();
        QProcess inspect;
        inspect.start(INSPECT_EXECUTABLE, {"--replay", file.fileName()});
        QVERIFY(inspect.waitForFinished(20000));
        QCOMPARE(inspect.exitCode(), 2);
        QCOMPARE(QString::fromUtf8(inspect.readAllStandardError()),
                 "saluti-inspect: " + file.fileName() + ": " + line + "\n");
    }
};

QTEST_MAIN(RecordingTest)
#include "recording_test.moc"
