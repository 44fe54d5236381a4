#pragma once

#include "game/Prelude.h"
#include "zuengine/concurrent/Future.h"
#include "zuengine/events/Variable.h"

#include <memory>
#include <string>

namespace Kestin::Orvale {

/// The player's side of referrals: the invite link, and how many have followed it. Nothing of it is saved.
class CommunityController {
public:
    static constexpr int MAX_REFERRAL = 20;

    struct CommunityRecord {
        /// From 1, to 2 at MAX_REFERRAL.
        float referralMultiplier() const;

        bool referred = false;
        int referralCount = 0;
    };
    using RecordPtr = std::shared_ptr<const CommunityRecord>;

    /// An invite link, and whether the sharing took it: the player is told where it went, or where it did not.
    struct Invitation {
        std::string link;
        bool shared = false;
    };

    static CommunityController& instance();

    /// Shares a link that names this player as the referrer, and gives the link once the sharing has had it. A
    /// failure to make the link is shown to the player.
    Future<Invitation> Invite();
    /// Keeps the link for the rest of the run and shares it; false when the sharing did not take it.
    bool onInviteLinkGenerated(const std::string& link);

    /// Null until the first count has arrived.
    const IVariable<RecordPtr>& record() const { return record_; }
    /// Asks the backend, and keeps the answer in the record.
    Future<int> getReferralCount();
    /// The factor on every floor's reward. The referral count is not saved, so the income does not go by it.
    float getReferralMultiplier() const { return 1; }

private:
    CommunityController() = default;

    Variable<RecordPtr> record_;
    std::string cachedLink;
    std::string linkedAccount;  // the one that `cachedLink` names
};

}  // namespace Kestin::Orvale
