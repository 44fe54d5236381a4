// The start of every test program made by add_tests. Most tests share the program's process in any order; those that
// need one of their own, because they touch a single instance that lasts as long as the process (the account the game
// signs in to, the list of languages read once), are named by add_tests' ALONE patterns. Run whole, the program runs
// the others here and then starts itself again for each of those, with only that test, so that it passes run whole as
// it does alone. A run of one test, as CTest and a death test's process make, runs it here.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace Testing {
extern const char* const aloneTests;  // gtest patterns joined by ':', written by add_tests for each program
}

namespace {

// gtest's patterns: '*' any run of characters, '?' any one.
bool matchesPattern(std::string_view name, std::string_view pattern) {
    if (pattern.empty())
        return name.empty();
    if (pattern.front() == '*')
        return matchesPattern(name, pattern.substr(1)) || (!name.empty() && matchesPattern(name.substr(1), pattern));
    return !name.empty() && (pattern.front() == '?' || pattern.front() == name.front()) &&
           matchesPattern(name.substr(1), pattern.substr(1));
}

bool matchesAny(std::string_view name, std::string_view patterns) {
    while (true) {
        const std::size_t end = patterns.find(':');
        if (matchesPattern(name, patterns.substr(0, end)))
            return true;
        if (end == std::string_view::npos)
            return false;
        patterns.remove_prefix(end + 1);
    }
}

// A filter as gtest reads it: the positive patterns, then after '-' the negative ones.
bool matchesFilter(std::string_view name, std::string_view filter) {
    const std::size_t dash = filter.find('-');
    const std::string_view positive = filter.substr(0, dash);
    const std::string_view negative = dash == std::string_view::npos ? std::string_view() : filter.substr(dash + 1);
    return matchesAny(name, positive.empty() ? "*" : positive) && (negative.empty() || !matchesAny(name, negative));
}

// The tests that the filter picks, in the order that they were written. One that gtest keeps from running is picked
// too, and its own process leaves it out as this one would.
std::vector<std::string> selectedTests(const std::string& filter) {
    std::vector<std::string> names;
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const testing::TestInfo& info = *suite.GetTestInfo(t);
            std::string name = std::string(suite.name()) + "." + info.name();
            if (matchesFilter(name, filter))
                names.push_back(std::move(name));
        }
    }
    return names;
}

bool flagIs(std::string_view argument, std::string_view flag) {
    return argument.starts_with(flag) && (argument.size() == flag.size() || argument[flag.size()] == '=');
}

// Plays one test in a process of its own, with the flags that this run was given but for those that choose the tests,
// repeat them or write a report, and tells how it ended.
bool runAlone(const std::vector<std::string>& arguments, const std::string& test) {
    std::vector<std::string> own{"/proc/self/exe"};
    for (std::size_t i = 1; i < arguments.size(); ++i)
        if (!flagIs(arguments[i], "--gtest_filter") && !flagIs(arguments[i], "--gtest_repeat") &&
            !flagIs(arguments[i], "--gtest_output"))
            own.push_back(arguments[i]);
    own.push_back("--gtest_filter=" + test);
    std::vector<char*> argv;
    for (std::string& argument : own)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    std::fflush(stdout);
    std::fflush(stderr);
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        std::perror("cannot start a process for a test of its own");
        return false;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv, argv + argc);
    testing::InitGoogleMock(&argc, argv);

    const std::string alone = Testing::aloneTests;
    const std::string filter = GTEST_FLAG_GET(filter);
    std::vector<std::string> aloneSelected;
    if (!alone.empty() && !GTEST_FLAG_GET(list_tests)) {
        const std::vector<std::string> selected = selectedTests(filter);
        if (selected.size() > 1)
            for (const std::string& name : selected)
                if (matchesAny(name, alone))
                    aloneSelected.push_back(name);
    }
    if (aloneSelected.empty())
        return RUN_ALL_TESTS();

    GTEST_FLAG_SET(filter, filter + (filter.find('-') == std::string::npos ? "-" : ":") + alone);
    bool passed = RUN_ALL_TESTS() == 0;
    std::vector<std::string> failed;
    for (const std::string& test : aloneSelected)
        if (!runAlone(arguments, test))
            failed.push_back(test);
    std::printf("[  ALONE   ] %zu run alone, %zu of them failed\n", aloneSelected.size(), failed.size());
    for (const std::string& test : failed)
        std::printf("[  FAILED  ] %s, in a process of its own\n", test.c_str());
    return passed && failed.empty() ? 0 : 1;
}
