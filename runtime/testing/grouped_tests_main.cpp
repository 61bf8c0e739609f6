// The main of an executable that holds several QtTest classes (grouped_tests.h): the first
// argument names the class to run, the rest go to QtTest as they would to its own main.
#include "grouped_tests.h"

#include <cstdio>
#include <map>
#include <string>

namespace forms::testing {

namespace {

std::map<std::string, GroupedTestMain>& table() {
    static std::map<std::string, GroupedTestMain> classes;
    return classes;
}

}  // namespace

GroupedTest::GroupedTest(const char* testClass, GroupedTestMain main) {
    table().emplace(testClass, main);
}

}  // namespace forms::testing

int main(int argc, char** argv) {
    const auto& classes = forms::testing::table();
    const auto found = argc > 1 ? classes.find(argv[1]) : classes.end();
    if (found == classes.end()) {
        std::fprintf(stderr, "usage: %s TESTCLASS [QtTest options]\ntest classes:", argv[0]);
        for (const auto& entry : classes) std::fprintf(stderr, " %s", entry.first.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    // QtTest sees the command line its class's own main would: the program, then its options.
    argv[1] = argv[0];
    return found->second(argc - 1, argv + 1);
}
