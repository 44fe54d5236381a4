#pragma once

#include "game/Prelude.h"
#include "zuengine/events/Registration.h"
#include "zustage/ui/core/panels/AnimatedPopupUIPanelElement.h"
#include "zustage/ui/elements/ButtonElement.h"
#include "zustage/ui/elements/StateControl.h"
#include "zustage/ui/lists/ElementSequencesFwd.h"

namespace Kestin::Orvale {

class CharacterReward;
class IReward;
class RewardItemElement;
class RewardItemInnerElement;
class UIOnDemandPopupPackageElement;
struct ProductDisplayInfo;
struct ProductInfo;

/// A featured reward, shown large: a character with its portrait, stars and awaken level.
class ProductFeatureReward final : public ButtonElement {
public:
    /// Only characters can be featured: ArgumentException for anything else.
    explicit ProductFeatureReward(const IReward& reward);

    void setCharacter(const CharacterReward& reward);

private:
    StateControl<int>& rarity = attach<StateControl<int>>("rarity");
    StateControl<int>& awaken = attach<StateControl<int>>("awaken");
    SubUIElement<RewardItemInnerElement>& slot;
};

/// Presents one product through its display row: a picture loaded when it is first shown, its featured rewards and
/// the others.
class ProductPopupPanel : public AnimatedPopupUIPanelElement {
public:
    virtual void inquire(const ProductDisplayInfo& displayInfo);

protected:
    /// The shop's own art, which its pictures and banners use.
    std::string atlasPath() const override { return "Atlas/iap"; }
    ProductPopupPanel();

    const ProductInfo* productInfo = nullptr;

private:
    UIOnDemandPopupPackageElement& productDisplayContainer;
    StateControl<int>& featureRewardCountState = attach<StateControl<int>>("featureRewardCountState");
    UISequence<ProductFeatureReward>& featureRewardList;
    UISequence<RewardItemElement>& rewardList;
    ButtonElement& cancelButton = attach<ButtonElement>("cancelButton", [this] { hidePanel(); });
};

/// The guild's thank-you: before any purchase for money it invites to the shop, after one it gives its gift once.
class FirstPurchaseGiftPopupPanel final : public ProductPopupPanel {
public:
    static FirstPurchaseGiftPopupPanel& instance();

    void inquire(const ProductDisplayInfo& displayInfo) override;
    void onOpenButtonClicked();
    static bool getAnyIapPurchased();

private:
    FirstPurchaseGiftPopupPanel();

    ButtonElement& openButton = attach<ButtonElement>("openButton");
    ButtonElement& claimButton = attach<ButtonElement>("claimButton");
    Registration onAnyIapPurchased;
};

}  // namespace Kestin::Orvale
