/*
 * Covers the referral bonus, the referral count without a network and the sharing of the
 * invitation link. SharedTexts takes the place of the sharing service: the tests install it before
 * handing the controller a link, then read what was shared.
 */
#include "game/progression/referrals/CommunityController.h"
#include "platform/device/Application.h"
#include "platform/services/Service.h"
#include "platform/services/sharing/ISharing.h"
#include "tests/game/support/GameFixture.h"

#include <gmock/gmock.h>

namespace Kestin::Orvale {
namespace {

struct SharedTexts final : ISharing {
    // Records the text even when it reports a refusal, so refused shares count in texts too.
    bool share(const std::string& text) override {
        texts.push_back(text);
        return takes;
    }
    std::vector<std::string> texts;
    bool takes = true;
};

class ReferralsTest : public GameFixture {
protected:
    // Runs after a failed assertion as well, so an offline test does not leave later ones without
    // a network.
    ~ReferralsTest() override { Application::setNetworkReachable(true); }

    static CommunityController& community() { return CommunityController::instance(); }
};

TEST_F(ReferralsTest, EachReferralAddsAShareOfTheBonusUpToTwenty) {
    // Each referral adds 0.05: 10 give 1 + 0.5 = 1.5, and beyond 20 the multiplier stays at 2.
    for (const auto& [count, multiplier] : {std::pair{0, 1.0f}, {10, 1.5f}, {20, 2.0f}, {35, 2.0f}}) {
        CommunityController::CommunityRecord record;
        record.referralCount = count;
        EXPECT_FLOAT_EQ(record.referralMultiplier(), multiplier) << count;
    }
}

TEST_F(ReferralsTest, OfflineTheCountFailsAtOnceAndTheLinkOfThisRunIsSharedAgain) {
    Application::setNetworkReachable(false);
    const Future<int> counted = community().getReferralCount();
    // The failure must be there without waiting, so this is asserted before the exception is read.
    ASSERT_TRUE(counted.isCompleted());
    EXPECT_EQ(keyOf(counted.exception()), "Exception_WebRequest_NetworkError");
    EXPECT_EQ(community().record().getValue(), nullptr);

    const auto sharing = std::make_shared<SharedTexts>();
    Service<ISharing>::install(sharing);
    EXPECT_TRUE(community().onInviteLinkGenerated("https://invite.example/?referrer=A1"));
    EXPECT_THAT(sharing->texts, testing::ElementsAre("https://invite.example/?referrer=A1"));
}

TEST_F(ReferralsTest, TheInvitationSaysWhetherTheSharingTookTheLink) {
    const auto sharing = std::make_shared<SharedTexts>();
    Service<ISharing>::install(sharing);
    for (const bool takes : {true, false}) {
        sharing->takes = takes;
        community().onInviteLinkGenerated("https://invite.example/?referrer=A1");
        const Future<CommunityController::Invitation> invited = community().Invite();
        ASSERT_TRUE(invited.isCompleted());
        EXPECT_EQ(invited.value().link, "https://invite.example/?referrer=A1");
        EXPECT_EQ(invited.value().shared, takes);
    }
    // Two shares per round, one from onInviteLinkGenerated() and one from Invite(), make 4 in two
    // rounds.
    EXPECT_EQ(sharing->texts.size(), 4);  // each link again, for a run that has made it once
}

}  // namespace
}  // namespace Kestin::Orvale
