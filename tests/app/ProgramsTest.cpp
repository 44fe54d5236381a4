/*
 * Runs the game and the playtest tool as child processes and checks their exit status and output.
 * The fixture makes a temporary directory current, so relative paths mean the same files to a test
 * and to the commands it starts. Each run overwrites one output file there, so runs have to follow
 * one another.
 */
#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "platform/device/TemporaryDirectory.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

namespace {

using namespace Platform;
using testing::HasSubstr;
using testing::Pair;

/// Runs the built programs as a player's shell would, on a machine without a display.
class ProgramsTest : public testing::Test {
protected:
    // The programs run in a home of their own, which goes with the test: the process goes back where it was.
    ProgramsTest() {
        std::filesystem::current_path(home.path());
        Files::writeAtomically("showroom.json",
                               R"({"startScene": "Showroom", "contentDirectory": ")" TEST_CONTENT_DIRECTORY R"("})");
    }
    // This body runs before the members are destroyed, so the process has left the directory by
    // the time home goes.
    ~ProgramsTest() override { std::filesystem::current_path(before); }

    /// The exit status, and all that was printed.
    static std::pair<int, std::string> run(const std::string& command) {
        // The parentheses make the redirection cover a whole pipeline, errors included. The built
        // programs come first in PATH, ahead of installed ones of the same name.
        int status = std::system(fmt::format("unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER; export PATH='{}':$PATH "
                                             "XDG_DATA_HOME=$PWD/share XDG_RUNTIME_DIR=$PWD; ({}) >output 2>&1",
                                             PROGRAM_DIRECTORY, command)
                                     .c_str());
        return {WEXITSTATUS(status), Files::read("output")};
    }

    // Initialised before the constructor's body changes the directory, so it holds the original
    // one.
    std::filesystem::path before = std::filesystem::current_path();
    TemporaryDirectory home;
};

TEST_F(ProgramsTest, WhatEndsBeforeTheGameStartsSaysWhyAndTouchesNoSave) {
    Files::writeAtomically("typo.json", R"({"windowHieght": 800})");
    Files::writeAtomically("lost.json", R"({"contentDirectory": "nowhere"})");
    Files::writeAtomically("scene.json", R"({"startScene": "Attic"})");
    // Status 2 stands for a command line that cannot be understood, 1 for settings that cannot be
    // used. An option's name is not accepted as the value of the option before it.
    std::tuple<const char*, int, const char*> cases[] = {{"--help", 0, "--data-dir DIR"},
                                                         {"--version", 0, "Glimmerwick 0."},
                                                         {"--fast", 2, "no option --fast"},
                                                         {"--data-dir --help", 2, "followed by DIR"},
                                                         {"--settings absent.json", 1, "Cannot read absent.json"},
                                                         {"--settings=typo.json", 1, "no setting \"windowHieght\""},
                                                         {"--settings lost.json", 1, "nowhere is incomplete"},
                                                         {"--settings scene.json", 1, "Attic"}};
    for (auto [arguments, status, message] : cases)
        EXPECT_THAT(run(std::string("glimmerwick ") + arguments), Pair(status, HasSubstr(message))) << arguments;
    // The commands get this directory as XDG_DATA_HOME, so its absence shows that none of the runs
    // created saves.
    EXPECT_FALSE(std::filesystem::exists("share"));
}

TEST_F(ProgramsTest, ASecondGameOnTheSameSavesIsRefused) {
    // The test's own process plays the first game, on the path that the child derives from
    // XDG_DATA_HOME.
    Application::openDataDirectory("share/glimmerwick");
    EXPECT_THAT(run("glimmerwick --settings showroom.json"), Pair(1, HasSubstr("already running")));
}

TEST_F(ProgramsTest, WithoutADisplayTheGameDoesNotRunUnseen) {
    // If the game did keep running, timeout would end it with status 124, which fails the match
    // instead of hanging the test.
    EXPECT_THAT(run("timeout 60 glimmerwick --settings showroom.json"), Pair(1, HasSubstr("display")));
}

TEST_F(ProgramsTest, PlaytestReplaysASeedAndReportsAFailedLine) {
    auto play = [](int seed) {
        // The shell's printf turns each \n into a line break, so the failing tap is the third line
        // of the script, reported as stdin:3.
        return run(fmt::format(
            "printf 'monkey 30\\ndump\\ntap nothing' | playtest --settings showroom.json --seed {} -", seed));
    };
    auto first = play(7);

    EXPECT_THAT(first, Pair(1, testing::AllOf(HasSubstr("text  Showroom/"), HasSubstr("stdin:3: tap nothing"))));
    // Status and whole output must repeat for the same seed, so nothing that varies between runs,
    // such as a time, may be printed.
    EXPECT_EQ(play(7), first);
    EXPECT_NE(play(8), first);
}

}  // namespace
