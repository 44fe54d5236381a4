/*
 * Offers the player products that supply what a cost is short of.
 * NotEnoughCostPopupUIPanel::inquire names the missing thing, then productsFor walks the product
 * table, keeps what isAvailable accepts and sorts it, and each product left becomes a
 * ProductBoardItem. rewardMatchCost is the one test of whether a reward helps, used both to choose
 * products and to order the rewards within a row. A tap on a row goes through PurchaseRoad, and a
 * completed purchase closes the panel.
 */
#include "game/shop/products/screens/NotEnoughCostPopupUIPanel.h"

#include "game/config/art/SpriteResolver.h"
#include "game/config/tables/PackageInfo.h"
#include "game/config/tables/ProductInfo.h"
#include "game/config/text/LocalizationInfo.h"
#include "game/config/text/LocalizationResolver.h"
#include "game/flow/states/Registry.h"
#include "game/shop/packages/PackageController.h"
#include "game/shop/products/ShopController.h"
#include "game/shop/products/screens/PurchaseRoad.h"
#include "game/world/costs/Cost.h"
#include "game/world/costs/CostHandler.h"
#include "game/world/rewards/Reward.h"
#include "zustage/ui/lists/UISequence.h"

#include <algorithm>

namespace Kestin::Orvale {

REGISTER_PANEL(NotEnoughCostPopupUIPanel, "UI/Popup/NotEnoughCost/not_enough_cost_popup_panel");

namespace {

/// The running offer whose product this is, or null.
PackagePtr runningOfferOf(const ProductInfo& product) {
    // Null also when there is no current package or it has no row. An offer that has ended is
    // still returned, so callers test isEnded themselves.
    const PackagePtr package = PackageController::instance().package().getValue();
    const PackageInfo* row = package ? package->info() : nullptr;
    return row && row->productId == product.productId ? package : nullptr;
}

bool isAvailable(const ProductInfo& product, const ICost& cost) {
    const auto& rewards = product.getRewards();
    if (std::ranges::none_of(rewards, [&](const RewardPtr& reward) {
            return NotEnoughCostPopupUIPanel::rewardMatchCost(reward.get(), cost);
        }))
        return false;
    const bool bought = ShopController::instance().getProductPurchasedCount(product.productId) > 0;
    // A repeatable product bought five times still passes here, a one-time product bought once
    // does not. That one, and a Hidden product, can pass only through the offer below.
    if (product.category != ProductCategory::Hidden && (!bought || !product.oneTimePurchase))
        return true;
    const PackagePtr offer = runningOfferOf(product);
    return offer && offer->valid && offer->hasPop && !offer->isEnded();
}

float priceOf(const ProductInfo& product) {
    // A product not sold for money counts as 0, so it sorts ahead of the priced ones in its group.
    const auto* money = product.getCost()->as<IapCost>();
    return money ? money->displayCost : 0.0f;
}

std::string missingName(const ICost& cost) {
    switch (cost.type()) {
    case CostType::Currency: return LocalizationResolver::localizedCurrencyType(cost.as<CurrencyCost>()->currencyType);
    case CostType::Token: return LocalizationResolver::localizedTokenType(cost.as<TokenCost>()->tokenType);
    case CostType::AgentSoul:
    case CostType::DailyLimit: return cost.toString();
    case CostType::Purchasing: break;
    }
    throw ArgumentOutOfRangeException("A price in real money cannot be made up from the shop.");
}

}  // namespace

ProductBoardItem::ProductBoardItem(const ProductInfo& product, const ICost& cost) {
    setProperty("title", LocalizationResolver::localizeTitle(product));
    setProperty("cost", CostHandler::priceText(product.getCost()));
    const std::vector<RewardPtr> rewards = NotEnoughCostPopupUIPanel::rewardsFor(product, cost);
    timer.reset();
    timer.setEnabled(false);
    if (product.isBundle()) {
        // Only a Hidden bundle follows the offer's clock; other bundles show no countdown.
        const PackagePtr offer = product.category == ProductCategory::Hidden ? runningOfferOf(product) : nullptr;
        if (offer && offer->isEnded()) {
            setEnabled(false);
        } else if (offer) {
            timer.setEnabled(true);
            // When time runs out the row switches itself off. Swapping in an empty callback comes
            // last, as it replaces the lambda that is running.
            timer.setTimeUpCallback([this] {
                setEnabled(false);
                timer.setTimeUpCallback([] {});
            });
            timer.start(offer->remainingSeconds());
        }
        std::string description;
        for (const RewardPtr& reward : rewards)
            description += (description.empty() ? "" : "\n") + reward->localizedDescription();
        setProperty("description", std::move(description));
        setProperty(BinderProperty::spriteName, SpriteResolver::getBundleSmallSprite(product));
    } else {
        // A single product shows one reward only. For a product from productsFor this is one that
        // matches the cost, since rewardsFor puts those in front.
        const RewardPtr& first = elementAt(rewards, 0);
        setProperty("description", "x" + first->getLocalizedAmount());
        setProperty(BinderProperty::spriteName, SpriteResolver::getSmallSpriteName(*first));
    }

    const ProductInfo* info = &product;  // rows live as long as the process
    // The lambda holds the product and not this row, so the row may be gone when the purchase
    // ends. A declined or failed purchase leaves the panel open.
    setLeftClick([info] {
        PurchaseRoad::buy(*info).onSuccess([](bool bought) {
            if (bought)
                NotEnoughCostPopupUIPanel::instance().hidePanelImmediate();
        });
    });
}

NotEnoughCostPopupUIPanel& NotEnoughCostPopupUIPanel::instance() {
    static auto& panel = *new NotEnoughCostPopupUIPanel;
    return panel;
}

NotEnoughCostPopupUIPanel::NotEnoughCostPopupUIPanel()
    : boardItemList(attach<UISequence<ProductBoardItem>>("boardItemList")), rowsInView(attach<UIElement>("rows")) {}

bool NotEnoughCostPopupUIPanel::rewardMatchCost(const IReward* reward, const ICost& cost) {
    if (!reward)
        return false;
    // Instant cash answers a cost in any currency, whereas a CurrencyReward must have the very
    // same currencyType.
    if (reward->as<InstantCashReward>())
        return cost.type() == CostType::Currency;
    if (const auto* currency = reward->as<CurrencyReward>()) {
        const auto* spent = cost.as<CurrencyCost>();
        return spent && spent->currencyType == currency->currencyType;
    }
    if (const auto* token = reward->as<TokenReward>()) {
        const auto* spent = cost.as<TokenCost>();
        return spent && spent->tokenType == token->tokenType;
    }
    // Matched by the kind of cost alone, without comparing whose soul it is.
    if (reward->as<AgentSoulReward>())
        return cost.type() == CostType::AgentSoul;
    return false;
}

std::vector<const ProductInfo*> NotEnoughCostPopupUIPanel::productsFor(const ICost& cost) {
    std::vector<const ProductInfo*> products;
    for (const ProductInfo* product : ProductInfoManager::instance().allValues()) {
        if (isAvailable(*product, cost))
            products.push_back(product);
    }
    // Bundles at 9.99 and 4.99 and a single product at 0.99 come out as 4.99, 9.99, 0.99. Equal
    // prices keep the table's order, because the sort is stable.
    std::ranges::stable_sort(products, [](const ProductInfo* a, const ProductInfo* b) {
        if (a->isBundle() != b->isBundle())
            return a->isBundle();
        return priceOf(*a) < priceOf(*b);
    });
    return products;
}

std::vector<RewardPtr> NotEnoughCostPopupUIPanel::rewardsFor(const ProductInfo& product, const ICost& cost) {
    // Matching first is all the order there is, so a stable partition keeps the rest as the table has them.
    std::vector<RewardPtr> rewards = product.getRewards();
    // This reorders a copy, not the product's own list. For a token cost, currency, token A,
    // agent, token A becomes token A, token A, currency, agent.
    std::ranges::stable_partition(rewards,
                                  [&](const RewardPtr& reward) { return rewardMatchCost(reward.get(), cost); });
    return rewards;
}

void NotEnoughCostPopupUIPanel::inquire(const CostPtr& cost) {
    if (!cost)
        throw ArgumentNullException("cost");
    // Done before anything is set, so the exception for a real-money cost leaves the panel as it
    // was.
    const std::string name = missingName(*cost);
    setProperty("title", formatText(LocalizationInfoManager::instance().getString("NotEnoughCostPopupUI_Title"), name));
    std::vector<std::shared_ptr<ProductBoardItem>> rows;
    for (const ProductInfo* product : productsFor(*cost))
        rows.push_back(std::make_shared<ProductBoardItem>(*product, *cost));
    boardItemList.setSequence(rows);
    // The box is as high as its rows, up to three; beyond that a fourth peeks out and the rest scroll.
    constexpr std::size_t rowsInSight = 3;
    // Two rows give "2", four give "more". An empty list gives "1", and the panel is shown all the
    // same.
    rowsInView.setProperty(BinderProperty::state, rows.size() > rowsInSight
                                                      ? std::string("more")
                                                      : std::to_string(std::max<std::size_t>(rows.size(), 1)));
    showPanel();
}

}  // namespace Kestin::Orvale
