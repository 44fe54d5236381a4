#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace Testing {

/// Runs `body` in a process of its own: this program started again with only the running test, so that the body meets
/// single instances that no other test has touched, however many tests this process has run before. For a test that
/// needs what lasts as long as a process, such as the account that the game signs in to, and so passes in a program run
/// whole as well as alone. What the body's checks report is printed by that process, and fails the test here.
///
/// The test's fixture is set up in both processes; let the body do all that the test needs fresh.
namespace Detail {

/// Ends the process of its own, with the failures of its test on the error stream, which the test shows.
[[noreturn]] inline void endOwnProcess() {
    const ::testing::TestResult& result = *::testing::UnitTest::GetInstance()->current_test_info()->result();
    for (int i = 0; i < result.total_part_count(); ++i) {
        const ::testing::TestPartResult& part = result.GetTestPartResult(i);
        if (part.failed())
            std::fprintf(stderr, "%s:%d: %s\n", part.file_name() ? part.file_name() : "?", part.line_number(),
                         part.message());
    }
    std::fflush(stderr);
    std::exit(result.Failed() ? 1 : 0);
}

}  // namespace Detail

template <class Body>
void inProcessOfItsOwn(Body&& body) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a process started anew, not a fork that copies this one
    EXPECT_EXIT(
        {
            std::forward<Body>(body)();
            Detail::endOwnProcess();
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace Testing
