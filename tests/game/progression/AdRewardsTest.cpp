/*
 * Tests the rewards that ads pay for, and when the rating popup may be shown. ScriptedAds takes
 * the place of the ad service: a test sets the future that the next ad answers with, and reads
 * from placements which ads were asked for. A settled future makes a claim finish at once, while a
 * Promise keeps the ad running so that something can happen before it ends. The derived fixtures
 * add the dropped TVs and a TV burst, which is set up with a world that earns.
 */
#include "game/characters/inventory/InventoryController.h"
#include "game/config/tables/WorldInfo.h"
#include "game/flow/entry/ClientMain.h"
#include "game/persistence/save/ProfileData.h"
#include "game/persistence/statistics/StatisticController.h"
#include "game/progression/boosts/BoostController.h"
#include "game/progression/daily/DailyLimitController.h"
#include "game/progression/daily/DailyRewardRecord.h"
#include "game/progression/tv/MiscDataController.h"
#include "game/progression/tv/TVDropController.h"
#include "game/world/idle/IdleCashController.h"
#include "game/world/progress/UserProfileController.h"
#include "game/world/rewards/Reward.h"
#include "tests/game/support/GameFixture.h"
#include "tests/game/support/ScriptedAds.h"
#include "zuengine/concurrent/Promise.h"
#include "zuengine/foundation/core/Random.h"
#include "zuengine/observable/core/Map.h"
#include "zustage/concurrent/time/SynchronizedTime.h"

namespace Kestin::Orvale {
namespace {

using enum DailyLimitType;

class AdRewardsTest : public GameFixture {
protected:
    // Spends uses until one is refused, so it also works where none is left. It ends only for a
    // type whose uses are limited.
    void useUp(DailyLimitType type) {
        while (!limits.useDailyLimit(type).hasException()) {
        }
    }

    std::shared_ptr<ScriptedAds> ads = ScriptedAds::install();
    DailyLimitController& limits = DailyLimitController::instance();
    InventoryController& inventory = InventoryController::instance();
};

TEST_F(AdRewardsTest, OnlyAWatchedAdSpendsAUseAndPays) {
    const auto boost = [] { return BoostController::instance().getCurrentMultiplier(); };
    // An ad that was not watched to the end is a success holding false, while an ad that could not
    // be shown is a failure. Neither may cost a use.
    ads->answer = Futures::sFalse();
    EXPECT_FALSE(limits.watchAdAndUseDailyLimit(AdBoost_watchAd).value());
    ads->answer = Futures::failure("No ad is ready.");
    EXPECT_TRUE(limits.watchAdAndUseDailyLimit(AdBoost_watchAd).isFailure());
    // Maxed means that the full number of uses is still there: true before the paid ad, false
    // after it.
    EXPECT_TRUE(limits.isDailyLimitMaxed(AdBoost_watchAd));
    EXPECT_EQ(boost(), 1);

    ads->answer = Futures::sTrue();
    EXPECT_TRUE(limits.watchAdAndUseDailyLimit(AdBoost_watchAd).value());
    EXPECT_FALSE(limits.isDailyLimitMaxed(AdBoost_watchAd));
    EXPECT_EQ(boost(), 2);
    EXPECT_EQ(ads->placements.back(), "HomeScreenAdBoost");
}

TEST_F(AdRewardsTest, WithNoUseLeftAnAdIsNeitherShownNorPaid) {
    useUp(BountyMission_tickets);
    EXPECT_TRUE(limits.watchAdAndUseDailyLimit(BountyMission_ticketsAds).value());

    // Holding the ad open lets the last uses go while it runs. The limit is therefore checked
    // again when the ad ends, and the claim fails although the ad was watched.
    Promise<bool> ad;
    ads->answer = ad.future();
    const auto overtaken = limits.watchAdAndUseDailyLimit(BountyMission_ticketsAds);
    useUp(BountyMission_ticketsAds);
    ad.resolve(true);
    EXPECT_EQ(keyOf(overtaken.exception()), "Exception_DailyLimit_BountyMission_ticketsAds");
    // The one ticket comes from the first ad; the overtaken one added none.
    EXPECT_EQ(limits.dailyLimitMap()->at(BountyMission_tickets), 1);

    useUp(TV100xBoost_watchAd);
    EXPECT_TRUE(limits.watchAdAndUseDailyLimit(BountyMission_ticketsAds).isFailure());
    EXPECT_TRUE(MiscDataController::instance().watchTvBurst().isFailure());
    // Only the first two claims showed an ad. The last two were refused beforehand, so the player
    // does not watch one for nothing.
    EXPECT_EQ(ads->placements.size(), 2u);
}

class TVDropTest : public AdRewardsTest {
protected:
    int boostsHeld(int multiplier, int seconds) const {
        return inventory.getStackableAmount(BoostItem::genKey(multiplier, seconds));
    }

