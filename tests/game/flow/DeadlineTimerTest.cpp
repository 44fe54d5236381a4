#include "game/flow/widgets/DeadlineTimer.h"
#include "tests/game/support/GameFixture.h"

#include <vector>

namespace Kestin::Orvale {
namespace {

using DeadlineTimerTest = GameFixture;

// The binder counts on its own clock; the timer keeps it on the deadline even when a view listens to its ticks too.
TEST_F(DeadlineTimerTest, AListenerHearsTheTimePutRightAndDoesNotTakeTheCorrectionsPlace) {
    DeadlineTimer timer(DeadlineTimer::AlwaysShown{});
    std::vector<float> heard;
    timer.setTimeChangeCallback([&](float remaining) { heard.push_back(remaining); });
    timer.showUntil(now().addMinutes(10));
    const auto tick = [&](float shown) {
        timer.getProperty("timeChangeCallback").as<OnElementCallback>().dispatch(Value(), shown);
    };

    tick(600.2f);  // within the drift that no format shows
    EXPECT_DOUBLE_EQ(timer.getProperty("remaining", -1.0), -1) << "left alone";
    tick(90);  // the binder was hidden while the clock moved on
    EXPECT_DOUBLE_EQ(timer.getProperty("remaining", -1.0), 600) << "put right";
    EXPECT_EQ(heard, (std::vector<float>{600.2f, 600}));
}

}  // namespace
}  // namespace Kestin::Orvale
