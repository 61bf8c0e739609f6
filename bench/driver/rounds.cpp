/*
 * One generator drives both shuffles of a round, groups and then members, and each job returns
 * before the next starts; an exception from a job ends the whole series.
 */
#include "rounds.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <numeric>
#include <random>
#include <vector>

namespace xbench {

void interleave(size_t jobs, size_t groupSize, const BenchOptions& options,
                const std::function<void(size_t, int)>& job) {
    std::mt19937 random(1);
    // Rounds up, so that a short last group still runs: 5 jobs in groups of 2 give 3 groups, the
    // last holding only job 4.
    std::vector<size_t> groups((jobs + groupSize - 1) / groupSize);
    std::iota(groups.begin(), groups.end(), size_t{0});
    // With 2 warm-up rounds, round goes -2, -1, 0 and on, while the progress line counts 1, 2, 3.
    for (int round = -options.warmup; round < options.rounds; ++round) {
        std::shuffle(groups.begin(), groups.end(), random);
        for (size_t g : groups) {
            std::vector<size_t> members;
            for (size_t j = g * groupSize; j < std::min(jobs, (g + 1) * groupSize); ++j)
                members.push_back(j);
            std::shuffle(members.begin(), members.end(), random);
            for (size_t j : members) job(j, round);
        }
        std::fprintf(stderr, "round %d/%d done%s\n", round + options.warmup + 1,
                     options.rounds + options.warmup, round < 0 ? " (warm-up)" : "");
    }
}

std::string dateNow() {
    char date[32];
    const std::time_t clock = std::time(nullptr);
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M UTC", std::gmtime(&clock));
    return date;
}

}  // namespace xbench