    TVDropController& tvs = TVDropController::instance();
};

TEST_F(TVDropTest, TVsComeAfterTenMinutesOfOneStretchOfPlay) {
    play(100);
    // An absence of 90 seconds starts the stretch anew. Otherwise 100 and 599 seconds would
    // already pass the 600 needed.
    ClientMain::onGainFocus().dispatch(TimeSpan(0, 0, 90));
    play(599);
    // One second less keeps the stretch going: 599 and the 2 seconds below make 601, and the TVs
    // come.
    ClientMain::onGainFocus().dispatch(TimeSpan(0, 0, 89));
    EXPECT_TRUE(tvs.tvMap()->empty());
    play(2);
    EXPECT_EQ(tvs.tvMap()->Count(), std::ssize(WorldInfoManager::instance().allValues()));

    // The end itself still belongs to the offer, so a claim at endTime pays. One tick later it is
    // over, as the claim for world 2 shows.
    setNow(tvs.tvMap()->at("1")->endTime);
    EXPECT_TRUE(tvs.activateTV("1").value());
    EXPECT_TRUE(tvs.activateTV("1").isFailure());
    pass(TimeSpan::fromTicks(1));
    EXPECT_EQ(keyOf(tvs.activateTV("2").exception()), "Exception_ClaimReward_ProductNotReady");
}

TEST_F(TVDropTest, TheFirstClaimEverIsFixedAndALongAdStillPays) {
    EXPECT_EQ(tvs.offeredReward("1"), nullptr);
    Random::setSource([] { return std::uint64_t(0); });  // x5 for a minute
    tvs.drop();
    // Put back right after the drop. World 2 still offers x5 for a minute later on, so its boost
    // was drawn when the TV came and not when it is claimed.
    Random::setSource(nullptr);
    // What the offer shows is what the film pays: the fixed first boost, then the TV's own.
    const auto offered = [&](const std::string& world) {
        const auto boost = rewardAs<BoostReward>(tvs.offeredReward(world));
        return std::pair(boost->multiplier, boost->duration);
    };
    // The first claim ever replaces the drawn boost with x10 for 600 seconds. Once it is claimed,
    // world 2 shows its own.
    EXPECT_EQ(offered("1"), std::pair(10, 600));
    EXPECT_TRUE(tvs.activateTV("1").value());
    EXPECT_EQ(boostsHeld(10, 600), 1);
    EXPECT_EQ(tvs.offeredReward("1"), nullptr);
    EXPECT_EQ(offered("2"), std::pair(5, 60));

    Promise<bool> ad;
    ads->answer = ad.future();
    const auto claim = tvs.activateTV("2");
    // Two minutes away is past the 90 seconds that end a stretch of play, yet the claim under way
    // must still pay.
    ClientMain::onGainFocus().dispatch(TimeSpan(0, 2, 0));
    ad.resolve(true);
    EXPECT_TRUE(claim.value());
    EXPECT_EQ(boostsHeld(5, 60), 1);
}

TEST_F(TVDropTest, BoostsAreDrawnAtTheirOdds) {
    constexpr int draws = 20'000;
    // One map serves both because no multiplier (5, 10, 50) equals a duration (60, 600); a value
    // common to both would mix their shares. Each draw adds to two entries.
    std::map<int, double> share;  // by multiplier and by duration
    for (int draw = 0; draw < draws; ++draw) {
        const auto boost = rewardAs<BoostReward>(TVDropController::generateReward());
        share[boost->multiplier] += 1.0 / draws;
        share[boost->duration] += 1.0 / draws;
    }
    // The odds of the multipliers add up to 1, and so do those of the durations. With 20,000 draws
    // a share of 0.7 has a standard error of about 0.003, so fewer draws would need a wider
    // margin.
    for (const auto& [outcome, odds] : {std::pair{5, 0.7}, {10, 0.29}, {50, 0.01}, {60, 0.8}, {600, 0.2}})
        EXPECT_NEAR(share[outcome], odds, 0.008) << outcome;
}

class TVBurstTest : public AdRewardsTest {
protected:
    TVBurstTest() {
        auto& worlds = UserProfileController::instance();
        worlds.getBankRecord("1");
        worlds.getElevatorRecord("1");
        worlds.getFloorRecord("1", 1);
        worlds.updateFloorRecord("1", 1, [](FloorRecord& floor) { floor.status = FloorStatus::Normal; });
        worlds.setAgent("1", 1, inventory.addCharacterItem("pip_0", CharacterType::Agent).value()->itemID);
        // Runs after the floor is open and has its agent, so that the totals read below include
        // what it earns.
        IdleCashController::instance().initialize();
        // What one second of the burst pays: the idle cash total times 1000.
        payment = BigInteger(IdleCashController::instance().totalMultipliedIdleCash()->at(CurrencyType::Soft0) * 1000);
        before = inventory.getCurrency(CurrencyType::Soft0);
    }

