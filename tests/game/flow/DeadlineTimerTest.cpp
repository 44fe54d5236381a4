#include "game/flow/widgets/DeadlineTimer.h"
#include "tests/game/support/GameFixture.h"

#include <vector>

namespace Kestin::Orvale {
namespace {

using DeadlineTimerTest = GameFixture;

// The binder counts on its own clock; the timer keeps it on the deadline even when a view listens to its ticks too,
// whether the view knows it for a deadline or only for a countdown.
TEST_F(DeadlineTimerTest, AListenerHearsTheTimePutRightAndDoesNotTakeTheCorrectionsPlace) {
    for (const bool throughTheCountdown : {false, true}) {
        SCOPED_TRACE(throughTheCountdown ? "through a CountdownTimer&" : "through the DeadlineTimer");
        DeadlineTimer timer(DeadlineTimer::AlwaysShown{});
        std::vector<float> heard;
        CountdownTimer& countdown = timer;
        const auto listener = [&](float remaining) { heard.push_back(remaining); };
        if (throughTheCountdown)
            countdown.setTimeChangeCallback(listener);
        else
            timer.setTimeChangeCallback(listener);
        timer.showUntil(now().addMinutes(10));
        const auto tick = [&](float shown) {
            timer.getProperty("timeChangeCallback").as<OnElementCallback>().dispatch(Value(), shown);
        };

        tick(600.2f);  // within the drift that no format shows
        EXPECT_DOUBLE_EQ(timer.getProperty("remaining", -1.0), -1) << "left alone";
        tick(90);  // the binder was hidden while the clock moved on
        EXPECT_DOUBLE_EQ(timer.getProperty("remaining", -1.0), 600) << "put right";
        EXPECT_EQ(heard, (std::vector<float>{600.2f, 600}));

        heard.clear();
        countdown.setTimeChangeCallback(nullptr);  // a view that stops listening leaves the correction in place
        timer.removeProperty("remaining");
        tick(30);
        EXPECT_DOUBLE_EQ(timer.getProperty("remaining", -1.0), 600);
        EXPECT_TRUE(heard.empty());
    }
}

}  // namespace
}  // namespace Kestin::Orvale
