#pragma once

#include "game/Prelude.h"
#include "zuengine/events/Registration.h"
#include "zustage/ui/core/panels/AnimatedUIPanelElement.h"
#include "zustage/ui/elements/ButtonElement.h"
#include "zustage/ui/elements/SpriteElement.h"

namespace Kestin::Orvale {

/// Invites friends, shows how far the referral bonus has grown, and asks the backend for the latest count. It follows
/// the referral record for as long as the process lives.
class ReferralUIPanel final : public AnimatedUIPanelElement {
public:
    static constexpr float refreshCooldown = 10;  // seconds of game time

    static ReferralUIPanel& instance();

    /// From 0 to 1.
    void updateProgress(float percentage);
    void OnRefreshButtonClicked();

private:
    ReferralUIPanel();

    ButtonElement& refreshButton = attach<ButtonElement>("refreshButton", [this] { OnRefreshButtonClicked(); });
    SpriteElement& progressFill = attach<SpriteElement>();
    Registration reg;
};

}  // namespace Kestin::Orvale
