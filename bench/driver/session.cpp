#include "session.h"

#include <poll.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

extern char** environ;

namespace xbench {

namespace {

// The caller's environment without what would point a program elsewhere than this session or
// change how Qt starts.
std::vector<std::string> cleanEnvironment() {
    static const char* const dropped[] = {"DISPLAY=",          "WAYLAND_DISPLAY=",
                                          "XDG_RUNTIME_DIR=",  "XDG_CURRENT_DESKTOP=",
                                          "XDG_SESSION_TYPE=", "DBUS_SESSION_BUS_ADDRESS=",
                                          "QT_QPA_PLATFORM=",  "QT_QPA_PLATFORMTHEME=",
                                          "LD_PRELOAD=",       "XAUTHORITY="};
    std::vector<std::string> result;
    for (char** e = environ; *e; ++e) {
        bool keep = true;
        for (const char* d : dropped) keep = keep && std::strncmp(*e, d, std::strlen(d)) != 0;
        if (keep) result.emplace_back(*e);
    }
    return result;
}

std::string makeDirectory() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/xbench-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary directory: " +
                                 std::string(std::strerror(errno)));
    return pattern;
}

// Reads the display number that Xvfb writes when it is ready for clients; returns ":N".
std::string readDisplay(int fd, Child& server) {
    std::string number(1, ':');
    for (int waited = 0; waited < 10000 && !server.exited(); waited += 100) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        char buffer[32];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        number.append(buffer, static_cast<size_t>(n));
        if (number.find('\n') != std::string::npos) return number.substr(0, number.find('\n'));
    }
    throw std::runtime_error("Xvfb did not start (./run bench installs the xvfb package):" +
                             server.logTail());
}

}  // namespace

Session::Session() : directory_(makeDirectory()) {
    int ready[2];
    if (pipe(ready) != 0) throw std::runtime_error("pipe: " + std::string(std::strerror(errno)));
    try {
        // No display number: Xvfb takes the first free one and writes it to -displayfd.
        server_ = std::make_unique<Child>(
            std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0",
                                     "1280x1024x24", "-dpi", "96", "-nolisten", "tcp", "-noreset"},
            cleanEnvironment(), file("xvfb.log"), ready[1]);
        close(ready[1]);
        ready[1] = -1;
        display_ = readDisplay(ready[0], *server_);
        close(ready[0]);
    } catch (...) {
        if (ready[1] >= 0) close(ready[1]);
        close(ready[0]);
        server_.reset();
        std::filesystem::remove_all(directory_);
        throw;
    }
    environment_ = cleanEnvironment();
    environment_.push_back("DISPLAY=" + display_);
    environment_.push_back("XDG_RUNTIME_DIR=" + directory_);
    // Without a bus address libdbus would start a session bus of its own and leave it running.
    environment_.push_back("DBUS_SESSION_BUS_ADDRESS=disabled:");
}

Session::~Session() {
    server_.reset();
    std::filesystem::remove_all(directory_);
}

}  // namespace xbench
