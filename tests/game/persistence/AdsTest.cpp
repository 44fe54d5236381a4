/*
 * Checks how rewarded ads turn the events of an ad mediation into futures, and how tracking
 * consent is answered. A recorder takes the place of the real mediation: it notes what is loaded
 * and shown, and keeps the listener through which a test raises each event itself. Many results
 * are read only after a frame has run, so a test raises its events, runs a frame and then looks at
 * the futures. The consent test needs none of this and calls the tracking functions directly.
 */
#include "game/persistence/ads/ZuAppLovin.h"
#include "game/persistence/statistics/StatisticController.h"
#include "platform/services/Service.h"
#include "platform/services/ads/IAdMediation.h"
#include "tests/game/support/GameFixture.h"
#include "zuengine/concurrent/Futures.h"

#include <gmock/gmock.h>

#include <set>

// Rewarded ads over a mediation that the test drives event by event.
namespace Kestin::Orvale {
namespace {

// The one unit that `ads` is set up with. Events for any other unit must leave its requests
// untouched.
constexpr const char* unit = "7c1e93ab05d6f28e";

// Does nothing of its own accord: a load or show is only written down, and no event follows until
// the test raises it.
class MediationRecorder final : public IAdMediation {
public:
    void setListener(Listener* newListener) override { listener = newListener; }
    void initialize(const std::string&, const std::vector<std::string>&) override { initialized = true; }
    bool isInitialized() const override { return initialized; }
    void startNetwork(int, std::function<void(const std::string&)> onStarted) override {
        // Reports the network as started within the call itself, so setting up never has to wait
        // for it.
        if (onStarted)
            onStarted("{}");
    }

    void setHasUserConsent(bool) override {}
    void setDoNotSell(bool) override {}

    void loadRewardedAd(const std::string& unitId) override { loads.push_back(unitId); }
    // Depends on the set alone. Raising a loaded event does not fill it, so a test that wants an
    // ad to be ready has to insert the unit itself.
    bool isRewardedAdReady(const std::string& unitId) const override { return ready.contains(unitId); }
    void showRewardedAd(const std::string&) override { ++shows; }

    void setVerboseLogging(bool) override {}
    void setCreativeDebuggerEnabled(bool) override {}
    void showDebuggers() override {}

    Listener* listener = nullptr;
    bool initialized = false;
    std::set<std::string> ready;
    std::vector<std::string> loads;
    int shows = 0;
};

class Ads : public GameFixture {
protected:
    Ads() {
        // The recorder has to be installed before `ads` is set up, and the listener is known only
        // after that. The last step reports the SDK as initialised, which no one else would do
        // here.
        Service<IAdMediation>::install(mediation);
        ads.emplace(false);
        ads->init(unit, false);
        mediation->listener->onSdkInitialized({});
    }
    ~Ads() override { ads.reset(); }

    static int watched() {
        return StatisticController::instance().getStatistic(StatisticController::ADVERTISEMENT_WATCHED);
    }
    /// Whether a failed load is tried again after this many seconds, and not sooner.
    bool reloadsAfter(double seconds) {
        // Forgets earlier loads, so that only the retry of the failure raised next is counted.
        mediation->loads.clear();
        mediation->listener->onRewardedAdLoadFailed("another", "no fill");
        // Looks a quarter of a second before and after the expected time. For 2 seconds there must
        // be no load by 1.75 and exactly one by 2.25.
        play(seconds - 0.25);
        const bool early = !mediation->loads.empty();
        play(0.5);
        return !early && mediation->loads == std::vector<std::string>{"another"};
    }

