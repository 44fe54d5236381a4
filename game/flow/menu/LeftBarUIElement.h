/*
 * Declares the left bar as a set of elements attached to the template and the registrations that
 * feed them. The elements are references initialized in the order of declaration, so a parent such
 * as the TV button must stand above the timer attached to it. The handlers behind the
 * registrations use the bar itself, so they must not outlive it.
 */
#pragma once

#include "game/Prelude.h"
#include "game/config/ItemTypes.h"
#include "game/flow/widgets/DeadlineTimer.h"
#include "zuengine/events/RegistrationGroup.h"
#include "zustage/ui/elements/SpriteElement.h"
#include "zustage/ui/elements/StateButtonElement.h"
#include "zustage/ui/elements/TextElement.h"

#include <string>

namespace Kestin::Orvale {

/// The buttons that float over the tower: the gacha, the missions, whatever is on offer, and the camera's arrows.
class LeftBarUIElement final : public UIElement {
public:
    LeftBarUIElement();

    void setEnabled(bool enabled) override;
    void setActiveArrow(bool up, bool down);

private:
    void attachActions();
    void attachBadges();
    void watchGame();

    void onStartTutorial();
    void onEndTutorial();
    void watchTV(const std::string& worldId);
    void showTV(const std::string& worldId);
    void showTVBurstGauge();
    void showSocialReward();
    void showPackage();
    void onPurchase(const std::string& productId);

    ButtonElement& gachaButton = attach<ButtonElement>("gachaButton");
    ButtonElement& mainMissionButton = attach<ButtonElement>("mainMissionButton");
    ButtonElement& achievementButton = attach<ButtonElement>("achievementButton");
    ButtonElement& dailyRewardButton = attach<ButtonElement>("dailyRewardButton");
    ButtonElement& fBRewardButton = attach<ButtonElement>("fBRewardButton");
    ButtonElement& firstPurchaseGiftButton = attach<ButtonElement>("firstPurchaseGiftButton");
    ButtonElement& upArrow = attach<ButtonElement>("upArrow");
    ButtonElement& downArrow = attach<ButtonElement>("downArrow");

    // These two buttons show and hide with their timers.
    StateButtonElement<CurrencyType>& tvButton = attach<StateButtonElement<CurrencyType>>("tvButton");
    DeadlineTimer& tvTimer = tvButton.attach<DeadlineTimer>();
    ButtonElement& packageButton = attach<ButtonElement>("packageButton");
    DeadlineTimer& packageTimer = packageButton.attach<DeadlineTimer>();

    ButtonElement& tvBurstButton = attach<ButtonElement>("tvBurstButton");
    SpriteElement& fillSprite = tvBurstButton.attach<SpriteElement>("fill");
    // Attached to the sprite rather than to the button, so it disappears with the gauge.
    TextElement& fillText = fillSprite.attach<TextElement>();

    // Filled once by watchGame and held for the life of the bar, unlike the three below.
    RegistrationGroup watches;
    // Follows the current world's record only. The start of a tutorial empties it, and a change of
    // world or the tutorial's end fills it again.
    Registration tvWatch;
    // Held from the end of a tutorial until the next one starts.
    Registration dailyRewardWatch;
    // Waits for the store on behalf of the current package.
    Registration storeWatch;
};

}  // namespace Kestin::Orvale
