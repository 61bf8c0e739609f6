// A stop asked for by SIGINT, SIGTERM or SIGHUP: the waits throw Stopped, so that every process
// and file of the benchmark is cleaned up on the way out.
#pragma once

#include <exception>

namespace xbench {

struct Stopped : std::exception {
    const char* what() const noexcept override { return "stopped by a signal"; }
};

void stopOnSignals();
// Throws Stopped once a signal came.
void checkStop();

}  // namespace xbench
