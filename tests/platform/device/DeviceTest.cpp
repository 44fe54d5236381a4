/*
 * Checks the services of the device layer one by one: the data directory with its preferences,
 * device id, lock and settings, then input, screen shape, system language, log and background
 * work. The directory tests share a fixture that opens a temporary directory as the game's own.
 * These services are reached through static calls and hold their state for the whole process, so a
 * test has to reckon with what earlier ones left.
 */
#include "platform/device/Application.h"
#include "platform/device/BackgroundWork.h"
#include "platform/device/EngineLog.h"
#include "platform/device/Files.h"
#include "platform/device/Input.h"
#include "platform/device/Preferences.h"
#include "platform/device/Screen.h"
#include "platform/device/Settings.h"
#include "platform/device/SystemLanguage.h"
#include "platform/device/TemporaryDirectory.h"
#include "zuengine/foundation/core/Exceptions.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace Platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class DataDirectoryTest : public testing::Test {
protected:
    DataDirectoryTest() { Application::openDataDirectory(home.path()); }

    /// Makes the device forget what it holds in memory.
    void restart() {
        Application::openDataDirectory(elsewhere.path());
        // Asking for a key makes Preferences work with the other directory in between, so that
        // after the return its values must come from the file again.
        Preferences::hasKey("");
        Application::openDataDirectory(home.path());
    }

    TemporaryDirectory home;
    TemporaryDirectory elsewhere;
};

TEST_F(DataDirectoryTest, OnlySavedPreferencesSurviveARestart) {
    Preferences::setString("language", "ไทย");
    Preferences::setInt("volume", -3);
    Preferences::setInt("gone", 1);
    Preferences::deleteKey("gone");
    Preferences::save();
    Preferences::setInt("unsaved", 1);
    restart();

    EXPECT_EQ(Preferences::getString("language"), "ไทย");
    EXPECT_EQ(Preferences::getInt("volume"), -3);
    // The key holds a text, so reading it as a number gives the fallback.
    EXPECT_EQ(Preferences::getInt("language", 7), 7);
    EXPECT_FALSE(Preferences::hasKey("gone"));
    EXPECT_FALSE(Preferences::hasKey("unsaved"));
}

TEST_F(DataDirectoryTest, DamagedPreferencesAreSetAsideNotOverwritten) {
    // The text breaks off inside a string and so is no valid JSON. It must survive under another
    // name when the save below writes a new file.
    Files::writeAtomically(home.path() / "preferences.json", "{\"login\": \"ab");

    Preferences::setInt("volume", 1);
    Preferences::save();

    EXPECT_EQ(Files::read(home.path() / "preferences.json.damaged"), "{\"login\": \"ab");
}

TEST_F(DataDirectoryTest, AFailedWriteIsReportedAndLeavesNoDraft) {
    // A directory with something in it cannot be replaced by a file, so the write fails at its
    // last step, when a draft may already exist.
    std::filesystem::create_directories(home.path() / "taken/full");

    EXPECT_THAT([&] { Files::writeAtomically(home.path() / "taken", "x"); },
                ThrowsMessage<ZuEngine::IOException>(HasSubstr("taken")));
    // The one entry left is the directory "taken" itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.path()), {}), 1);
}

TEST_F(DataDirectoryTest, TheDeviceIdBelongsToTheDirectory) {
    std::string id = Application::deviceId();
    restart();
    // The test does not save anything in between: the id has to last without that.
    EXPECT_EQ(Application::deviceId(), id);

    Application::openDataDirectory(elsewhere.path());
    EXPECT_NE(Application::deviceId(), id);
}

