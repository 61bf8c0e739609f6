// greetwin's random walk under the inspector: after every step the program matches its model,
// as it does without the inspector, and the step's trace names the handlers the step ran, in
// order, with the greeting box's text before and after each of their writes.
#include "greetwin_walk.h"
#include "inspected.h"
#include "random_walk.h"

#include <QRegularExpression>
#include <QTest>

namespace {

QString quoted(const QString& text) { return u'"' + text + u'"'; }

// What the trace of one step says that differs from what the model says the step did.
QString traceMismatch(const QStringList& trace, const GreetwinModel& model) {
    // Matches a line that starts with a name, a colon and a second name holding an underscore, as
    // in "Form2: cmdVisualizza_Click", and captures that part alone. The anchor keeps out indented
    // step lines, and the lookahead drops a line that says "(no handler)" anywhere after it.
    static const QRegularExpression handled(
        QStringLiteral(R"(^(\w+: \w+_\w+)(?!.*\(no handler\)))"));
    QStringList handlers;
    for (const QString& line : trace)
        if (const auto m = handled.match(line); m.hasMatch()) handlers << m.captured(1);
    if (handlers != model.handlers)
        return QStringLiteral("the trace names %1, model %2")
            .arg(handlers.join(u", "), model.handlers.join(u", "));
    // The two leading spaces are part of the prefix. Once it is cut off, a write reads as old
    // text, arrow, new text, the form the expected lines are built in.
    const QString write = QStringLiteral("  write Text1.Text: ");
    QStringList writes = trace.filter(QRegularExpression(u'^' + write));
    for (QString& w : writes) w = w.mid(write.size());
    QStringList expected;
    // Each write's new text is the next one's old text, starting from the box before the step.
    // With the name "Mario" and an empty box, cmdVisualizza_Click expects "" → "Ciao Mario"; a
    // second one in the same step would expect "Ciao Mario" → "Ciao MarioCiao Mario".
    QString text = model.textBefore;
    for (const QString& h : model.handlers) {
        if (h == u"Form2: cmdVisualizza_Click" || h == u"Form2: cmdCancella_Click") {
            const QString after =
                h.endsWith(u"cmdCancella_Click") ? QString() : "Ciao " + model.name + text;
            expected << quoted(text) + QStringLiteral(" → ") + quoted(after);
            text = after;
        }
    }
    // Compared as a prefix, so whatever follows the new text on the line is ignored. For a write
    // that is missing, value(i) gives an empty string to report.
    for (qsizetype i = 0; i < expected.size(); ++i)
        if (i >= writes.size() || !writes[i].startsWith(expected[i]))
            return QStringLiteral("the trace's write %1 of Text1.Text is %2, model %3")
                .arg(i + 1)
                .arg(forms::testing::printable(writes.value(i).left(120)),
                     forms::testing::printable(expected[i].left(120)));
    // The loop has found every expected write, so a difference here means extra ones.
    if (writes.size() != expected.size())
        return QStringLiteral("%1 writes of Text1.Text traced, model %2")
            .arg(writes.size())
            .arg(expected.size());
    return {};
}

}  // namespace

class WalkTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Inspected> inspected;
    GreetwinModel model;

  private slots:
    void randomRunsUnderTheInspectorMatchTheModelAndTheTrace() {
        using namespace greetwin::testing;
        const QString failure = forms::testing::walk({
            .steps = 600,
            .draw = drawRun,
            .open =
                [&] {
                    // The assignment builds the new program before it destroys one still held; the
                    // reset in close keeps two from living side by side.
                    inspected = std::make_unique<Inspected>("greetwin", "Form1");
                    model = {};
                    return inspected->window() ? mismatch(inspected->program(), model)
                                               : QStringLiteral("the launcher did not open");
                },
            .perform =
                [&](const QString& action) {
                    // Emptied before the action, so that the trace compared below holds this step
                    // alone.
                    inspected->clearTrace();
                    const QString failed = perform(action, model, inspected->dialogs());
                    // perform is given the model as it stood before the action; mismatch and
                    // traceMismatch need it as the action leaves it.
                    model.apply(action);
                    if (!failed.isEmpty()) return failed;
                    if (const QString m = mismatch(inspected->program(), model); !m.isEmpty())
                        return m;
                    if (!inspected->inspector().isVisible())
                        return QStringLiteral("the inspector's window closed");
                    return traceMismatch(inspected->trace(), model);
                },
            .ended = [&] { return model.ended; },
            .close = [&] { inspected.reset(); },
        });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

QTEST_MAIN(WalkTest)
#include "walk_test.moc"
