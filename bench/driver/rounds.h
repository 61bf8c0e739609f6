// Interleaved rounds: every job once a round, in an order shuffled anew each round (from a fixed
// seed, so two runs take the same orders), the warm-up rounds first. Jobs compared with each
// other can run as a group: its jobs back to back, in a shuffled order, the groups shuffled.
#pragma once

#include "benches.h"

#include <functional>
#include <string>

namespace xbench {

// Calls job(index, round) for each of `jobs` jobs in every round; round is negative during the
// warm-up. Jobs 0 to groupSize - 1 are one group, the next groupSize the next, and so on.
// Prints the progress on stderr.
void interleave(size_t jobs, size_t groupSize, const BenchOptions& options,
                const std::function<void(size_t, int)>& job);

// "2026-12-22 10:15 UTC", for the tables' heading.
std::string dateNow();

}  // namespace xbench