TEST_F(DataDirectoryTest, ADirectoryServesOneGameAtATime) {
    // A flock belongs to the opened file, not to the process, so a second open of the directory
    // competes for the lock as another game would.
    int ours = ::open(home.path().c_str(), O_RDONLY);
    int theirs = ::open(elsewhere.path().c_str(), O_RDONLY);
    ASSERT_EQ(::flock(theirs, LOCK_EX), 0);

    EXPECT_THAT([&] { Application::openDataDirectory(elsewhere.path()); },
                ThrowsMessage<ZuEngine::IOException>(HasSubstr("already running")));
    // After the refusal the game still holds the lock on its first directory. LOCK_NB makes the
    // attempt fail at once instead of waiting for it.
    EXPECT_NE(::flock(ours, LOCK_EX | LOCK_NB), 0);
}

TEST_F(DataDirectoryTest, ALockThatIsLetGoWithinAMomentIsWaitedFor) {
    // As a game that was just killed holds it until the system has closed its files.
    int theirs = ::open(elsewhere.path().c_str(), O_RDONLY);
    ASSERT_EQ(::flock(theirs, LOCK_EX), 0);
    std::thread ending([theirs] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ::close(theirs);
    });

    // The lock is still held when this begins and goes after about 300 ms, so the call has to keep
    // trying. The test before shows that it gives up in the end.
    EXPECT_NO_THROW(Application::openDataDirectory(elsewhere.path()));
    ending.join();
}

// Settings are declared for the whole process, as the program's are, and so once for every run of this test in it.
const Setting<int> sizeSetting("size", 1, "");
const Setting<std::string> titleSetting("title", "none", "");

TEST_F(DataDirectoryTest, SettingsAreTakenWholeOrRefusedWithTheReason) {
    // Read here rather than assumed to be 1, since a repeated run in the same process finds the
    // value that the last one loaded.
    const int before = sizeSetting.value();
    std::filesystem::path file = home.path() / "settings.json";
    // Two of the cases hold a good size before the faulty entry, which would show if values were
    // stored as they are read. The last number is 2 to the power of 32, plus 2, which would become
    // 2 if it were cut to 32 bits.
    std::pair<const char*, const char*> refusals[] = {{R"({"size": 2,)", "not JSON"},
                                                      {"[]", "JSON object"},
                                                      {R"({"size": 2, "titel": "x"})", "no setting \"titel\""},
                                                      {R"({"size": 2, "title": 3})", "\"title\" must be a text"},
                                                      {R"({"size": 4294967298})", "whole number"}};
    for (auto [text, reason] : refusals) {
        Files::writeAtomically(file, text);
        EXPECT_THAT([&] { Settings::load(file); }, ThrowsMessage<ZuEngine::FormatException>(
                                                       testing::AllOf(HasSubstr("settings.json"), HasSubstr(reason))));
    }
    EXPECT_EQ(sizeSetting.value(), before);

    Files::writeAtomically(file, R"({"size": -2})");
    Settings::load(file);
    EXPECT_EQ(sizeSetting.value(), -2);
    // A setting that the file does not name keeps its default.
    EXPECT_EQ(titleSetting.value(), "none");
}

TEST(InputTest, AClickWithinOneFrameIsSeenOnce) {
    Input::post(InputEvent::pointerDown({10, 20}));
    Input::post(InputEvent::pointerUp({11, 20}));
    Input::post(InputEvent::wheelTurn({0, 1}));
    // Posted events wait for the next beginFrame, so nothing is seen yet.
    EXPECT_FALSE(Input::pointerWentDown());

    Input::beginFrame();
    // Both edges of the click are reported in the same frame, though the button is no longer held
    // by then.
    EXPECT_TRUE(Input::pointerWentDown() && Input::pointerWentUp() && Input::anyKey());
    EXPECT_FALSE(Input::pointerHeld());
    // The last event is the wheel's, which was posted without a position and takes the pointer's
    // latest one.
    EXPECT_EQ(Input::events().back().position, glm::vec2(11, 20));

    // What happened in a frame is forgotten with the next, but the pointer's position stays.
    Input::beginFrame();
    EXPECT_FALSE(Input::pointerWentDown() || Input::anyKey());
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(11, 20));
}

