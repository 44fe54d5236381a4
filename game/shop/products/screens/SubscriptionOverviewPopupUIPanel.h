#pragma once

#include "game/Prelude.h"
#include "game/shop/products/SubscriptionRecord.h"
#include "zuengine/events/Registration.h"
#include "zustage/ui/core/panels/AnimatedUIPanelElement.h"
#include "zustage/ui/elements/ButtonElement.h"
#include "zustage/ui/elements/ScrollRectElement.h"
#include "zustage/ui/elements/StateControl.h"
#include "zustage/ui/lists/ElementSequencesFwd.h"

namespace Kestin::Orvale {

class BannerElement;
class RewardItemElement;

/// One subscription the player owns: what it brings each day, and the day it ends.
class SubscriptionOverviewItem final : public UIElement {
public:
    explicit SubscriptionOverviewItem(const SubscriptionRecord& record);

private:
    SubUIElement<BannerElement>& bannerItem;
    UISequence<RewardItemElement>& dailyRewards;
    Registration languageReg;  // writes the date again in the form of the new language
};

/// The player's subscriptions and their expiry dates. It opens over the shop, or as a screen of its own from the top
/// bar.
class SubscriptionOverviewPopupUIPanel final : public AnimatedUIPanelElement {
public:
    static SubscriptionOverviewPopupUIPanel& instance();

    void BackButtonHandle();

private:
    /// The shop's own art, which its pictures and banners use.
    std::string atlasPath() const override { return "Atlas/iap"; }
    SubscriptionOverviewPopupUIPanel();

    void onPanelShown(const StateParamPtr& param, int prevState) override;
    void rebuild();

    ButtonElement& backBtn = attach<ButtonElement>("backBtn", [this] { BackButtonHandle(); });
    ScrollRectElement& scrollRect = attach<ScrollRectElement>();
    UISequence<SubscriptionOverviewItem>& subscriptionList;
    UIElement& noSubscription = attach<UIElement>("NoSubscription");
    /// How many entries the window makes room for: it grows with the list up to three, and scrolls beyond.
    StateControl<std::string>& fit = attach<StateControl<std::string>>("fit");
    Registration subscriptionsReg;
};

}  // namespace Kestin::Orvale
