/*
 * Drives the game frame by frame on a simulated clock and keeps the errors that it logs. Input
 * that was given waits in `held` until settle posts it and runs the frames it needs. Ordinary game
 * time passes through runFrame, which waits for background work, moves the clock and runs the
 * lifecycle; stayAway alone moves the clock by a whole absence. Log lines arrive through the sink
 * at record, which files errors under the current script line, behind logMutex. Once hasQuit_ is
 * set, runFrame refuses to go on.
 */
#include "tools/playtest/script/Playthrough.h"

#include "platform/device/Application.h"
#include "platform/device/BackgroundWork.h"
#include "platform/render/DrawList.h"
#include "platform/render/DrawPass.h"
#include "zuengine/foundation/core/Random.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>

namespace Playtest {
namespace {

using namespace Platform;
using ZuEngine::TimeSpan;

constexpr int framesPerSecond = 60;
constexpr int patienceInSeconds = 120;
constexpr std::chrono::seconds longestBackgroundWork{60};

TimeSpan lengthOf(std::int64_t frames) {
    return TimeSpan::fromTicks(frames * TimeSpan::ticksPerSecond / framesPerSecond);
}

std::chrono::nanoseconds threadTime() {
    timespec time{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

// Waits in real time, not on the simulated clock.
void finishBackgroundWork() {
    if (!BackgroundWork::waitUntilFinished(longestBackgroundWork))
        throw ScriptFailure("a save or a load in the background never finished");
}

}  // namespace

// The choices start from the complement of the seed, so they and the game's random source never
// start from the same number. The lifecycle's clock holds its own share of `now`, which has to be
// initialised first.
Playthrough::Playthrough(const Options& options)
    : now(std::make_shared<std::atomic<ZuEngine::DateTime>>(options.start)),
      lifecycle([now = now] { return now->load(); }), choices(~options.seed), ownLanguage(options.ownLanguage),
      language(options.language) {
    ZuEngine::Clock::setTimeZone([](ZuEngine::DateTime) { return TimeSpan::zero(); });
    ZuEngine::Random::seed(options.seed);
    EngineLog::adoptLibraryLog();
    earlierSink = EngineLog::setSink(
        [this, verbose = options.verbose](LogType type, const std::string& text) { record(type, text, verbose); });
}

Playthrough::~Playthrough() {
    // The sink set in the constructor captures this object, so it must not stay in place after it.
    EngineLog::setSink(earlierSink);
}

void Playthrough::runFrame() {
    if (hasQuit_)
        throw ScriptFailure("the game has quit");
    finishBackgroundWork();  // of what was started between two frames
    // The difference of two running totals keeps rounding from adding up: any 60 frames in a row
    // last exactly one second, which 60 rounded lengths might not.
    advanceClock(lengthOf(frames + 1) - lengthOf(frames));
    ++frames;
    EngineLog::setFilter(LogType::Log);  // the game hides its warnings from players, but a test wants them
    // Timing starts after the wait for background work and ends before the next one, so neither
    // counts.
    const auto began = std::chrono::steady_clock::now();
    const std::chrono::nanoseconds workBefore = threadTime();
    lifecycle.runFrame(1.0 / framesPerSecond);
    if (timing) {
        // The list is built only for its cost to be measured, then dropped.
        DrawList list;
        DrawPass::collect(list);
        frameTimes.longest =
            std::max<std::chrono::nanoseconds>(frameTimes.longest, std::chrono::steady_clock::now() - began);
        frameTimes.longestWork = std::max(frameTimes.longestWork, threadTime() - workBefore);
        ++frameTimes.frames;
    }
    finishBackgroundWork();

    if (Application::isQuitRequested()) {
        hasQuit_ = true;
        lifecycle.quit();
    }
}

Playthrough::FrameTimes Playthrough::takeFrameTimes() {
    return std::exchange(frameTimes, {});
}

void Playthrough::runFor(TimeSpan duration) {
    // Rounds to the nearest frame: 0.5 s is 30 frames, 0.01 s is one and 0.005 s is none.
    for (auto left = std::llround(duration.totalSeconds() * framesPerSecond); left > 0; --left)
        runFrame();
}

void Playthrough::settle() {
    // Emptied before any frame runs, so a failure on the way does not leave the input to be given
    // twice. With nothing held, no frame runs.
    const auto lines = std::exchange(held, {});
    if (lines.size() == 1) {
        for (const auto& frame : lines.front()) {
            if (hasQuit_)
                return;  // the first part of a gesture may end the game, which is no fault of the rest
            for (const InputEvent& event : frame)
                Input::post(event);
            runFrame();
        }
        return;
    }
    // Lines that take 3 and 5 frames have all their events posted at once, in the order of the
    // lines, and then 5 frames run.
    std::size_t longest = 0;
    for (const auto& line : lines) {
        longest = std::max(longest, line.size());
        for (const auto& frame : line)
            for (const InputEvent& event : frame)
                Input::post(event);
    }
    for (std::size_t frame = 0; frame < longest && !hasQuit_; ++frame)
        runFrame();
}

void Playthrough::runUntil(const std::function<bool()>& holds, std::string_view what) {
    // The condition is tested before each frame and once more after the last of the 7200, before
    // giving up. If it holds already, no frame runs.
    for (int left = patienceInSeconds * framesPerSecond; !holds(); --left) {
        if (left == 0)
            throw ScriptFailure(fmt::format("gave up waiting for {} after {} s", what, patienceInSeconds));
        runFrame();
    }
}

void Playthrough::stayAway(TimeSpan duration) {
    lifecycle.leave();
    finishBackgroundWork();
    advanceClock(duration);
    // Goes to the lifecycle directly, since this class's runFrame would move the clock by a
    // further frame. The ordinary frame follows after the return.
    lifecycle.runFrame(duration.totalSeconds());
    lifecycle.comeBack();
    runFrame();
}

void Playthrough::close() {
    // Closes at most once; a later call, or one after the game has quit, only waits for the
    // background work.
    if (!std::exchange(hasQuit_, true))
        lifecycle.close();
    finishBackgroundWork();
}

void Playthrough::advanceClock(TimeSpan span) {
    *now = now->load() + span;
}

void Playthrough::beginLine(int number) {
    std::scoped_lock lock(logMutex);
    line = number;
}

bool Playthrough::excuseErrors(std::string_view text) {
    std::scoped_lock lock(logMutex);
    return std::erase_if(errors, [&](auto& error) { return error.text.find(text) != std::string::npos; }) > 0;
}

void Playthrough::allowErrors(std::string text) {
    // Covers the errors already logged, while the list below covers later ones. It must come
    // before the lock, as excuseErrors takes the same mutex, which is not recursive.
    excuseErrors(text);
    std::scoped_lock lock(logMutex);
    allowed.push_back(std::move(text));
}

namespace {

void requireCheck(std::string_view check) {
    if (!check.starts_with("expect "))
        throw ScriptFailure(fmt::format("\"{}\" is no check: name the whole `expect` line that may fail", check));
}

}  // namespace

void Playthrough::allowInOtherLanguages(std::string check) {
    requireCheck(check);
    mayFailInOtherLanguages.push_back(std::move(check));
}

void Playthrough::allowInLanguage(std::string playedIn, std::string check) {
    requireCheck(check);
    // The language is fixed for the run, so a check meant for another one is still validated but
    // need not be kept.
    if (playedIn == language)
        mayFailInThisLanguage.push_back(std::move(check));
}

bool Playthrough::mayFail(std::string_view check) const {
    return (!ownLanguage && std::ranges::find(mayFailInOtherLanguages, check) != mayFailInOtherLanguages.end()) ||
           std::ranges::find(mayFailInThisLanguage, check) != mayFailInThisLanguage.end();
}

std::optional<Playthrough::LoggedError> Playthrough::firstError() const {
    std::scoped_lock lock(logMutex);
    // Hands out a copy, which stays valid after the lock is released.
    return errors.empty() ? std::nullopt : std::optional(errors.front());
}

void Playthrough::record(LogType type, const std::string& text, bool verbose) {
    if (verbose || type == LogType::Warning)
        EngineLog::writeToConsole(type, text);
    // Only the types ordered before Warning are kept as errors.
    if (type >= LogType::Warning)
        return;

    std::scoped_lock lock(logMutex);
    bool isAllowed = std::ranges::any_of(allowed, [&](auto& part) { return text.find(part) != std::string::npos; });
    // Compares with the last error kept only: A, A, B, A is kept as A, B, A. An error repeated
    // every frame thus takes one entry, under the line that logged it first.
    bool isRepeated = !errors.empty() && errors.back().text == text;
    if (!isAllowed && !isRepeated)
        errors.push_back({line, text});
}

}  // namespace Playtest
