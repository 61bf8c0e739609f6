// The application object of a running program (application.h).
#include "start/application.h"

#include "form/program_state.h"

#include <exception>

namespace forms::detail {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ProgramState* state = ProgramState::running();
        // With no running program to take the failure, it goes on to the caller unchanged.
        if (!state) throw;
        state->fail(std::current_exception());
        // The event counts as handled, so no exception passes through Qt's own event loop.
        return true;
    }
}

}  // namespace forms::detail
