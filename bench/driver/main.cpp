// xbench: the project's start-up and latency benchmarks (bench/README.md).
//
//   xbench startup [ROUNDS] [--warmup N] [--pictures DIR] [--against BUILD] [--only PROGRAM,...]
//   xbench latency [ROUNDS] [--warmup N] [--pictures DIR] [--against BUILD] [--only PROGRAM,...]
//   (startup: 30 rounds, 2 warm-up; latency: 15 rounds, 1 warm-up)
//
// Each starts its own Xvfb, prints its tables on stdout and its progress on stderr. --pictures
// saves what the windows showed in the first measured round (PPM files), to check the clicks.
// --against runs the programs of another build tree of the project (its build/ci, say) in the
// same rounds and adds the ratios of this build's programs to that build's. --only runs only the
// programs it names (a comma-separated list), to make a comparison of one program short.
#include "benches.h"
#include "stop.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <sstream>
#include <string>

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: xbench startup|latency [ROUNDS] [--warmup N] [--pictures DIR] "
                 "[--against BUILD] [--only PROGRAM,...]\n");
    return 2;
}

bool number(const char* text, int& value) {
    char* end = nullptr;
    const long n = std::strtol(text, &end, 10);
    if (!*text || *end || n < 0 || n > 1000) return false;
    value = static_cast<int>(n);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string bench = argv[1];
    const bool startup = bench == "startup";
    if (!startup && bench != "latency") return usage();
    xbench::BenchOptions options{.rounds = startup ? 30 : 15, .warmup = startup ? 2 : 1};
    for (int i = 2; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--warmup") && i + 1 < argc) {
            if (!number(argv[++i], options.warmup)) return usage();
        } else if (!std::strcmp(argv[i], "--pictures") && i + 1 < argc) {
            options.pictures = argv[++i];
        } else if (!std::strcmp(argv[i], "--against") && i + 1 < argc) {
            options.against = argv[++i];
        } else if (!std::strcmp(argv[i], "--only") && i + 1 < argc) {
            std::stringstream names(argv[++i]);
            for (std::string name; std::getline(names, name, ',');) options.only.push_back(name);
        } else if (!number(argv[i], options.rounds) || options.rounds == 0) {
            return usage();
        }
    }
    xbench::stopOnSignals();
    try {
        return startup ? xbench::startupBench(options) : xbench::latencyBench(options);
    } catch (const xbench::Stopped&) {
        std::fprintf(stderr, "xbench: stopped\n");
        return 130;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "xbench: %s\n", e.what());
        return 1;
    }
}
