// While the application object is being made: a platform that cannot start ends the program with
// one clear line saying what failed (no display, no such platform, a display that refused the
// connection) instead of Qt's abort and plugin report.
#pragma once

#include <forms/error.h>

#include <QtGlobal>
#include <string>

namespace forms::detail {

// The display platform the command line (-platform, last one given) or else QT_QPA_PLATFORM
// asks Qt for; empty when neither does.
std::string askedPlatform(int argc, char** argv);

class StartupMessages {
  public:
    // `platform` as askedPlatform gives it; the line is printed in `language`.
    StartupMessages(std::string platform, Language language);
    ~StartupMessages();  // hands the messages held back to Qt's usual output
    StartupMessages(const StartupMessages&) = delete;
    StartupMessages& operator=(const StartupMessages&) = delete;

  private:
    QtMessageHandler previous_;
};

}  // namespace forms::detail
