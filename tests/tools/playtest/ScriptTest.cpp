#include "tools/playtest/script/Script.h"

#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/widgets/Button.h"
#include "platform/device/Application.h"
#include "platform/device/BackgroundWork.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Time.h"
#include "platform/text/Label.h"
#include "tests/support/TestContent.h"
#include "tools/playtest/script/Command.h"
#include "tools/playtest/script/Sight.h"
#include "zuengine/foundation/logging/LogUtil.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>
#include <sstream>
#include <thread>

namespace Playtest {
namespace {

using namespace Platform;
using namespace std::chrono_literals;
using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

const Command complain("complain", "TEXT", "",
                       [](Playthrough&, Arguments& line) { ZuEngine::LogUtil::logError(line.text()); });

/// Writes into the first shown text, as a screen that met a missing text key would.
const Command relabel("relabel", "TEXT", "", [](Playthrough&, Arguments& line) {
    for (SceneObject* shown : Sight::allShown())
        if (auto* label = shown->getComponent<Label>())
            return label->setText(line.text());
});

class ScriptTest : public testing::Test {
protected:
    ScriptTest() {
        Testing::openTestContent();
        Assets::require<SceneTemplate>("Scenes/Showroom")->instantiate();
    }

    /// Why the script failed; empty if it did not.
    std::string failureOf(const std::string& script) {
        std::istringstream lines(script);
        try {
            runScript(play, lines, "test");
            return "";
        } catch (const ScriptFailure& failure) {
            return failure.message();
        }
    }

    ZuEngine::Registration quitOn(std::string_view button) {
        play.runFrame();
        return Sight::requireShownAt(button).front()->getComponent<Button>()->onClick().addListener(Application::quit);
    }

