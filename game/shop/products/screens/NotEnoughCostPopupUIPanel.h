#pragma once

#include "game/Prelude.h"
#include "game/config/core/Decoded.h"
#include "zustage/ui/core/panels/AnimatedPopupUIPanelElement.h"
#include "zustage/ui/elements/ButtonElement.h"
#include "zustage/ui/elements/CountdownTimer.h"
#include "zustage/ui/lists/ElementSequencesFwd.h"

#include <vector>

namespace Kestin::Orvale {

class ICost;
class IReward;
struct ProductInfo;

/// One product that would give what is missing.
class ProductBoardItem final : public ButtonElement {
public:
    ProductBoardItem(const ProductInfo& product, const ICost& cost);

private:
    CountdownTimer& timer = attach<CountdownTimer>("timer");
};

/// Tells the player what a cost lacks, and offers the products that provide it: bundles first, then by price.
class NotEnoughCostPopupUIPanel final : public AnimatedPopupUIPanelElement {
public:
    static NotEnoughCostPopupUIPanel& instance();

    /// For a cost that cannot be paid. A price in real money has nothing to offer: ArgumentOutOfRangeException.
    void inquire(const CostPtr& cost);

    /// Whether the reward gives what the cost spends.
    static bool rewardMatchCost(const IReward* reward, const ICost& cost);
    /// The products that can be offered for the cost, in the order they are shown.
    static std::vector<const ProductInfo*> productsFor(const ICost& cost);
    /// The product's rewards, those that match the cost first and otherwise in their order.
    static std::vector<RewardPtr> rewardsFor(const ProductInfo& product, const ICost& cost);

private:
    NotEnoughCostPopupUIPanel();

    UISequence<ProductBoardItem>& boardItemList;
    UIElement& rowsInView;  // the box's height, by how many rows it shows
};

}  // namespace Kestin::Orvale
