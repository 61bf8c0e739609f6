// The session the measured programs run in: an Xvfb of the benchmark's own on the first free
// display (1280x1024, 24 bits, 96 dpi, no window manager), a private runtime directory that also
// holds the logs, no D-Bus session bus and no desktop, so no desktop theme plugin is loaded.
#pragma once

#include "child.h"

#include <memory>
#include <string>
#include <vector>

namespace xbench {

class Session {
  public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    const std::string& display() const { return display_; }
    // The environment of a measured program.
    const std::vector<std::string>& environment() const { return environment_; }
    // A path in the session's directory.
    std::string file(const std::string& name) const { return directory_ + "/" + name; }

  private:
    std::string directory_;
    std::string display_;
    std::vector<std::string> environment_;
    std::unique_ptr<Child> server_;
};

}  // namespace xbench
