// One run of one program under the benchmark's eyes: started, watched until its first window is
// mapped and painted, taken through its steps, ended, and its peak memory read.
#pragma once

#include "child.h"
#include "screen.h"
#include "session.h"
#include "steps.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace xbench {

struct Measurement {
    double mapped = 0;   // exec() to the first window mapped, seconds
    double painted = 0;  // exec() to the first window drawn as it stays
    std::map<std::string, std::vector<double>> steps;  // seconds, each press of a step
    Usage usage;
};

struct RunOptions {
    double settle = 0.8;         // how long the first window is watched after its map
    std::string picturesPrefix;  // if set, pictures of the window after the start and each step
};

// A run that did not finish: a window or a drawing did not come in time, or the program ended.
struct RunFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Runs the executable through the steps; throws RunFailed, the program ended.
Measurement run(Session& session, Screen& screen, const std::string& path,
                const std::vector<Step>& steps, const RunOptions& options);

}  // namespace xbench
