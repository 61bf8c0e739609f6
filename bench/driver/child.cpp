/*
 * Starts one process and keeps the record of its end. The constructor forks and execs; exited(),
 * end() and the destructor all go through reap(), which collects the status and resource use once
 * and sets reaped_, so that later calls return the stored usage_. A failed exec does not throw:
 * the child ends with exit code 127.
 */
#include "child.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace xbench {

namespace {

// The pointers borrow the strings' storage, so the strings must outlive them; execvpe needs the
// closing null.
std::vector<char*> pointers(const std::vector<std::string>& strings) {
    std::vector<char*> result;
    for (const std::string& s : strings) result.push_back(const_cast<char*>(s.c_str()));
    result.push_back(nullptr);
    return result;
}

}  // namespace

Child::Child(const std::vector<std::string>& argv, const std::vector<std::string>& env,
             const std::string& logPath, int keepFd)
    : logPath_(logPath) {
    // Everything the child needs is prepared before fork: after it, only async-signal-safe calls.
    std::vector<char*> args = pointers(argv);
    std::vector<char*> envp = pointers(env);
    const int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (log < 0) throw std::runtime_error("cannot write " + logPath + ": " + std::strerror(errno));
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The parent may have died before prctl took effect, and then no signal would come; a
        // changed parent pid shows it.
        if (getppid() != parent) _exit(127);
        // A process group of its own lets end() reach the child's descendants through -pid_.
        setpgid(0, 0);
        dup2(log, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        if (keepFd >= 0) fcntl(keepFd, F_SETFD, 0);
        execvpe(args[0], args.data(), envp.data());
        _exit(127);
    }
    close(log);
}

Child::~Child() { end(0.5); }

bool Child::reap(int options) {
    // Once collected, the pid may be reused by another process, so it is not waited for again.
    if (reaped_) return true;
    int status = 0;
    rusage ru{};
    if (wait4(pid_, &status, options, &ru) != pid_) return false;
    reaped_ = true;
    usage_.status = status;
    usage_.peakRssKb = ru.ru_maxrss;
    usage_.cpuSeconds = static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
                        static_cast<double>(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) * 1e-6;
    return true;
}

bool Child::exited() { return reap(WNOHANG); }

Usage Child::end(double graceSeconds) {
    if (!reap(WNOHANG)) {
        // The child may not have reached setpgid yet, so the pid is signalled as well as the
        // group.
        kill(-pid_, SIGTERM);
        kill(pid_, SIGTERM);
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(graceSeconds);
        while (!reap(WNOHANG) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        if (!reaped_) {
            kill(-pid_, SIGKILL);
            kill(pid_, SIGKILL);
            reap(0);
        }
    }
    return usage_;
}

std::string Child::logTail() const {
    std::ifstream in(logPath_);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::ostringstream out;
    // With 7 lines, i starts at 2; the size test keeps the unsigned subtraction from wrapping.
    for (size_t i = lines.size() > 5 ? lines.size() - 5 : 0; i < lines.size(); ++i)
        out << "\n    " << lines[i];
    return out.str();
}

}  // namespace xbench
