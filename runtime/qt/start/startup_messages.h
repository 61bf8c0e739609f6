// While the application object is being made: a platform that cannot start (no display) ends the
// program with one clear line instead of Qt's abort and plugin report.
#pragma once

#include <QtGlobal>

namespace forms::detail {

class StartupMessages {
  public:
    explicit StartupMessages(const char* noDisplayLine);
    ~StartupMessages();  // hands the messages held back to Qt's usual output
    StartupMessages(const StartupMessages&) = delete;
    StartupMessages& operator=(const StartupMessages&) = delete;

  private:
    QtMessageHandler previous_;
};

}  // namespace forms::detail
