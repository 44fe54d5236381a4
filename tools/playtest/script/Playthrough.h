#pragma once

#include "platform/desktop/Lifecycle.h"
#include "platform/device/EngineLog.h"
#include "platform/device/Input.h"
#include "zuengine/foundation/core/Exceptions.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace Playtest {

ZU_EXCEPTION(ScriptFailure, ZuEngine::Exception, "The line has failed.");

/// One run of the game on a simulated clock: what the lines of a script work with.
class Playthrough {
public:
    struct Options {
        std::uint64_t seed = 1;
        ZuEngine::DateTime start{2026, 1, 5, 12};
        bool verbose = false;              // also prints the plain lines of the log
        bool ownLanguage = true;           // the script is played in the language that its checks were written for
        std::string language = "English";  // the one it is played in
    };

    struct LoggedError {
        int line;  // of the script; 0 before its first
        std::string text;
    };

    /// Takes over the clock, the time zone, the random source and the log.
    explicit Playthrough(const Options& options);
    Playthrough(const Playthrough&) = delete;
    Playthrough& operator=(const Playthrough&) = delete;
    ~Playthrough();

    /// A frame ends when the background work has. Once the game has quit, there are no more: that is a failure.
    void runFrame();
    /// Holds a line's input, given frame by frame, until the next line. If that gives input too, all of it comes in
    /// one frame, followed by as many as the longest took; else it comes as it was given.
    void give(std::vector<std::vector<Platform::InputEvent>> frames) { held.push_back(std::move(frames)); }
    bool holdsInput() const { return !held.empty(); }
    /// Gives the input that is held, over as many frames as the game lets run before it quits.
    void settle();
    void runFor(ZuEngine::TimeSpan duration);
    /// Fails with "gave up waiting for <what>" after 120 seconds of game time.
    void runUntil(const std::function<bool()>& holds, std::string_view what);
    void stayAway(ZuEngine::TimeSpan duration);
    /// As the window's close button does, unless the game has quit by itself.
    void close();
    bool hasQuit() const { return hasQuit_; }

    /// From here on each frame is timed on the wall clock, with the draw list that a window would draw.
    void timeFrames() { timing = true; }
    struct FrameTimes {
        std::chrono::nanoseconds longest{};  // on the wall clock
        std::chrono::nanoseconds
            longestWork{};  // of the main thread's processor time, which a busy machine does not stretch
        std::int64_t frames = 0;
    };
    /// Since the last call.
    FrameTimes takeFrameTimes();

    /// In [0, bound). The player's choices are apart from the game's chance, so neither disturbs the other.
    int choose(int bound) { return static_cast<int>(choices() % static_cast<std::uint64_t>(bound)); }

    /// What is logged from here on is put down to this line.
    void beginLine(int number);
    /// Takes the logged errors that contain the text off the record. False if there were none.
    bool excuseErrors(std::string_view text);
    void allowErrors(std::string text);
    std::optional<LoggedError> firstError() const;

    /// The texts on or beneath these paths may shrink to fit their boxes in the screenshots from here on.
    void allowShrinking(std::string path) { shrinkable_.push_back(std::move(path)); }
    const std::vector<std::string>& shrinkable() const { return shrinkable_; }
    /// What lies on or beneath these paths is meant to overlap, or to reach out of its frame, in the screenshots from
    /// here on.
    void allowOverlap(std::string path) { overlappable_.push_back(std::move(path)); }
    const std::vector<std::string>& overlappable() const { return overlappable_; }

    /// Lets this check, a whole `expect` line, fail from here on when the script is played in another language than
    /// its own, for a reason that is not the layout's, as a count of a word's letters would.
    void allowInOtherLanguages(std::string check);
    /// Lets that `expect` line fail when the script is played in that language, whichever its own.
    void allowInLanguage(std::string language, std::string check);
    /// Whether the check may fail in the language played.
    bool mayFail(std::string_view check) const;

    /// The monkey of this run never presses the objects at these paths, nor anything beneath them.
    void keepMonkeyOff(std::string path) { monkeyAvoids_.push_back(std::move(path)); }
    const std::vector<std::string>& monkeyAvoids() const { return monkeyAvoids_; }

private:
    void record(Platform::LogType type, const std::string& text, bool verbose);
    void advanceClock(ZuEngine::TimeSpan span);

    std::shared_ptr<std::atomic<ZuEngine::DateTime>> now;  // the clock's source may outlive this
    Platform::Lifecycle lifecycle;
    std::mt19937_64 choices;
    std::int64_t frames = 0;
    std::vector<std::vector<std::vector<Platform::InputEvent>>> held;  // by line, then by frame
    bool hasQuit_ = false;
    bool timing = false;
    FrameTimes frameTimes;
    std::vector<std::string> shrinkable_;
    std::vector<std::string> overlappable_;
    std::vector<std::string> monkeyAvoids_;
    bool ownLanguage;
    std::vector<std::string> mayFailInOtherLanguages;
    std::string language;
    std::vector<std::string> mayFailInThisLanguage;
    Platform::EngineLog::Sink earlierSink;

    mutable std::mutex logMutex;  // guards the rest
    int line = 0;
    std::vector<LoggedError> errors;
    std::vector<std::string> allowed;
};

}  // namespace Playtest
