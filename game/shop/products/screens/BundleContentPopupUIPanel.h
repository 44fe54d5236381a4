#pragma once

#include "game/Prelude.h"
#include "game/config/ItemTypes.h"
#include "zuengine/concurrent/Future.h"
#include "zuengine/concurrent/Promise.h"
#include "zustage/ui/core/panels/AnimatedPopupUIPanelElement.h"
#include "zustage/ui/elements/ScrollRectElement.h"
#include "zustage/ui/elements/SpriteElement.h"
#include "zustage/ui/elements/StateControl.h"
#include "zustage/ui/lists/ElementSequencesFwd.h"

#include <optional>

namespace Kestin::Orvale {

class CharacterIconElement;
class IReward;
class SmallIapRewardItemElement;
class SoulItemElement;
struct ProductInfo;

/// One thing inside a bundle: its picture, its name and how much of it there is.
class BundleItemElement final : public StateControl<RewardType> {
public:
    /// Accessories and gacha draws cannot be shown: ArgumentOutOfRangeException.
    explicit BundleItemElement(const IReward& reward);

private:
    SubUIElement<SmallIapRewardItemElement>& item;
    SubUIElement<SoulItemElement>& agentSoul;
    SubUIElement<CharacterIconElement>& character;
    UIElement& use = attach<UIElement>("use");  // where a ticket is spent, beneath its name
};

/// Lists what a bundle holds and asks whether to buy it: the first step of buying a bundle.
class BundleContentPopupUIPanel final : public AnimatedPopupUIPanelElement {
public:
    static BundleContentPopupUIPanel& instance();

    /// True when the player chose to buy; true at once for a product that is not a bundle. A question still open is
    /// answered false first.
    Future<bool> inquire(const ProductInfo& info);
    void hidePanel() override { answer(false); }

private:
    /// The shop's own art, which its pictures and banners use.
    std::string atlasPath() const override { return "Atlas/iap"; }
    BundleContentPopupUIPanel();

    void onPanelShown(const StateParamPtr& param, int prevState) override;
    void answer(bool buy);

    ButtonElement& buyButton = attach<ButtonElement>("buyButton", [this] { answer(true); });
    ButtonElement& cancelButton = attach<ButtonElement>("cancelButton", [this] { answer(false); });
    UISequence<BundleItemElement>& contentList;
    SpriteElement& bundleSprite = attach<SpriteElement>("bundleImage");
    ScrollRectElement& scrollRect = attach<ScrollRectElement>();
    std::optional<Promise<bool>> promise;
};

}  // namespace Kestin::Orvale
