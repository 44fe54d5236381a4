/*
 * Plays tones through the audio system and judges the result by the loudest sample that comes out.
 * Most cases pull samples straight from the shared engine's mixer, so the sound moves on by
 * exactly the time asked for. One goes through SDL into a file instead, and the last covers the
 * browser bridge, which needs no bank. Since the engine and the bridge's library are shared, each
 * case has to put back what it changed there.
 */
#include "platform/desktop/SdlAudioOutput.h"
#include "platform/scene/FrameLoop.h"
#include "tests/platform/support/TestContent.h"
#include "tests/support/LogCapture.h"
#include "zustage/services/audio/AudioController.h"
#include "zustage/services/audio/BankAudioSystem.h"
#include "zustage/services/audio/WebGLAudioBridge.h"

#include <gmock/gmock.h>

#include <fstream>
#include <thread>

using namespace Platform;
using namespace ZuEngine;
using namespace ZuStage;
using testing::Contains;
using testing::HasSubstr;

namespace {

// Peak of the hum at full volume, about half of what 16 bits hold. The beep peaks at half of this,
// so both together, 16383 + 8191 = 24574, still fit in a sample.
constexpr int fullHum = 16383;

int peakOf(std::span<const std::int16_t> samples) {
    // The maximum of an empty range is undefined, hence the separate answer of 0.
    return samples.empty() ? 0 : std::ranges::max(samples);
}

/// Each test begins in silence at full volume, with the tones loaded afresh, and leaves nothing sounding.
class Audio : public testing::Test {
protected:
    void SetUp() override {
        Testing::openTestContent();
        ASSERT_TRUE(load("tones").value());
    }
    void TearDown() override {
        system.setMasterVolume(1);
        AudioEngine::instance().unloadBank("tones");
        FrameLoop::runFor(2);
    }

    // Runs frames for a tenth of a second so that the returned future is already settled, and
    // callers can read it at once.
    Future<bool> load(const std::string& bank) {
        const Future<bool> loaded = system.loadBankAudio(bank);
        FrameLoop::runFor(0.1);
        return loaded;
    }

    /// Mixes that long, and gives the loudest sample of the last twentieth of a second.
    static int levelAfter(double seconds) {
        std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * Sound::sampleRate));
        AudioEngine::instance().mix(samples);
        // Taking the last twentieth needs at least that much sound, so the time asked for must not
        // be shorter than 0.05 s.
        return peakOf(std::span(samples).last(Sound::sampleRate / 20));
    }

    Testing::LogCapture log;
    BankAudioSystem system{BankAudioSystemParam("Audio"), "bus:/"};
};

}  // namespace

TEST_F(Audio, ReachesTheDeviceAtTheChannelsVolumeAndNotAtAllWhenMuted) {
    // The process id keeps test runs that go on side by side from writing to one file.
    const auto file = std::filesystem::temp_directory_path() / fmt::format("glimmerwick-{}.raw", getpid());
    // SDL reads these variables when audio is opened, so they have to be set before the recording
    // starts. The disk driver writes raw samples to the file instead of playing them.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    const auto record = [&] {
        SdlAudioOutput::open();
        // The size is in bytes and a sample takes two, so this waits for a quarter of a second's
        // worth of samples, as many as are read below.
        while (std::filesystem::file_size(file) < Sound::sampleRate / 2)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Relies on the output's object being the newest root. It goes before the file is read and
        // removed, so that the device no longer writes to it.
        SceneObject::roots().back()->destroyNow();
        std::vector<std::int16_t> samples(Sound::sampleRate / 4);
        std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(samples.data()), Sound::sampleRate / 2);
        std::filesystem::remove(file);
        return peakOf(samples);
    };

    system.setVolume("BGM", 0.5f);
    system.setMuted("BGM", true);
    system.play("BGM", "event:/hum");
    EXPECT_EQ(record(), 0);
    system.setMuted("BGM", false);
    EXPECT_NEAR(record(), fullHum / 2, 50);
}

TEST_F(Audio, AChannelPlaysOneEventAndRestartsItOnlyWhenToldOrEnded) {
    system.play("SFX", "event:/hum");
    EXPECT_NEAR(levelAfter(1.6), fullHum, 50) << "a loop goes on";
    system.play("SFX", "event:/beep");
    // The hum's tail and the beep add up, which takes the peak above that of the hum alone.
    EXPECT_GT(levelAfter(0.1), fullHum) << "the loop is still fading";
    EXPECT_NEAR(levelAfter(0.6), fullHum / 2, 50);

    // The beep has sounded for 0.7 s here. Half a second later it is over, whereas a restarted one
    // would be just 0.5 s old and still audible.
    system.play("SFX", "event:/beep");
    EXPECT_EQ(levelAfter(0.5), 0) << "it was not restarted, and has ended";
    system.play("SFX", "event:/beep");
    levelAfter(0.7);
    system.play("SFX", "event:/beep", true);
    // With the beep at half the hum's peak, half the master volume gives a quarter: 16383 / 4 =
    // 4095. Without the restart the beep would be 1.4 s old and silent.
    system.setMasterVolume(0.5f);
    EXPECT_NEAR(levelAfter(0.7), fullHum / 4, 50);
}

TEST_F(Audio, AOneShotsTimeScaleShortensIt) {
    system.playOneShot("event:/beep", 2);
    EXPECT_GT(levelAfter(0.4), 0);
    // At normal speed the beep still sounds after 0.7 s, so silence at 0.6 s comes from the
    // doubled speed.
    EXPECT_EQ(levelAfter(0.2), 0);
}

TEST_F(Audio, AnUnloadedBankFallsSilentAndPlaysAgainOnceReloaded) {
    system.play("BGM", "event:/hum");
    system.unloadSound("tones");
    system.play("BGM", "event:/hum");
    EXPECT_EQ(levelAfter(0.6), 0);
    EXPECT_THAT(log.warnings(), Contains(HasSubstr("event:/hum")));

    load("tones");
    system.play("BGM", "event:/hum");
    EXPECT_NEAR(levelAfter(0.1), fullHum, 50);
}

TEST_F(Audio, ABrokenBankAnswersFalseAndAMissingOneFails) {
    EXPECT_FALSE(load("broken").value());
    EXPECT_THAT(log.messages(), Contains(HasSubstr("Error loading channel Bank: broken")));
    EXPECT_TRUE(load("missing").isFailure());
}

TEST(WebGLAudioBridge, FailsWithoutABrowserAndSharesWhatIsUnderWayWithOne) {
    Testing::LogCapture log;
    EXPECT_EQ(messageOf(WebGLAudioBridge::initialize().exception()), "Audio load failed: AudioBridge_init not support");
    EXPECT_TRUE(WebGLAudioBridge::load("bgm", "BGM", 1, true).isFailure());

    struct Silent : BrowserAudio {
        // Calls neither callback, so a load stays under way for good and a second identical
        // request can be compared with it.
        void AudioBridge_load(const std::string&, const std::string&, float, bool, OnText, OnLoadFailure) override {}
    };
    WebGLAudioBridge::setLibrary(std::make_unique<Silent>());
    EXPECT_EQ(WebGLAudioBridge::load("bgm", "BGM", 1, true), WebGLAudioBridge::load("bgm", "BGM", 1, true));
    // The library is static and would otherwise stay in place for later tests.
    WebGLAudioBridge::setLibrary(std::make_unique<BrowserAudio>());
}