    Playthrough play{{}};
};

TEST_F(ScriptTest, ALineThatCannotBeDoneSaysWhy) {
    play.runFrame();
    std::pair<const char*, const char*> cases[] = {{"jump", "no such command"},
                                                   {"wait 5", "not a duration"},
                                                   {"wait 1s 2s", "too many"},
                                                   {"drag list 0", "missing"},
                                                   {"tap pen", "no object's path ends in"},
                                                   {"tap close", "popup/frame/close is inactive"},
                                                   {"tap row20/light", "off the screen"},
                                                   {"type hello", "no input field"},
                                                   {"expect hidden open", "is shown"},
                                                   {"expect covered open", "can be tapped"},
                                                   {"expect text row1/title Cellar", "it reads \"Cellar 1\""},
                                                   {"expect error anything", "no such error"},
                                                   {"expect draw calls 1", "the frame takes"}};
    for (auto [line, reason] : cases)
        EXPECT_THAT([&] { Command::run(play, line); }, testing::ThrowsMessage<ScriptFailure>(HasSubstr(reason)));
}

// However long a line's name and arguments, its purpose stands apart from them, in the one column of all purposes.
TEST(Commands, TheHelpSetsEveryPurposeApartInOneColumn) {
    std::istringstream help(Command::describeAll());
    std::set<std::size_t> columns;
    for (std::string line; std::getline(help, line);) {
        const std::size_t gap = line.find("  ", 2);
        ASSERT_NE(gap, std::string::npos) << line;
        if (const std::size_t purpose = line.find_first_not_of(' ', gap); purpose != std::string::npos)
            columns.insert(purpose);
    }
    EXPECT_EQ(columns.size(), 1u);
}

TEST_F(ScriptTest, ATapOnWhatIsCoveredFailsWithItsLineNumber) {
    EXPECT_THAT(failureOf("tap open\nexpect covered row0/light\n# The popup is in the way.\ntap row0/light"),
                AllOf(StartsWith("test:4: tap row0/light:"), HasSubstr("popup would take the hit")));
}

// Of two spots, the first in the hierarchy lies beneath the popup: the lines that measure mean the one on top.
TEST_F(ScriptTest, MeasuresMeanTheFirstMatchThatIsNotCovered) {
    play.runFrame();
    Transform& screen = *Sight::requireShownAt("widgets").front()->transform().parent();
    for (const char* holder : {"widgets", "popup/frame"}) {
        SceneObject& spot = SceneObject::createRect("spot", screen.find(holder));
        spot.addComponent<Image>();
        spot.transform().asRect()->stretchToParent();
        spot.transform().setAsFirstSibling();  // beneath the popup's message and close
    }
    // The message lies within the spot on top, but not within the one beneath, and the spot on top is no distance
    // from it at all.
    EXPECT_THAT(failureOf("tap open\nwait 1s\nexpect within message spot\nexpect apart spot message 1"),
                AllOf(StartsWith("test:4:"), HasSubstr("popup/frame/spot and")));
}

// A shot checks what it shows: the sign of the world, one line about a point, is whole at any length; a title squeezed
// into a narrow box fails every shot until a line lets it shrink.
TEST_F(ScriptTest, AShotFailsOnATextShrunkToFitUnlessItIsLetShrink) {
    play.runFrame();
    const std::string shot = fmt::format("shot {}shot.png", testing::TempDir());
    EXPECT_NO_THROW(Command::run(play, shot));

    Label& title = *Sight::requireShownAt("row1/title").front()->getComponent<Label>();
    TextFormat format = title.format();
    format.autoSize = true;
    format.fontSizeMin = 4;
    format.fontSizeMax = 60;  // far more than the row's height lets it be
    title.setFormat(format);
    play.runFrame();
    EXPECT_THAT([&] { Command::run(play, shot); },
                testing::ThrowsMessage<ScriptFailure>(HasSubstr("row1/title \"Cellar 1\" at")));
    Command::run(play, "allow shrink row1");
    EXPECT_NO_THROW(Command::run(play, shot));
}

// A line after kill would be skipped without a word, since the process ends there: the script does not play at all.
TEST_F(ScriptTest, AScriptWithALineAfterKillIsRefusedBeforeItPlays) {
    EXPECT_EQ(failureOf("tap open\nkill\n# Comments and blank lines may follow.\n\nwait 1s"),
              "test:5: wait 1s: kill on line 2 ends the process, and must be the last line");
    EXPECT_TRUE(Sight::shownAt("popup").empty());
}

TEST_F(ScriptTest, AnErrorThatIsNeitherExpectedNorAllowedEndsTheRun) {
    EXPECT_EQ(failureOf("complain first\nexpect shown open\nexpect error fir\n"
                        "allow error second\ncomplain second\n"
                        "complain first again\nwait 1s\nexpect error again"),
              "test:6: an error was logged: first again");
}

TEST_F(ScriptTest, AnErrorOfTheLastLineCounts) {
    EXPECT_THAT(failureOf("complain last"), StartsWith("test:1:"));
}

TEST_F(ScriptTest, AShownTextOfAMissingKeyFailsTheLineThatShowedIt) {
    EXPECT_THAT(failureOf("wait 1s\nrelabel Open the popup\nrelabel ERR: Showroom_Open\nwait 1s"),
                AllOf(StartsWith("test:3: relabel ERR: Showroom_Open: the screen shows a missing text: "),
                      HasSubstr("\"ERR: Showroom_Open\"")));
}

TEST_F(ScriptTest, WaitingAndAbsenceMoveTheClockButOnlyWaitingRunsFrames) {
    ZuEngine::DateTime start = ZuEngine::Clock::utcNow();
    Command::run(play, "wait 1m0.5s");
    EXPECT_EQ(ZuEngine::Clock::utcNow(), start.addSeconds(60.5));

    Command::run(play, "away 2d");
    EXPECT_NEAR((ZuEngine::Clock::utcNow() - start).totalSeconds(), 2 * 86400 + 60.5, 0.02);
    EXPECT_NEAR(Time::time(), 60.5, 0.02);
}

TEST_F(ScriptTest, UntilGivesUpAfterTwoMinutes) {
    EXPECT_THAT(failureOf("until shown popup"), HasSubstr("gave up"));
    EXPECT_NEAR(Time::time(), 120, 0.1);
}

TEST_F(ScriptTest, AFrameEndsOnlyWhenItsBackgroundWorkHas) {
    std::atomic<bool> saved = false;
    std::jthread saver;
    FrameLoop::addSystem(FrameLoop::Phase::End, [&] {
        saver = std::jthread([&, hold = BackgroundWork::hold()]() mutable {
            std::this_thread::sleep_for(50ms);
            saved = true;
            hold.reset();
        });
    });

    play.runFrame();

    EXPECT_TRUE(saved);
}

// As a quick player's double tap: both are aimed at what was on the screen, and land in one frame. A line aimed at what
// only the lines before it bring up waits for them, and a line between keeps them apart.
TEST_F(ScriptTest, InputLinesWithNothingBetweenThemShareAFrame) {
    play.runFrame();
    std::vector<std::int64_t> clicks;
    ZuEngine::Registration heard =
        Sight::requireShownAt("row0/light").front()->getComponent<Button>()->onClick().addListener([&] {
            clicks.push_back(Time::frameCount());
        });
    EXPECT_EQ(failureOf("tap row0/light\ntap row0/light\nback\nwait 0s\ntap row0/light\ntap open\ntap close"), "");
    ASSERT_EQ(clicks.size(), 3u);
    EXPECT_EQ(clicks[1], clicks[0]);
    EXPECT_EQ(clicks[2], clicks[1] + 3);  // after the three frames of the first lines, in the frame of the next two
    EXPECT_TRUE(Sight::shownAt("popup").empty());
}

TEST_F(ScriptTest, TheMonkeyLeavesTheExitAloneOnceItKnowsIt) {
    ZuEngine::Registration exit = quitOn("open");
    EXPECT_EQ(failureOf("monkey avoid open\nmonkey 60"), "");
}

TEST_F(ScriptTest, TheMonkeyTellsWhatItDidLast) {
    ZuEngine::Registration exit = quitOn("open");
    EXPECT_THAT(failureOf("monkey 1000"), AllOf(HasSubstr("the game quit"), HasSubstr("widgets/open at")));
}

}  // namespace
}  // namespace Playtest
