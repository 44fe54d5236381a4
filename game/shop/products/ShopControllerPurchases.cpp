// Buying: the check, the payment and the delivery.
#include "game/config/tables/ProductInfo.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/shop/products/ShopController.h"
#include "game/shop/store/IAPController.h"
#include "game/world/costs/CostHandler.h"
#include "game/world/rewards/Claims.h"
#include "game/world/rewards/RewardDispatcher.h"
#include "zuengine/concurrent/Futures.h"

#include <vector>

namespace Kestin::Orvale {

Future<bool> ShopController::initiatePurhcase(const ProductInfo& info) {
    if (!RewardDispatcher::isValid(info.getRewards()) || !RewardDispatcher::isValid(info.getFirstPurchaseRewards()))
        return Futures::failure(Claims::invalidRewards());
    return processPurchase(info);
}

Future<bool> ShopController::processPurchase(const ProductInfo& info) {
    const ICost& cost = *info.getCost();
    if (const auto* money = cost.as<IapCost>())
        return IAPController::instance().initiatePurchase(IapCatalogManager::instance().at(money->productId));

    if (const auto paid = CostHandler::consume(cost); paid.hasException())
        return paid;
    const auto delivered = deliver(info, true);
    if (delivered.hasException())
        return Futures::failure(delivered.exception());

    if (const auto* tokens = cost.as<TokenCost>())
        boughtForTokens.fire({&info, delivered.value(), tokens->amount});
    return Futures::sTrue();
}

Validation<std::vector<RewardPtr>> ShopController::deliver(const ProductInfo& info, bool showQueue) {
    const auto delivered = _deliver(info);
    const GameState state = GameStateMachine::instance().currentState();
    // The invasion has a shop of its own, for its badges: what it sells is shown over it as the shop's is.
    if (showQueue && (state == GameState::UI_Shop || state == GameState::Battle || state == GameState::UI_Invasion))
        queueRequested.fire();
    return delivered;
}

Validation<std::vector<RewardPtr>> ShopController::_deliver(const ProductInfo& info) {
    const bool first = getProductPurchasedCount(info.productId) == 0;
    // Counted first: the bounty expansion overwrites its own count when it is granted.
    incrementProductCount(info.productId);
    std::vector grants{RewardDispatcher::dispatch(info.getRewards(), true)};
    if (first)
        grants.push_back(RewardDispatcher::dispatch(info.getFirstPurchaseRewards(), true, true));
    return Validations::batchMany(grants);
}

}  // namespace Kestin::Orvale
