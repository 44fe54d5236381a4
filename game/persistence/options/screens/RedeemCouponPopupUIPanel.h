#pragma once

#include "game/Prelude.h"
#include "game/world/rewards/Reward.h"
#include "zuengine/concurrent/Validation.h"
#include "zustage/ui/core/panels/PopupPanelElement.h"
#include "zustage/ui/elements/InputElements.h"

#include <string>
#include <vector>

namespace Kestin::Orvale {

/// The player types a coupon's code and gets its rewards from the game's coupon service.
class RedeemCouponPopupUIPanel final : public PopupPanelElement {
public:
    static constexpr int minimumCodeLength = 6;  // after trimming

    static RedeemCouponPopupUIPanel& instance();

    void ClaimCouponClicked();
    /// Also empties the field.
    void hidePanel() override;

    /// Grants what the service answered, with the received-items popup queued. A text that cannot be read grants
    /// nothing at all.
    static Validation<std::vector<RewardPtr>> grant(const std::vector<std::string>& rewardTexts);

private:
    RedeemCouponPopupUIPanel();

    void onRedeemed(const Validation<std::vector<std::string>>& answer);

    ButtonElement& cancelBtn = attach<ButtonElement>("cancel", [this] { hidePanel(); });
    ButtonElement& claimBtn = attach<ButtonElement>("claimButton", [this] { ClaimCouponClicked(); });
    ValueInputElement& couponInputField = attach<ValueInputElement>("InputField", "");
    bool claiming = false;  // a code is with the service, and a second tap, even in the same frame, sends nothing
};

}  // namespace Kestin::Orvale
