#pragma once

#include "game/Prelude.h"

namespace Kestin::Orvale {

/// The player's side of referrals.
class CommunityController {
public:
    static CommunityController& instance();

    /// The factor on every floor's reward. The referral count is not saved, so the income does not go by it.
    float getReferralMultiplier() const { return 1; }

private:
    CommunityController() = default;
};

}  // namespace Kestin::Orvale
