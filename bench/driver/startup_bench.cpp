// Start-up: exec() to the first window mapped and painted, and peak memory, of the four programs
// beside the two Qt anchors and, with --against, beside another build's programs, all in the same
// rounds.
#include "benches.h"
#include "rounds.h"
#include "run.h"
#include "stats.h"

#include <cstdio>
#include <deque>

namespace xbench {

namespace {

// One row of the table. The runs themselves live in startupBench's deque; an entrant only points
// at them, so it must not outlive that deque.
struct Entrant {
    std::string name;
    std::string path;
    // Indexed by measured round, so the same index in two entrants means runs made in the same
    // round, which is what lets ratios() pair them.
    std::vector<const Measurement*> byRound;  // nullptr where the run failed
    std::vector<std::string> errors;
    bool otherBuild = false;
};

// The per-round ratios of a value of `of` to the same value of `to`.
template <class Value>
std::vector<double> ratios(const Entrant& of, const Entrant& to, Value value) {
    // A round counts only if both runs succeeded, so the result can be shorter than the number of
    // rounds, or empty, which the table shows as "–". Dividing within a round cancels drift of the
    // machine: 110, 240 and 130 ms against 100, 200 and 100 ms give 1.1, 1.2 and 1.3, median 1.2,
    // where the medians alone would give 130 / 100 = 1.3.
    std::vector<double> result;
    for (size_t r = 0; r < of.byRound.size(); ++r)
        if (of.byRound[r] && to.byRound[r])
            result.push_back(value(*of.byRound[r]) / value(*to.byRound[r]));
    return result;
}

template <class Value>
std::vector<double> values(const Entrant& t, Value value) {
    std::vector<double> result;
    for (const Measurement* m : t.byRound)
        if (m) result.push_back(value(*m));
    return result;
}

double painted(const Measurement& m) { return m.painted; }
double peakMemory(const Measurement& m) { return static_cast<double>(m.usage.peakRssKb); }

}  // namespace

int startupBench(const BenchOptions& options) {
    // Throws for an unknown name before a server is started.
    const std::vector<Scenario> chosen = scenarios(options.only);
    Session session;
    Screen screen(session.display());
    std::vector<Entrant> entrants{{"bare Qt window, one label", bareWindowPath(), {}, {}}};
    // Looks through all scenarios, not the chosen ones, so that the anchor is there even when
    // `only` leaves greetstyle out; entrants[1] below counts on it.
    for (const Scenario& s : scenarios()) {
        if (s.program == "greetstyle")
            entrants.push_back({"hand-written Qt form of greetstyle's size", s.twin, {}, {}});
    }
    // The order is two anchors, this build's programs, then the other build's in the same order.
    // With four programs, ours are 2 to 5 and theirs 6 to 9, so a program's counterpart is
    // `programs` places on.
    const size_t firstProgram = entrants.size();
    for (const Scenario& s : chosen) entrants.push_back({s.program, s.path, {}, {}});
    const size_t programs = entrants.size() - firstProgram;
    if (!options.against.empty())
        for (const Scenario& s : chosen)
            entrants.push_back(
                {s.program + ", the other build", inBuild(s.path, options.against), {}, {}, true});
    // References into the vector: nothing may be added to entrants from here on.
    const Entrant& bare = entrants[0];
    const Entrant& form = entrants[1];

    std::deque<Measurement> kept;  // stays where it is as it grows
    for (Entrant& t : entrants) t.byRound.assign(static_cast<size_t>(options.rounds), nullptr);
    interleave(entrants.size(), 1, options, [&](size_t j, int round) {
        Entrant& t = entrants[j];
        RunOptions runOptions;
        // Pictures come from the first measured round only, and the prefix keeps the two builds'
        // files apart.
        if (round == 0 && !options.pictures.empty())
            runOptions.picturesPrefix = options.pictures + (t.otherBuild ? "/other-" : "/");
        try {
            Measurement m = run(session, screen, t.path, {}, runOptions);
            // Negative rounds are the warm-up: the run is made but its measurement dropped.
            if (round < 0) return;
            kept.push_back(std::move(m));
            t.byRound[static_cast<size_t>(round)] = &kept.back();
        } catch (const RunFailed& e) {
            // The round's slot stays nullptr. A failed warm-up run is counted here too. Other
            // exceptions, such as Stopped, pass through and end the benchmark.
            t.errors.push_back(e.what());
            std::fprintf(stderr, "failed: %s\n", e.what());
        }
    });

    std::printf(
        "Start-up under Xvfb, exec() to the first window mapped and painted; %s, %d rounds after "
        "%d warm-up, interleaved. A ratio is the median of the per-round ratios.\n\n",
        dateNow().c_str(), options.rounds, options.warmup);
    std::printf(
        "| program | painted, median ms | min–max ms | ÷ bare Qt window | ÷ Qt form of "
        "greetstyle's size | peak memory, MiB | ÷ bare Qt window | failed runs |\n"
        "|---|---:|---:|---:|---:|---:|---:|---:|\n");
    for (const Entrant& t : entrants) {
        const std::vector<double> times = values(t, painted);
        // The 0- and 1-quantiles are the smallest and largest sample.
        const std::string range = times.empty() ? "–"
                                                : milliseconds(quantile(times, 0)) + "–" +
                                                      milliseconds(quantile(times, 1));
        std::printf("| %s | %s | %s | %s | %s | %s | %s | %zu |\n", t.name.c_str(),
                    milliseconds(median(times)).c_str(), range.c_str(),
                    ratio(median(ratios(t, bare, painted))).c_str(),
                    ratio(median(ratios(t, form, painted))).c_str(),
                    mebibytes(median(values(t, peakMemory))).c_str(),
                    ratio(median(ratios(t, bare, peakMemory))).c_str(), t.errors.size());
    }
    if (!options.against.empty()) {
        std::printf(
            "\nThis build ÷ the other build (%s): the median of the per-round ratios, and their "
            "middle half.\n\n| program | painted | middle half | peak memory | middle half |\n"
            "|---|---:|---:|---:|---:|\n",
            options.against.c_str());
        for (size_t i = firstProgram; i < firstProgram + programs; ++i) {
            const Entrant& ours = entrants[i];
            const Entrant& other = entrants[i + programs];
            // Below 1 means this build is faster, or smaller for memory.
            const std::vector<double> times = ratios(ours, other, painted);
            const std::vector<double> memory = ratios(ours, other, peakMemory);
            std::printf("| %s | %s | %s | %s | %s |\n", ours.name.c_str(),
                        ratio(median(times)).c_str(), middleHalf(times).c_str(),
                        ratio(median(memory)).c_str(), middleHalf(memory).c_str());
        }
    }
    for (const Entrant& t : entrants)
        if (!t.errors.empty())
            std::printf("\n%s failed %zu times; the first: %s\n", t.name.c_str(), t.errors.size(),
                        t.errors.front().c_str());
    return 0;
}

}  // namespace xbench
