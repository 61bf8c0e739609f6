// greetstyle pressing "V&isualizza" with a name of a million characters under an address-space
// limit, until the program ends: it must end with the run time's out-of-memory message, which
// this probe answers with OK and prints, and a non-zero exit status.
#include "forms_test.h"
#include "process_memory.h"
#include "program.h"

#include <sys/resource.h>
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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
    QApplication app(argc, argv);
    forms::Program program(greetstyle::programInfo);
    program.start<greetstyle::Form1>();
    QWidget* window = forms::testing::formWindow("Form1");
    auto* red = forms::testing::control<QAbstractButton>(window, "Option1");
    auto* greet = forms::testing::control<QAbstractButton>(window, "Command1");
    auto* name = forms::testing::control<QLineEdit>(window, "Text2");
    if (!red || !greet || !name) return 2;
    red->click();
    name->setText(QString(1'000'000, u'M'));

    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            std::printf("%s\n", qPrintable(box->text()));
            std::fflush(stdout);
            box->accept();
        }
    });
    answer.start(10);

    const rlimit limit{addressSpace() + (rlim_t{400} << 20), RLIM_INFINITY};
    setrlimit(RLIMIT_AS, &limit);
    for (int press = 0; press < 1000 && !program.ended(); ++press) greet->click();
    if (!program.ended()) std::puts("the program did not end");
    return program.exitCode();
}
