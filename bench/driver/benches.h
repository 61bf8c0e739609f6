// The two benchmarks. Each runs its programs in interleaved rounds (every program once a round,
// in a shuffled order, so that the drift of a shared machine hits all alike), after unrecorded
// warm-up rounds, and prints markdown tables of medians and of medians of per-round ratios.
#pragma once

#include <string>
#include <vector>

namespace xbench {

struct BenchOptions {
    int rounds = 0;
    int warmup = 0;
    std::string pictures;  // a directory for pictures of the first measured round, or empty
    std::string against;   // another build tree, whose programs run beside this one's, or empty
    std::vector<std::string> only;  // the programs to run, or empty for all four
};

// Start-up to the painted window and peak memory of the four programs, beside a bare Qt window
// with one label and a hand-written Qt form of greetstyle's size, and with `against` beside the
// other build's programs, each compared with its own. Returns the exit status.
int startupBench(const BenchOptions& options);
// Start-up and every step of each program beside its plain Qt twin, and with `against` beside the
// other build's program too.
int latencyBench(const BenchOptions& options);

}  // namespace xbench
