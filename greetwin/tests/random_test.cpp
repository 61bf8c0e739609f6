// Long random runs of user actions on both of greetwin's windows and both of its dialogs
// (answered from a script), checked after every step against the reference model: which windows
// are open, the greeting window's texts, the greeting's colour and font, the focus, and what each
// dialog opens on. The shared random walk seeds the runs and prints a failing one for replay.
#include "greetwin_test.h"
#include "greetwin_walk.h"
#include "random_walk.h"

using namespace greetwin::testing;

class RandomTest : public QObject {
    Q_OBJECT

    std::unique_ptr<forms::Program> program;
    std::unique_ptr<ScriptedDialogs> script;
    GreetwinModel model;

  private slots:
    void randomRunsMatchTheModel() {
        const QString failure = forms::testing::walk({
            .steps = 1500,
            .draw = drawRun,
            .open =
                [&] {
                    script = std::make_unique<ScriptedDialogs>();
                    model = {};
                    return startLauncher(program) ? mismatch(*program, model)
                                                  : QStringLiteral("the launcher did not open");
                },
            .perform =
                [&](const QString& action) {
                    const QString failed = perform(action, model, *script);
                    model.apply(action);
                    return failed.isEmpty() ? mismatch(*program, model) : failed;
                },
            .ended = [&] { return model.ended; },
            .close =
                [&] {
                    stopProgram(program);
                    script.reset();
                },
        });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

QTEST_MAIN(RandomTest)
#include "random_test.moc"
