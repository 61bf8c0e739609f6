// Included ahead of every Qt test source (greet_add_qt_test): many QtTest classes share one
// executable, so QTEST_MAIN and its kin register their class in that executable's table
// instead of each defining main. grouped_tests_main.cpp runs the class its first argument names.
#pragma once

#include <QtTest/qtest.h>

namespace forms::testing {

// Runs one test class as its own QTEST_MAIN would: the application, the class, qExec.
using GroupedTestMain = int (*)(int argc, char** argv);

// Enters `main` in the executable's table under `testClass`; at static initialisation.
struct GroupedTest {
    GroupedTest(const char* testClass, GroupedTestMain main);
};

}  // namespace forms::testing

#undef QTEST_MAIN_WRAPPER
#define QTEST_MAIN_WRAPPER(TestObject, ...)                                    \
    static const forms::testing::GroupedTest groupedTest##TestObject(          \
        #TestObject, [](int argc, char** argv) -> int {                        \
            QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>(); \
            __VA_ARGS__                                                        \
            TestObject tc;                                                     \
            QTEST_SET_MAIN_SOURCE_PATH                                         \
            return QTest::qExec(&tc, argc, argv);                              \
        });
