/*
 * Takes expeditions from the offer to the payout on a clock that the tests move themselves. A
 * choice that is started leaves the offer and becomes a trip with a numbered id, which can be
 * shortened, redeemed once it is over, and at last removed. Restarts and reloads are put between
 * these steps, because trips and the time of the last draw have to survive them.
 */
#include "game/modes/expeditions/ExpeditionController.h"
#include "game/persistence/save/ProfileData.h"
#include "tests/game/support/GameFixture.h"
#include "tests/game/support/ScriptedAds.h"
#include "zuengine/observable/core/Map.h"
#include "zustage/concurrent/time/SynchronizedTime.h"

#include <gmock/gmock.h>

namespace Kestin::Orvale {
namespace {

class ExpeditionTest : public GameFixture {
protected:
    std::vector<ExpeditionChoicePtr> offer() const { return expeditions.availbleExpeditionSeq()->toList(); }
    // Null when there is no trip. One that has ended, or has even been redeemed, is still returned
    // until it is removed.
    ExpeditionPtr trip() const { return expeditions.firstActiveExpedition(); }

    ExpeditionController& expeditions = ExpeditionController::instance();
};

TEST_F(ExpeditionTest, ATripEndsOnTimeAndIsPaidOnceWhateverBecomesOfThePopups) {
    const std::vector<ExpeditionChoicePtr> drawn = offer();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_TRUE(expeditions.startExpedition(drawn[1]).value());
    EXPECT_TRUE(expeditions.startExpedition(drawn[1]).hasException());
    EXPECT_THAT(offer(), testing::ElementsAre(drawn[0], drawn[2]));

    restart();
    // The end itself still belongs to the trip: it is active when exactly its duration has passed,
    // and over one second later.
    pass(drawn[1]->duration);
    EXPECT_TRUE(trip()->active);
    EXPECT_EQ(keyOf(expeditions.redeemExpedition(1).exception()), "Exception_Expedition_ExpeditionStillActive");
    pass(TimeSpan::fromSeconds(1));
    EXPECT_FALSE(trip()->active);

    int redeemed = 0;
    const Registration watch = expeditions.onRedeemExpedition().register_([&] { ++redeemed; });
    EXPECT_EQ(std::ssize(expeditions.redeemExpedition(1).value()), drawn[1]->info().baseRewardCount);
    EXPECT_EQ(keyOf(expeditions.redeemExpedition(1).exception()), "Exception_Expedition_ExpeditionInvalid");
    EXPECT_EQ(redeemed, 1);
    EXPECT_NE(trip(), nullptr);
    // Redeeming takes the trip out of the save at once, though the controller holds it until
    // removeExpedition. A restart in between therefore finds nothing to pay again.
    EXPECT_TRUE(profile().ActiveExpedition.empty());

    expeditions.removeExpedition(1);
    EXPECT_EQ(trip(), nullptr);
}

TEST_F(ExpeditionTest, OnlyAWatchedAdShortensATripAndNeverToBeforeItsStart) {
    const auto ads = ScriptedAds::install();
    expeditions.startExpedition(offer()[0]);
    const DateTime end = trip()->expiryTime();

    ads->answer = Futures::sFalse();
    EXPECT_FALSE(expeditions.speedupExpedition(1, TimeSpan::fromMinutes(1)).value());
    ads->answer = Futures::sTrue();
    expeditions.speedupExpedition(1, TimeSpan::fromMinutes(1));
    expeditions.speedupExpedition(1, TimeSpan::fromMinutes(2));
    // One and two minutes add up to three; the minute asked for with the unwatched ad is not among
    // them.
    EXPECT_EQ(trip()->expiryTime(), end.addMinutes(-3));

    expeditions.speedupExpedition(1, TimeSpan::fromDays(30));
    EXPECT_EQ(trip()->expiryTime(), trip()->startTime());
    EXPECT_EQ(keyOf(expeditions.speedupExpedition(1, {}).exception()), "Exception_Expedition_ExpeditionNotActive");
    EXPECT_EQ(keyOf(expeditions.speedupExpedition(2, {}).exception()), "Exception_Expedition_ExpeditionInvalid");
}

TEST_F(ExpeditionTest, TheOfferIsDrawnAgainAnHourAfterTheLastDrawAcrossRestarts) {
    expeditions.startExpedition(offer()[0]);
    pass(TimeSpan::fromMinutes(59));
    restart();
    // The hour counts from the draw: 59 minutes and a restart do not start it anew, and one minute
    // more fills the offer.
    EXPECT_EQ(offer().size(), 2u);
    pass(TimeSpan::fromMinutes(1));
    EXPECT_EQ(offer().size(), 3u);

    expeditions.startExpedition(offer()[0]);
    // The first trip was never redeemed, so the second must get an id of its own even after the
    // restart.
    EXPECT_TRUE(expeditions.activeExpeditionMap()->ContainsKey(2));
    // This time the hour runs out before the restart, so the offer has to be full again once the
    // game is back.
    setNow(now().addMinutes(61));
    restart();
    EXPECT_EQ(offer().size(), 3u);
}

TEST_F(ExpeditionTest, NoOfferHoldsOnePlaceTwice) {
    // Draws vary, so a single one could miss a repeated place; many are made, and each pair in
    // them is compared.
    for (int draw = 0; draw < 200; ++draw) {
        expeditions.refreshExpeditionChoices();
        const std::vector<ExpeditionChoicePtr> drawn = offer();
        ASSERT_EQ(drawn.size(), 3u);
        for (std::size_t i = 0; i < drawn.size(); ++i)
            for (std::size_t j = i + 1; j < drawn.size(); ++j)
                ASSERT_NE(drawn[i]->tier, drawn[j]->tier)
                    << "draw " << draw << " offers one place as choices " << i << " and " << j;
    }
}

TEST_F(ExpeditionTest, ASecondLoadBeforeTheClockIsReadyForgetsTheFirstOnesTrips) {
    expeditions.startExpedition(offer()[0]);
    // Must come before the reload, so that both loads find the clock not ready. The first still
    // carries the trip and the second is empty; when synchronize() follows, the trip of the first
    // must not turn up.
    SynchronizedTime::setInitialized(false);
    reload();
    load(ProfileData());
    synchronize();
    EXPECT_EQ(trip(), nullptr);
}

}  // namespace
}  // namespace Kestin::Orvale
