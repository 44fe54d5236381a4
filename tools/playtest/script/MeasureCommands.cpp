// The lines that measure the process itself: its memory, and how long its frames take.

#include "tools/playtest/script/Command.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

namespace Playtest {
namespace {

/// The resident set in kilobytes, as the kernel counts it.
long residentKilobytes() {
    // The value keeps its blanks and unit until it is parsed: "VmRSS:   51200 kB" loses its first
    // six characters, then std::stol skips the blanks and stops before the unit, which gives
    // 51200.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stol(line.substr(6));
    // Also reached where /proc/self/status cannot be opened, since the loop then reads no line.
    throw ScriptFailure("the kernel does not tell the resident set");
}

// Belongs to the process and not to a Playthrough. It is empty until the first mark, and a later
// mark replaces it.
std::optional<long> markedResident;  // kilobytes

void printResident(std::string_view what, long kilobytes) {
    fmt::print("{} {:.1f} MB resident\n", what, kilobytes / 1024.0);
    // Into a pipe or a file stdout is buffered in blocks, so without the flush the line would show
    // up late.
    std::fflush(stdout);
}

void markResident(Playthrough&, Arguments& line) {
    line.requireEnd();
    markedResident = residentKilobytes();
    printResident("marked at", *markedResident);
}

void expectResidentGrowth(Playthrough&, Arguments& line) {
    const float percent = line.number();
    if (!markedResident)
        throw ScriptFailure("no resident set was marked");
    const long now = residentKilobytes();
    // From 200000 marked to 210000 now is +5.0%. A set that has shrunk gives a negative growth.
    const double growth = 100.0 * static_cast<double>(now - *markedResident) / static_cast<double>(*markedResident);
    printResident(fmt::format("{:+.1f}% since the mark:", growth), now);
    // The bound itself fails: 5% of growth does not pass "under 5". The figures are printed first,
    // so a failure shows them too.
    if (growth >= percent)
        throw ScriptFailure(fmt::format("it grew by {:.1f}%", growth));
}

using Milliseconds = std::chrono::duration<double, std::milli>;

void timeFrames(Playthrough& play, Arguments& line) {
    line.requireEnd();
    play.timeFrames();
    // Discards what an earlier `time frames` has gathered, so the next look covers only frames
    // from here on.
    play.takeFrameTimes();
}

/// Judged by the processor time of the frame's thread: on a shared machine the wall clock also counts the others.
void expectLongestFrame(Playthrough& play, Arguments& line) {
    const Milliseconds bound(line.duration().totalSeconds() * 1000.0);
    const std::string what = line.text();
    // Taking the times also clears them, so the next check starts afresh even when this one fails.
    const Playthrough::FrameTimes times = play.takeFrameTimes();
    const Milliseconds work = times.longestWork;
    fmt::print("{}: the longest of {} frames worked {:.2f} ms; the longest took {:.2f} ms on the wall clock\n",
               what.empty() ? "frames" : what, times.frames, work.count(), Milliseconds(times.longest).count());
    std::fflush(stdout);
    // Without a frame the longest work is zero, which would pass under any positive bound.
    if (times.frames == 0)
        throw ScriptFailure("no frame was timed since the last look");
    if (work >= bound)
        throw ScriptFailure(fmt::format("a frame worked {:.2f} ms", work.count()));
}

const Command commands[] = {
    {"mark resident", "", "prints the resident set and remembers it", markResident},
    {"expect resident growth under", "PERCENT", "the resident set has grown by less than that since the mark",
     expectResidentGrowth},
    {"time frames", "", "from here on times each frame on the wall clock, with its draw list", timeFrames},
    {"expect longest frame under", "DURATION [WHAT]", "no frame since the last such line worked as long; prints it",
     expectLongestFrame},
};

}  // namespace
}  // namespace Playtest
