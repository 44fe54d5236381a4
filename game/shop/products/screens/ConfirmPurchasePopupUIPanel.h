#pragma once

#include "game/Prelude.h"
#include "game/config/ItemTypes.h"
#include "zuengine/concurrent/Future.h"
#include "zuengine/concurrent/Promise.h"
#include "zustage/ui/core/panels/AnimatedPopupUIPanelElement.h"
#include "zustage/ui/elements/SpriteElement.h"
#include "zustage/ui/elements/StateControl.h"

#include <optional>

namespace Kestin::Orvale {

class UISkeletonModelElement;
class IReward;
struct ProductInfo;

/// Asks the player to confirm one product before it is bought: what it gives, the first-purchase bonus and the price.
/// It buys nothing itself.
class ConfirmPurchasePopupUIPanel final : public AnimatedPopupUIPanelElement {
public:
    static ConfirmPurchasePopupUIPanel& instance();

    /// True when the player confirms. Fails while another request is open, and for a single product of a kind that
    /// cannot be shown.
    Future<bool> inquire(const ProductInfo& info);
    /// Answers an open request with false, and hides without the tween.
    void hidePanel() override;

    /// Asks about a purchase that has not been answered yet.
    bool pending() const { return promise && !promise->isCompleted(); }

    // The buttons
    void onConfirmClick() { answer(true); }
    void onBackClick() { answer(false); }

private:
    /// The shop's own art, which its pictures and banners use.
    std::string atlasPath() const override { return "Atlas/iap"; }
    ConfirmPurchasePopupUIPanel();

    void answer(bool confirmed);

    void fill(const IReward& reward);

    ButtonElement& confirmButton = attach<ButtonElement>("confirmButton", [this] { onConfirmClick(); });
    UIElement& bonus = attach<UIElement>("bonus");  // shown while there is a first-purchase bonus
    StateControl<RewardType>& itemController = attach<StateControl<RewardType>>("itemController");
    SpriteElement& icon = itemController.attach<SpriteElement>("icon");
    UISkeletonModelElement& agentSpine;
    std::optional<Promise<bool>> promise;
};

}  // namespace Kestin::Orvale
