#include "rounds.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <numeric>
#include <random>
#include <vector>

namespace xbench {

void interleave(size_t jobs, const BenchOptions& options,
                const std::function<void(size_t, int)>& job) {
    std::mt19937 random(1);
    std::vector<size_t> order(jobs);
    std::iota(order.begin(), order.end(), size_t{0});
    for (int round = -options.warmup; round < options.rounds; ++round) {
        std::shuffle(order.begin(), order.end(), random);
        for (size_t j : order) job(j, round);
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
