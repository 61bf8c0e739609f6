// A process the benchmark starts: the X server or a measured program. It dies with the
// benchmark (the kernel kills it when its parent ends), its output goes to a log file, and it is
// ended by its pid: SIGTERM, then SIGKILL after a grace period.
#pragma once

#include <sys/types.h>
#include <string>
#include <vector>

namespace xbench {

struct Usage {
    int status = 0;         // as wait4 gives it
    long peakRssKb = 0;     // the process's peak resident set
    double cpuSeconds = 0;  // user and system time
};

class Child {
  public:
    // Starts argv[0] (searched in PATH) with the environment `env`; `keepFd` stays open in it.
    Child(const std::vector<std::string>& argv, const std::vector<std::string>& env,
          const std::string& logPath, int keepFd = -1);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // True once the process has ended; does not wait.
    bool exited();
    // Ends the process if it runs and returns its use of the machine.
    Usage end(double graceSeconds = 2.0);
    const std::string& logPath() const { return logPath_; }
    // The last lines of the log, for an error message.
    std::string logTail() const;

  private:
    bool reap(int options);

    pid_t pid_ = -1;
    bool reaped_ = false;
    Usage usage_;
    std::string logPath_;
};

}  // namespace xbench
