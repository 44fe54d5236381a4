/*
 * Checks that log entries reach the sink registered for their kind, and that entries posted for
 * the main thread wait until its executor runs them.
 */
#include "zuengine/foundation/logging/Logging.h"

#include "tests/support/LogCapture.h"
#include "zuengine/foundation/logging/MainThread.h"

#include <gmock/gmock.h>

#include <thread>

namespace ZuEngine {
namespace {

using testing::ElementsAre;

TEST(Logging, EachKindOfEntryReachesOnlyItsOwnSink) {
    // Installed first so that setLoggers has sinks to displace; it must stay empty.
    const Testing::LogCapture replaced;
    std::vector<std::string> lines;
    // Just the third and sixth sinks are set; entries of the other kinds vanish silently.
    Logging::setLoggers(
        {}, {}, [&](const std::string& text) { lines.push_back(text); }, {}, {},
        [&](const std::string& text, const Value& context) { lines.push_back(text + toText(context)); }, {});

    LogUtil::log("silent");
    LogUtil::logWarning("from the library");
    Logging::logWarning("silent", 1);
    Logging::logError("silent");
    Logging::logError("floor ", 3);
    EXPECT_THAT(lines, ElementsAre("from the library", "floor 3"));
    EXPECT_TRUE(replaced.messages().empty());
}

TEST(Logging, PostedEntriesWaitForTheMainThreadEvenBeforeItHasAnExecutor) {
    const Testing::LogCapture capture;
    std::vector<MainThread::Action> queue;
    // Joining before setExecutor guarantees that "early" is posted while there is no executor, and
    // so comes first.
    std::thread([] { Logging::logErrorInMainThread("early"); }).join();
    MainThread::setExecutor([&](MainThread::Action action) { queue.push_back(std::move(action)); });
    Logging::logErrorInMainThread("late");
    EXPECT_TRUE(capture.errors().empty());

    for (const auto& action : queue)
        action();
    EXPECT_THAT(capture.errors(), ElementsAre("early", "late"));
}

}  // namespace
}  // namespace ZuEngine