    BigInteger earned() const { return inventory.getCurrency(CurrencyType::Soft0) - before; }

    MiscDataController& misc = MiscDataController::instance();
    BigInteger payment, before;
};

TEST_F(TVBurstTest, PaysEverySecondWithTheBoostsInForce) {
    // With a payment of zero the comparisons below would prove nothing, and the division would
    // have no meaning.
    ASSERT_GT(payment, 0);
    EXPECT_TRUE(misc.watchTvBurst().value());
    EXPECT_EQ(misc.tvBurst().getValue(), now().addSeconds(30));
    // Stops in the middle of a second, so that exactly three payments have been made.
    play(3.5);
    EXPECT_EQ(misc.tvBurstGainMap()->at(CurrencyType::Soft0), payment * 3);

    BoostController::instance().activateBoost(2, 600, BoostType::Normal);
    play(1);
    // Three plain payments and one doubled by the new boost make 5.
    EXPECT_EQ(earned() / payment, 5);

    resetUser();
    // Time goes on after the reset to show that the burst pays nothing into the new game.
    play(2);
    EXPECT_TRUE(misc.tvBurstGainMap()->empty());
}

TEST_F(TVBurstTest, EndsOnTimeEvenWhileTheClockIsNotSynchronised) {
    misc.watchTvBurst();
    // The burst is already running when the clock loses its synchronisation, and 40 seconds take
    // it well past its 30.
    SynchronizedTime::setInitialized(false);
    play(40);
    EXPECT_GE(earned(), payment * 28);  // a payment waits for the next frame, so one may be lost
    EXPECT_LE(earned(), payment * 30);
    EXPECT_EQ(misc.tvBurst().getValue(), DateTime::minValue());
    EXPECT_TRUE(misc.tvBurstGainMap()->empty());
}

using RatingTest = GameFixture;

// Each row gives the calendar day, whether the player has rated and the day they last answered,
// the minutes played and the answer expected. Days wrap at 30: from 27 to 2 is 5 days and asks,
// from 27 to 1 is 4 and does not. The same day number, 9 and 9, counts as due. Play must reach 15
// minutes, and a player who has rated is not asked.
TEST_F(RatingTest, ThePlayerIsAskedEveryFifthCalendarDayUntilTheyHaveRated) {
    const struct {
        int calendarDay;
        MiscRecord answered;
        int minutesPlayed;
        bool asked;
    } cases[] = {
        {7, {false, 2}, 20, true}, {6, {false, 2}, 20, false}, {2, {false, 27}, 20, true}, {1, {false, 27}, 20, false},
        {9, {false, 9}, 20, true}, {5, {false, 0}, 15, true},  {5, {false, 0}, 14, false}, {9, {true, 0}, 20, false},
    };
    for (const auto& [calendarDay, answered, minutesPlayed, asked] : cases) {
        // The record and the play time are set before profile() is taken, so they come back
        // through the load along with the calendar.
        MiscDataController::instance().miscRecord = answered;
        StatisticController::instance().totalActivePlayTime = TimeSpan(0, minutesPlayed, 0);
        ProfileData saved = profile();
        const auto calendar = std::make_shared<DailyRewardRecord>(DailyRewardType::Standard, 30);
        calendar->lastIndex = calendarDay;
        saved.DailyReward = {calendar};
        load(saved);
        EXPECT_EQ(MiscDataController::instance().canShowRatingPopup(), asked) << calendarDay << ' ' << minutesPlayed;
    }
}

}  // namespace
}  // namespace Kestin::Orvale
