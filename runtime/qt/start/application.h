// The application object of a running program: Qt's, with one guard where every event enters.
#pragma once

#include <QApplication>

namespace forms::detail {

// A failure that leaves the handling of any event (out of memory as the user types or pastes,
// in a dialog, in a tool's window) ends the program with the run time's error message, as one
// inside a handler does, instead of aborting it.
class Application : public QApplication {
  public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace forms::detail
