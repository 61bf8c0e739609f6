// The run time's error message: a modal box over the active window, titled with the program's
// name, in the program's message language; closing it ends the program with status 1.
#include <forms/error.h>

#include "convert.h"
#include "core/messages.h"
#include "form/program_state.h"

#include <QApplication>
#include <QMessageBox>

namespace forms::detail {

void ProgramState::report(const Error& error) {
    if (ended_) return;
    QMessageBox box(QMessageBox::Critical, toQString(info_.title),
                    toQString(core::errorMessage(error, info_.language)), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setObjectName(QStringLiteral("runtimeError"));
    box.exec();
    end(1);
}

}  // namespace forms::detail
