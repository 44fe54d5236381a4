#pragma once

#include "game/Prelude.h"
#include "game/config/ItemTypes.h"
#include "game/flow/widgets/DeadlineTimer.h"
#include "zuengine/events/RegistrationGroup.h"
#include "zustage/ui/elements/ButtonElement.h"
#include "zustage/ui/elements/StateControl.h"

#include <string>

namespace Kestin::Orvale {

/// The bar of the current world's money, idle income and tokens, with the running boosts and subscription beneath.
class TopBarUIElemnt final : public UIElement {
public:
    TopBarUIElemnt();

    void setEnabled(bool enabled) override;
    /// An empty id only lets go of the last world.
    void initWorld(const std::string& worldId);

private:
    void attachShortcuts();
    void showMultipliers();
    void showBoostTimers();
    void showSubscription();

    StateControl<CurrencyType>& currencyState = attach<StateControl<CurrencyType>>();
    StateControl<TokenType>& tokenState = attach<StateControl<TokenType>>("tokenType");
    DeadlineTimer& idleBoostTimer = attach<DeadlineTimer>("idleBoost");
    DeadlineTimer& activeBoostTimer = attach<DeadlineTimer>("activeBoost");
    UIElement& whileAwayCaption = attach<UIElement>("whileAway");  // gives its place to the idle boost's tag
    ButtonElement boostOverviewButton;                             // shown in both timers
    ButtonElement& subscriptionOverviewButton = attach<ButtonElement>("subscription");
    RegistrationGroup worldWatches;
    RegistrationGroup watches;
};

}  // namespace Kestin::Orvale
