/*
 * Takes each registered view row through 200 random changes for each of six seeds, then through
 * two ways of ending. The first test builds the row in a new trial per seed and runs the subjects'
 * checks before each change, the first time on the untouched starting content. The other two share
 * a helper that strips the trial down to one registration per view and lets the handlers end the
 * chains.
 */
#include "ViewTrial.h"
#include "tests/support/LogCapture.h"

using namespace ZuEngine;

namespace Testing {
namespace {

constexpr unsigned seeds = 6;
constexpr int changesPerSeed = 200;

TEST_P(EveryView, EqualsTheResultFromScratchAfterEveryRandomChange) {
    const LogCapture log;
    for (unsigned seed = 1; seed <= seeds; ++seed) {
        ViewTrial trial(seed);
        GetParam().build(trial);
        ASSERT_FALSE(trial.subjects.empty());
        for (int step = 0; step < changesPerSeed; ++step) {
            for (const auto& subject : trial.subjects)
                subject.check();
            ASSERT_FALSE(HasFailure()) << "seed " << seed << ", after " << step << " changes";
            trial.changeASource();
        }
    }
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

/// Leaves each view held by one registration alone, whose handler ends it in the given way, and changes the sources
/// until all are gone.
void endFromInsideHandlers(const ViewCase& row, void (*end)(Observable& view, Registration& own)) {
    const LogCapture quiet;
    std::vector<std::weak_ptr<Observable>> sources;
    {
        ViewTrial trial(1);
        row.build(trial);
        sources = trial.sources;
        std::vector<Registration> held(trial.subjects.size());
        std::vector<std::weak_ptr<Observable>> views;
        for (const auto& subject : trial.subjects) {
            // The vector has its full size from the start, so the reference that the handler
            // captures stays valid; growing it would move the registrations.
            Registration& own = held[views.size()];
            own = subject.listen([end, &view = *subject.view, &own] { end(view, own); });
            views.push_back(subject.view);
        }
        // Drops the strong views together with the registrations that feed the replicas, which
        // leaves the ones in `held`.
        trial.subjects.clear();
        for (const auto& view : views)
            EXPECT_FALSE(view.expired());

        // 1000 changes, since a view ends only once some change reaches its handler.
        for (int step = 0; step < 5 * changesPerSeed; ++step)
            trial.changeASource();
        for (const auto& view : views)
            EXPECT_TRUE(view.expired());
    }
    // A link of the chain that leaked would still hold its source.
    for (const auto& source : sources)
        EXPECT_TRUE(source.expired());
}

TEST_P(EveryView, LivesOnItsLastRegistrationAndIsFreedWhenTheHandlerDropsIt) {
    endFromInsideHandlers(GetParam(), [](Observable&, Registration& own) { own = nullptr; });
}

TEST_P(EveryView, CanBeUnregisteredByItsListener) {
    endFromInsideHandlers(GetParam(), [](Observable& view, Registration& own) {
        view.unregister();
        own = nullptr;
    });
}

}  // namespace
}  // namespace Testing
