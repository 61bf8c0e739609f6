// The run time's error message: a modal box over the active window, titled with the program's
// name, in the program's message language; closing it ends the program with status 1. The
// observer is told the message first.
#include <forms/error.h>

#include "convert.h"
#include "core/messages.h"
#include "form/program_state.h"

#include <QApplication>
#include <QMessageBox>

namespace forms::detail {

void ProgramState::report(const Error& error) {
    // A failure while the message is open (it runs an event loop) adds no second one.
    if (ended_ || reporting_) return;
    reporting_ = true;
    const String message = core::errorMessage(error, info_.language);
    if (observer) observer->errorRaised(message);
    QMessageBox box(QMessageBox::Critical, toQString(info_.title), toQString(message),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("runtimeError"));
    box.exec();
    end(1);
}

}  // namespace forms::detail