    std::shared_ptr<MediationRecorder> mediation = std::make_shared<MediationRecorder>();
    std::optional<ZuAppLovin> ads;
};

TEST_F(Ads, AnAdPaysOnlyIfItsRewardCameBeforeItWasHiddenAndALaterRequestExpiresAnEarlierOne) {
    mediation->ready.insert(unit);
    const Future<bool> rewarded = ads->ShowRewardedAd("UnlockFloor");
    EXPECT_EQ(mediation->shows, 1);
    mediation->listener->onRewardReceived("another", "1 coin");
    mediation->listener->onRewardedAdHidden("another");
    frame();
    EXPECT_FALSE(rewarded.isCompleted()) << "the events of another unit";

    // The reward comes first and the hide ends the request, so the future is true only because
    // both arrived in this order.
    mediation->listener->onRewardReceived(unit, "1 coin");
    mediation->listener->onRewardedAdHidden(unit);
    frame();
    EXPECT_TRUE(rewarded.isSuccess() && rewarded.value());

    const Future<bool> expired = ads->ShowRewardedAd("TVBurst");
    // The second request takes the place of the first, which fails at once as expired. The hide
    // that follows belongs to the second alone and completes it with false, not with an error.
    const Future<bool> closed = ads->ShowRewardedAd("TVBurst");
    mediation->listener->onRewardedAdHidden(unit);
    frame();
    EXPECT_EQ(keyOf(expired.exception()), "Expired Ads Request");
    EXPECT_TRUE(closed.isSuccess());
    EXPECT_FALSE(closed.value()) << "hidden without a reward";
    // One hide for the rewarded request and one for the closed one. Neither the hide of the other
    // unit nor the expired request adds to the count.
    EXPECT_EQ(watched(), 2) << "each hide of a request, rewarded or not";

    // With no ad ready the request fails within the call, so no frame is needed before reading the
    // exception.
    mediation->ready.clear();
    EXPECT_EQ(keyOf(ads->ShowRewardedAd("TVBurst").exception()), "Message_ErrorNoAds");
}

TEST_F(Ads, AFailedLoadIsRetriedEverMoreSlowlyUntilOneSucceeds) {
    // The delay doubles with each failure in a row and stays at 64 seconds from the sixth on. Each
    // pass raises one more failure, so the order of the values matters.
    for (const double seconds : {2, 4, 8, 16, 32, 64, 64})
        EXPECT_TRUE(reloadsAfter(seconds)) << seconds;

    // The failures were those of another unit, so one count serves all units and a successful load
    // of any resets it.
    mediation->listener->onRewardedAdLoaded(unit);
    EXPECT_TRUE(reloadsAfter(2)) << "a load resets the count";
    EXPECT_EQ(log.errors().back(), "Load ad error: no fill");
}

TEST_F(Ads, EveryoneWaitingForAnAdIsToldByTheNextLoad) {
    const Future<bool> first = ads->getRewardedAdLoadingProgress();
    const Future<bool> second = ads->getRewardedAdLoadingProgress();
    mediation->listener->onRewardedAdLoaded("another");
    frame();
    EXPECT_FALSE(first.isCompleted());

    // The unit is made ready before the event is raised, as it would be after a real load. One
    // event then completes both waiting futures, and a later call succeeds at once.
    mediation->ready.insert(unit);
    mediation->listener->onRewardedAdLoaded(unit);
    frame();
    EXPECT_TRUE(first.isSuccess() && second.isSuccess());
    EXPECT_TRUE(ads->getRewardedAdLoadingProgress().isSuccess()) << "an ad is ready";
}

TEST_F(Ads, TrackingConsentIsAnsweredAtOnceAndASystemRequestIsShared) {
    int hooks = 0;
    ZuMobileUtil::instance().setAppTrackingPreRequestAction([&] {
        ++hooks;
        return Futures::sTrue();
    });
    const Future<ConsentState> consent = ZuMobileUtil::instance().requestAppTrackingConsent();
    ASSERT_TRUE(consent.isSuccess());
    EXPECT_EQ(consent.value(), ConsentState::NotApplicable);
    EXPECT_EQ(hooks, 0) << "this platform has no prompt";

    using enum ZuAppTracking::ATTrackingManagerAuthorizationStatus;
    const Future<ConsentState> first = ZuAppTracking::requestAuthorization();
    const Future<ConsentState> second = ZuAppTracking::requestAuthorization();
    // A single answer from the system completes both requests, and a denial reaches each as
    // NoConsent.
    ZuAppTracking::onRequestCompleted(ATTrackingManagerAuthorizationStatusDenied);
    frame();
    EXPECT_EQ(first.value(), ConsentState::NoConsent);
    EXPECT_EQ(second.value(), ConsentState::NoConsent);

    const std::pair<ZuAppTracking::ATTrackingManagerAuthorizationStatus, ConsentState> statuses[]{
        {ATTrackingManagerAuthorizationStatusNotDetermined, ConsentState::Unknown},
        {ATTrackingManagerAuthorizationStatusRestricted, ConsentState::NotApplicable},
        {ATTrackingManagerAuthorizationStatusAuthorized, ConsentState::HasConsent},
    };
    for (const auto& [status, state] : statuses)
        EXPECT_EQ(ZuAppTracking::getConsentState(status), state);
    // The value 4 lies outside the known statuses 0 to 3. It has to throw rather than pass for
    // some state of consent.
    EXPECT_THROW(ZuAppTracking::getConsentState(static_cast<ZuAppTracking::ATTrackingManagerAuthorizationStatus>(4)),
                 ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace Kestin::Orvale
