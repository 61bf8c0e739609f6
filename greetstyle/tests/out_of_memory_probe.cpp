// greetstyle running out of memory under an address-space limit through one gesture of the
// user's, repeated until the program ends: it must end with the run time's out-of-memory message,
// which this probe answers with OK and prints, and a non-zero exit status.
// Usage: out_of_memory_probe GESTURE, GESTURE one of
//   press  "V&isualizza" clicked with a name of a million characters
//   paste  Ctrl+V into the name box with a million characters on the clipboard
//   type   a run of keys typed into the greeting box, which holds a greeting of a million
//          characters
#include "forms_test.h"
#include "process_memory.h"
#include "program.h"
#include "start/application.h"

#include <sys/resource.h>
#include <QAbstractButton>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <functional>

namespace {

// The process's address space now, in bytes.
rlim_t addressSpace() {
    return static_cast<rlim_t>(forms::testing::processStatusKb("VmSize")) * 1024;
}

}  // namespace

int main(int argc, char** argv) {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers reserve terabytes of address space for their shadow memory: no limit
    // leaves room for them and none for the program.
    std::puts("skipped: address-space limits do not work under the address sanitizer");
    return 77;
#endif
    if (argc != 2) return 2;
    const std::string gesture = argv[1];
    // The run time's own application object, with its guard where events enter.
    forms::detail::Application app(argc, argv);
    forms::Program program(greetstyle::programInfo);
    program.start<greetstyle::Form1>();
    QWidget* window = forms::testing::activeFormWindow("Form1");
    auto* red = forms::testing::control<QAbstractButton>(window, "Option1");
    auto* greet = forms::testing::control<QAbstractButton>(window, "Command1");
    auto* name = forms::testing::control<QLineEdit>(window, "Text2");
    auto* greeting = forms::testing::control<QPlainTextEdit>(window, "Text1");
    if (!red || !greet || !name || !greeting) return 2;
    forms::testing::click(red);
    const QString million(1'000'000, u'M');

    std::function<void()> step;
    rlim_t room = rlim_t{400} << 20;
    if (gesture == "press") {
        name->setText(million);
        step = [&] { forms::testing::click(greet); };
    } else if (gesture == "paste") {
        QGuiApplication::clipboard()->setText(million);
        name->setFocus();
        step = [&] { QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier); };
    } else if (gesture == "type") {
        // Each key press carries a run of a hundred thousand characters, as an input method
        // commits what was composed.
        forms::testing::click(greeting);
        room = rlim_t{64} << 20;
        step = [&] {
            QTest::sendKeyEvent(QTest::Click, greeting, Qt::Key_unknown, QString(100'000, u'm'),
                                Qt::NoModifier);
        };
    } else {
        return 2;
    }

    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            std::printf("%s\n", qPrintable(box->text()));
            std::fflush(stdout);
            box->accept();
        }
    });
    answer.start(10);

    const rlimit limit{addressSpace() + room, RLIM_INFINITY};
    setrlimit(RLIMIT_AS, &limit);
    for (int i = 0; i < 100'000 && !program.ended(); ++i) {
        step();
        QCoreApplication::processEvents();
    }
    if (!program.ended()) std::puts("the program did not end");
    return program.exitCode();
}
