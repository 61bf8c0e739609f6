// Latency: each program and its plain Qt twin (and, with --against, the other build's program)
// taken through the same steps in the same rounds, every step timed from the input to the end of
// the drawing it causes.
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
    enum Kind { Ours, Twin, OtherBuild };
    const Scenario* scenario;
    Kind kind;
    std::string path;
    std::vector<const Measurement*> byRound;  // nullptr where the run failed
    std::vector<std::string> errors;
};

using Value = std::function<double(const Measurement&)>;  // NaN where the run has none

// The value of each round's run, NaN where it failed or has none.
std::vector<double> perRound(const Job& job, const Value& value) {
    std::vector<double> result;
    for (const Measurement* m : job.byRound) result.push_back(m ? value(*m) : NAN);
    return result;
}

std::vector<double> present(const std::vector<double>& values) {
    std::vector<double> result;
    for (double v : values)
        if (!std::isnan(v)) result.push_back(v);
    return result;
}

// The per-round ratios a ÷ b, where both rounds have a value.
std::vector<double> ratios(const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<double> result;
    for (size_t r = 0; r < a.size(); ++r)
        if (!std::isnan(a[r]) && !std::isnan(b[r]) && b[r] > 0) result.push_back(a[r] / b[r]);
    return result;
}

// One table row: the medians of `ours` and of each job it is compared with over the rounds, and
// the median of the per-round ratios to each with their middle half. Returns the ratios' median
// to the last job compared with.
double row(const std::string& label, const Job& ours, const std::vector<const Job*>& others,
           const Value& value, std::string (*cell)(double)) {
    const std::vector<double> a = perRound(ours, value);
    std::printf("| %s | %s", label.c_str(), cell(median(present(a))).c_str());
    double last = NAN;
    for (const Job* other : others) {
        const std::vector<double> b = perRound(*other, value);
        const std::vector<double> r = ratios(a, b);
        last = median(r);
        std::printf(" | %s | %s | %s", cell(median(present(b))).c_str(), ratio(last).c_str(),
                    middleHalf(r).c_str());
    }
    std::printf(" |\n");
    return last;
}

// The step names of a scenario, each once, in the order of their first step.
std::vector<std::string> timedSteps(const Scenario& s) {
    std::vector<std::string> names;
    for (const Step& step : s.steps)
        if (!step.name.empty() && std::find(names.begin(), names.end(), step.name) == names.end())
            names.push_back(step.name);
    return names;
}

// The table of one program: its rows against its twin and, if given, against the other build's
// program, with a line on the steps' ratios to the other build.
void table(const Job& ours, const std::vector<const Job*>& others) {
    const std::string& program = ours.scenario->program;
    const bool against = others.size() > 1;
    std::printf(
        "\n### %s\n\n| step | %s, median ms | plain Qt twin, median ms | ratio | middle half "
        "of the ratios |",
        program.c_str(), program.c_str());
    if (against)
        std::printf(
            " the other build, median ms | ÷ the other build | middle half of the ratios |");
    std::printf(against ? "\n|---|---:|---:|---:|---:|---:|---:|---:|\n"
                        : "\n|---|---:|---:|---:|---:|\n");
    const auto ms = [](double seconds) { return milliseconds(seconds); };
    row(
        "start-up to the painted window", ours, others,
        [](const Measurement& m) { return m.painted; }, +ms);
    std::vector<std::pair<double, std::string>> steps;  // the ratio to the other build, the step
    for (const std::string& name : timedSteps(*ours.scenario)) {
        const double r = row(
            name, ours, others,
            [&](const Measurement& m) {
                const auto found = m.steps.find(name);
                return found == m.steps.end() ? NAN : median(found->second);
            },
            +ms);
        if (!std::isnan(r)) steps.emplace_back(r, name);
    }
    row(
        "peak memory (MiB)", ours, others,
        [](const Measurement& m) { return double(m.usage.peakRssKb); },
        +[](double kb) { return mebibytes(kb); });
    if (against && !steps.empty()) {
        std::vector<double> stepRatios;
        for (const auto& [r, name] : steps) stepRatios.push_back(r);
        const auto worst = std::max_element(steps.begin(), steps.end());
        std::printf("\nThe steps ÷ the other build: %s in the middle, the highest %s (%s).\n",
                    ratio(median(stepRatios)).c_str(), ratio(worst->first).c_str(),
                    worst->second.c_str());
    }
    std::vector<const Job*> all{&ours};
    all.insert(all.end(), others.begin(), others.end());
    static const char* const whose[] = {"", "'s twin", ", the other build's,"};
    for (const Job* j : all)
        if (!j->errors.empty())
            std::printf("\n%s%s failed %zu times; the first: %s\n", program.c_str(), whose[j->kind],
                        j->errors.size(), j->errors.front().c_str());
}

}  // namespace

int latencyBench(const BenchOptions& options) {
    const std::vector<Scenario> all = scenarios(options.only);
    Session session;
    Screen screen(session.display());
    const bool against = !options.against.empty();
    const size_t group = against ? 3 : 2;
    std::vector<Job> jobs;
    for (const Scenario& s : all) {
        jobs.push_back({&s, Job::Ours, s.path, {}, {}});
        jobs.push_back({&s, Job::Twin, s.twin, {}, {}});
        if (against)
            jobs.push_back({&s, Job::OtherBuild, inBuild(s.path, options.against), {}, {}});
    }
    for (Job& j : jobs) j.byRound.assign(static_cast<size_t>(options.rounds), nullptr);

    std::deque<Measurement> kept;  // stays where it is as it grows
    // A program and those it is compared with run back to back, so that the ratio of a round
    // compares runs made under the same load.
    interleave(jobs.size(), group, options, [&](size_t index, int round) {
        Job& j = jobs[index];
        RunOptions runOptions;
        if (round == 0 && !options.pictures.empty())
            runOptions.picturesPrefix =
                options.pictures + (j.kind == Job::OtherBuild ? "/other-" : "/");
        try {
            Measurement m = run(session, screen, j.path, j.scenario->steps, runOptions);
            if (round < 0) return;
            kept.push_back(std::move(m));
            j.byRound[static_cast<size_t>(round)] = &kept.back();
        } catch (const RunFailed& e) {
            j.errors.push_back(e.what());
            std::fprintf(stderr, "failed: %s\n", e.what());
        }
    });

    const std::string toOther =
        against ? " and program ÷ the other build's (" + options.against + ")" : "";
    std::printf(
        "Latency under Xvfb, %s, %d rounds after %d warm-up, interleaved. Input goes through "
        "XTEST; a step runs from the mouse release (the press for a menu bar or a drop-down list, "
        "which open on it) to the last drawing into any window before 40 ms without one, seen "
        "through DAMAGE. A ratio is the median of the per-round ratios program ÷ twin%s.\n",
        dateNow().c_str(), options.rounds, options.warmup, toOther.c_str());
    for (size_t i = 0; i < jobs.size(); i += group) {
        std::vector<const Job*> others{&jobs[i + 1]};
        if (against) others.push_back(&jobs[i + 2]);
        table(jobs[i], others);
    }
    return 0;
}

}  // namespace xbench