TEST(InputTest, AHeldKeyGoesDownOnceAndIsReleasedWithTheFocus) {
    Input::post(InputEvent::keyDown(Key::Escape));
    Input::beginFrame();
    EXPECT_TRUE(Input::cancelWentDown());

    // A held key comes in again as a key down marked as a repeat: it stays held but is no new
    // press.
    Input::post({.kind = InputEvent::Kind::KeyDown, .key = Key::Escape, .repeat = true});
    Input::beginFrame();
    EXPECT_FALSE(Input::cancelWentDown());
    EXPECT_TRUE(Input::keyHeld(Key::Escape));

    // Stands for a lost focus, after which the key's release may never arrive.
    Input::releaseAll();
    Input::beginFrame();
    EXPECT_FALSE(Input::anyKey());
}

TEST(ScreenTest, OnlyShapesBeyondAPhonesAreLetterBoxed) {
    EXPECT_EQ(Screen::fitInto(540, 960), (Screen::Area{0, 0, 540, 960}));
    EXPECT_EQ(Screen::fitInto(1080, 2400), (Screen::Area{0, 0, 1080, 2400}));
    // The width is at most three quarters of the height: 1080 gives 810, with 555 left on either
    // side. The height is at most seven thirds of the width: 300 gives 700, with 150 above and
    // below, whereas 1080 by 2400 is within the limit.
    EXPECT_EQ(Screen::fitInto(1920, 1080), (Screen::Area{555, 0, 810, 1080}));
    EXPECT_EQ(Screen::fitInto(300, 1000), (Screen::Area{0, 150, 300, 700}));
}

TEST(SystemLanguageTest, NamesTheLanguageOfALocale) {
    // The encoding behind the dot does not count, a list gives its first language, and the country
    // tells the two kinds of Chinese apart. The last case has a three-letter code that must not be
    // taken for Korean by its first two.
    std::pair<const char*, const char*> cases[] = {
        {"th_TH.UTF-8", "Thai"},        {"zh_TW.UTF-8", "ChineseTraditional"},
        {"zh_CN", "ChineseSimplified"}, {"de:en", "German"},
        {"C.UTF-8", "English"},         {"ms_MY", "Malay"},
        {"kok_IN", "Unknown"}};
    for (auto [locale, language] : cases)
        EXPECT_EQ(languageOfLocale(locale), language) << locale;
}

TEST(EngineLogTest, TheFilterLetsOnlyGraverLinesPass) {
    std::vector<std::string> lines;
    // The former sink is kept and put back at the end, because the new one writes to a local list.
    auto console = EngineLog::setSink([&](LogType, const std::string& line) { lines.push_back(line); });
    // With this limit errors and exceptions pass, while warnings and plain lines do not.
    EngineLog::setFilter(LogType::Assert);

    EngineLog::log("chatter");
    EngineLog::logWarning("doubt");
    EngineLog::logError("fault", "Root/Button");
    EngineLog::logException(std::make_exception_ptr(ZuEngine::FormatException("bad")));

    EXPECT_THAT(lines, ElementsAre("fault (at Root/Button)", "FormatException: bad"));
    EngineLog::setSink(console);
}

TEST(BackgroundWorkTest, WaitsForTheLastHold) {
    BackgroundWork::Hold hold = BackgroundWork::hold();
    // The test still has its hold, so the wait runs out and says so.
    EXPECT_FALSE(BackgroundWork::waitUntilFinished(1ms));

    // The hold is moved, not copied: one left behind in the test would keep the second wait from
    // ending. That wait returns as soon as the worker lets go, so the minute is a mere upper
    // limit.
    std::jthread worker([hold = std::move(hold)]() mutable { hold.reset(); });
    EXPECT_TRUE(BackgroundWork::waitUntilFinished(60s));
}

}  // namespace
}  // namespace Platform
