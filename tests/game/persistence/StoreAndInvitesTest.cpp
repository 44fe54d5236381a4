/*
 * Installs the local store review and attribution services and drives the two managers built on
 * them through refusal, overlap, success and failure. Answers arrive by future, and each test
 * steps frames by hand, so it can look at a request while it is still pending.
 */
#include "game/persistence/appstore/ZuStoreManager.h"
#include "game/persistence/attribution/ZuAppsFlyer.h"
#include "platform/local/recording/RecordingServices.h"
#include "platform/services/Service.h"
#include "tests/game/support/GameFixture.h"

#include <gmock/gmock.h>

// The store's review flow and the invite links, over the services on this machine.
namespace Kestin::Orvale {
namespace {

using StoreAndInvites = GameFixture;

TEST_F(StoreAndInvites, OneReviewRunsAtATimeAndARefusedRequestStands) {
    const auto store = std::make_shared<LocalAppReview>();
    Service<IAppReview>::install(store);
    IZuStoreManager& manager = ZuStoreManager::instance();

    manager.openStoreReviewURL();
    EXPECT_EQ(log.warnings(), std::vector<std::string>{"Store Manager not initialized"});

    // Both requests are made before any frame runs, so the second finds the first pending. It
    // fails by itself, and the first still succeeds a frame later.
    const Future<bool> first = manager.openInAppReview();
    const Future<bool> second = manager.openInAppReview();  // a second tap
    frame();
    EXPECT_EQ(keyOf(second.exception()), "In-app Review already launching");
    frame();
    EXPECT_TRUE(first.isSuccess() && first.value());

    store->failNext("requestReview");
    const Future<bool> refused = manager.openInAppReview();
    frame();
    frame();
    EXPECT_EQ(keyOf(refused.exception()), "ErrorRequestingFlow");
    // No frame runs after this call: the earlier refusal is kept and answers at once.
    const Future<bool> again = manager.openInAppReview();
    EXPECT_EQ(keyOf(again.exception()), "ErrorRequestingFlow") << "at once, without asking the store";
}

TEST_F(StoreAndInvites, AnInviteLinkIsMadeOneAtATimeAndOnlyOnceTheServiceHasStarted) {
    const auto attribution = std::make_shared<LocalAttribution>();
    Service<IAttribution>::install(attribution);
    ZuAppsFlyer& invites = ZuAppsFlyer::instance();
    const IAttribution::Values referrer{{"referrer", "A1B2"}};

    // Before init a request fails without a frame, and the ID reads as empty.
    EXPECT_EQ(keyOf(invites.generateInviteLink(referrer).exception()), "Exception_AppsFlyer_NotInitialized");
    EXPECT_EQ(invites.AppsFlyerID(), "");

    invites.init("key", "com.kestin.glimmerwick", "", "Google", false);
    const Future<std::string> link = invites.generateInviteLink(referrer);
    // The first link is still pending here. Refusing this request must not disturb it, which the
    // success below shows.
    EXPECT_EQ(keyOf(invites.generateInviteLink(referrer).exception()), "Exception_AppsFlyer_DuplicatedRequest");
    frame();
    frame();
    ASSERT_TRUE(link.isSuccess());
    EXPECT_THAT(link.value(), testing::HasSubstr("referrer=A1B2"));
    EXPECT_EQ(invites.Campaign(), "") << "an organic install";

    // The earlier request has completed, so this one is accepted and fails only with the service's
    // own answer.
    attribution->failNext("inviteLink");
    const Future<std::string> failed = invites.generateInviteLink(referrer);
    frame();
    frame();
    EXPECT_EQ(keyOf(failed.exception()), "Exception_AppsFlyer_GenerateLinkFailed");
}

}  // namespace
}  // namespace Kestin::Orvale
