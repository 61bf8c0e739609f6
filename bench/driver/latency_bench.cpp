// Latency: each program and its plain Qt twin taken through the same steps in the same rounds,
// every step timed from the input to the end of the drawing it causes.
#include "benches.h"
#include "rounds.h"
#include "run.h"
#include "stats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <functional>

namespace xbench {

namespace {

struct Job {
    const Scenario* scenario;
    bool twin;
    std::vector<const Measurement*> byRound;  // nullptr where the run failed
    std::vector<std::string> errors;
};

using Value = std::function<double(const Measurement&)>;  // NaN where the run has none

// One table row: the medians of `ours` and `twin` over the rounds, and of their per-round ratios.
void row(const std::string& label, const Job& ours, const Job& twin, const Value& value,
         std::string (*cell)(double)) {
    std::vector<double> a, b, ratios;
    for (size_t r = 0; r < ours.byRound.size(); ++r) {
        const double x = ours.byRound[r] ? value(*ours.byRound[r]) : NAN;
        const double y = twin.byRound[r] ? value(*twin.byRound[r]) : NAN;
        if (!std::isnan(x)) a.push_back(x);
        if (!std::isnan(y)) b.push_back(y);
        if (!std::isnan(x) && !std::isnan(y) && y > 0) ratios.push_back(x / y);
    }
    std::printf("| %s | %s | %s | %s | %s |\n", label.c_str(), cell(median(a)).c_str(),
                cell(median(b)).c_str(), ratio(median(ratios)).c_str(), middleHalf(ratios).c_str());
}

// The step names of a scenario, each once, in the order of their first step.
std::vector<std::string> timedSteps(const Scenario& s) {
    std::vector<std::string> names;
    for (const Step& step : s.steps)
        if (!step.name.empty() && std::find(names.begin(), names.end(), step.name) == names.end())
            names.push_back(step.name);
    return names;
}

void table(const Job& ours, const Job& twin) {
    const std::string& program = ours.scenario->program;
    std::printf(
        "\n### %s\n\n| step | %s, median ms | plain Qt twin, median ms | ratio | middle half "
        "of the ratios |\n|---|---:|---:|---:|---:|\n",
        program.c_str(), program.c_str());
    const auto ms = [](double seconds) { return milliseconds(seconds); };
    row(
        "start-up to the painted window", ours, twin,
        [](const Measurement& m) { return m.painted; }, +ms);
    for (const std::string& name : timedSteps(*ours.scenario))
        row(
            name, ours, twin,
            [&](const Measurement& m) {
                const auto found = m.steps.find(name);
                return found == m.steps.end() ? NAN : median(found->second);
            },
            +ms);
    row(
        "peak memory (MiB)", ours, twin,
        [](const Measurement& m) { return double(m.usage.peakRssKb); },
        +[](double kb) { return mebibytes(kb); });
    for (const Job* j : {&ours, &twin})
        if (!j->errors.empty())
            std::printf("\n%s%s failed %zu times; the first: %s\n", program.c_str(),
                        j->twin ? "'s twin" : "", j->errors.size(), j->errors.front().c_str());
}

}  // namespace

int latencyBench(const BenchOptions& options) {
    Session session;
    Screen screen(session.display());
    const std::vector<Scenario> all = scenarios();
    std::vector<Job> jobs;
    for (const Scenario& s : all)
        for (bool twin : {false, true}) jobs.push_back({&s, twin, {}, {}});
    for (Job& j : jobs) j.byRound.assign(static_cast<size_t>(options.rounds), nullptr);

    std::deque<Measurement> kept;  // stays where it is as it grows
    // A program and its twin run back to back, so that the ratio of a round compares runs made
    // under the same load.
    interleave(jobs.size(), 2, options, [&](size_t index, int round) {
        Job& j = jobs[index];
        RunOptions runOptions;
        if (round == 0 && !options.pictures.empty())
            runOptions.picturesPrefix = options.pictures + "/";
        try {
            Measurement m = run(session, screen, j.twin ? j.scenario->twin : j.scenario->path,
                                j.scenario->steps, runOptions);
            if (round < 0) return;
            kept.push_back(std::move(m));
            j.byRound[static_cast<size_t>(round)] = &kept.back();
        } catch (const RunFailed& e) {
            j.errors.push_back(e.what());
            std::fprintf(stderr, "failed: %s\n", e.what());
        }
    });

    std::printf(
        "Latency under Xvfb, %s, %d rounds after %d warm-up, interleaved. Input goes through "
        "XTEST; a step runs from the mouse release (the press for a menu bar or a drop-down list, "
        "which open on it) to the last drawing into any window before 40 ms without one, seen "
        "through DAMAGE. A ratio is the median of the per-round ratios program ÷ twin.\n",
        dateNow().c_str(), options.rounds, options.warmup);
    for (size_t i = 0; i < jobs.size(); i += 2) table(jobs[i], jobs[i + 1]);
    return 0;
}

}  // namespace xbench
