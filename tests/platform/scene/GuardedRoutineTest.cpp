/*
 * Steps nested routines that fail, and checks that a guard hands over the inner failures and the
 * outer one while the outer routine goes on after the inner ones.
 */
#include "platform/scene/Routine.h"
#include "zuengine/foundation/core/Exceptions.h"
#include "zuengine/foundation/helpers/EnumeratorExtension.h"

#include <gtest/gtest.h>

using Platform::Routine;
using namespace ZuEngine;

namespace {

Routine failAfter(int steps, std::string message) {
    for (int step = 0; step < steps; ++step)
        co_await std::suspend_always();
    throw Exception(message);
}

Routine outer(std::string& story) {
    co_await failAfter(0, "early ");
    co_await failAfter(2, "late ");
    story += "on ";
    throw Exception("outer");
}

void run(Routine routine) {
    while (!routine.step()) {
    }
    routine.rethrowFailure();
}

}  // namespace

TEST(GuardedRoutine, HandsOverEveryFailureAndGoesOnAfterAnInnerOne) {
    std::string story;
    run(EnumeratorExtension::catchWith(outer(story), [&](const auto& failure) { story += messageOf(failure); }));
    EXPECT_EQ(story, "early late on outer");

    story.clear();
    // Without a handler the failures are swallowed; "on " shows that both awaits were passed.
    run(EnumeratorExtension::catchWith(outer(story), nullptr));
    EXPECT_EQ(story, "on ");

    story.clear();
    // Unguarded, the first inner failure ends outer before it adds anything.
    EXPECT_THROW(run(outer(story)), Exception);
    EXPECT_EQ(story, "");
}
