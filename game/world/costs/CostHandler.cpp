/*
 * Checks, watches, takes and scales costs by trying as<>() for one kind after another; what the
 * player holds is left to the inventory and the daily limits. The pointer forms reject null and
 * then use the reference forms, and lists go through the pointer forms cost by cost. take() pays
 * and consume() adds the save, so paying code should call consume(). A new cost kind needs a
 * branch in watchHoldings(), take(), hasEnough() and multiply(), which otherwise warn, fail or
 * throw.
 */
#include "game/world/costs/CostHandler.h"

#include "game/characters/inventory/InventoryController.h"
#include "game/persistence/save/AutoSaveController.h"
#include "game/progression/daily/DailyLimitController.h"
#include "zuengine/foundation/containers/LocalizationKey.h"
#include "zuengine/foundation/logging/Logging.h"
#include "zuengine/observable/core/Map.h"
#include "zustage/services/language/LocalizedException.h"

namespace Kestin::Orvale::CostHandler {

namespace {

const ICost& required(const CostPtr& cost) {
    if (!cost)
        throw ArgumentOutOfRangeException("cost");
    return *cost;
}

/// Calls back at every change of what the cost is paid from.
Registration watchHoldings(const ICost& cost, std::function<void()> onChange) {
    auto& inventory = InventoryController::instance();
    if (const auto* currency = cost.as<CurrencyCost>())
        return inventory.currencyMap()->monitor(currency->currencyType, std::move(onChange));
    if (const auto* tokens = cost.as<TokenCost>())
        return inventory.getStackableMap(StackableType::Token)
            ->monitor(TokenItem::genKey(tokens->tokenType), std::move(onChange));
    // General souls can fill a gap, so watching one agent's key would miss changes that matter;
    // any change to the souls calls back.
    if (cost.as<AgentSoulCost>())
        return inventory.getStackableMap(StackableType::AgentSoul)->onAnyChange(std::move(onChange));
    if (const auto* limit = cost.as<DailyLimitCost>())
        return DailyLimitController::instance().dailyLimitMap()->monitor(limit->dailyLimitType, std::move(onChange));

    Logging::logWarning(cost.as<IapCost>() ? "Attempt to Register Iap Cost Enough Change"
                                           : "Registering for unsupported cost type: " + toText(cost.type()));
    return nullptr;
}

/// Pays, and saves nothing.
Validation<bool> take(const ICost& cost) {
    // Having nothing to pay is a success, and its false tells it from a real payment. This also
    // keeps zero and negative amounts away from the inventory.
    if (cost.isEmpty())
        return Validation<bool>::success(false);

    auto& inventory = InventoryController::instance();
    const auto paid = [](const auto&) { return true; };
    if (const auto* currency = cost.as<CurrencyCost>())
        return inventory.consumeCurrency(*currency).map(paid);
    if (const auto* tokens = cost.as<TokenCost>())
        return inventory.consumeStackable(TokenItem(*tokens)).map(paid);
    if (const auto* souls = cost.as<AgentSoulCost>())
        return inventory.consumeAgentSouls(*souls);
    if (const auto* limit = cost.as<DailyLimitCost>())
        return DailyLimitController::instance().useDailyLimit(*limit);
    if (cost.as<IapCost>())
        return Validation<bool>::failure(NotSupportedException("Cannot Consume Iap Cost"));
    return Validation<bool>::failure(ArgumentOutOfRangeException("cost"));
}

}  // namespace

Value priceText(const CostPtr& cost) {
    if (!cost)
        throw ArgumentOutOfRangeException("cost");
    return cost->isEmpty() ? Value(LocalizationKey("GachaUI_FreeCost")) : Value(cost->toString());
}

bool hasEnough(const ICost& cost) {
    // Real money is settled by the store, so there is no holding to compare here.
    if (cost.isEmpty() || cost.as<IapCost>())
        return true;

    const auto& inventory = InventoryController::instance();
    if (const auto* currency = cost.as<CurrencyCost>())
        return inventory.getCurrency(currency->currencyType) >= currency->amount;
    if (const auto* tokens = cost.as<TokenCost>())
        return inventory.getStackableAmount(TokenItem::genKey(tokens->tokenType)) >= tokens->amount;
    if (const auto* souls = cost.as<AgentSoulCost>())
        return inventory.hasEnoughAgentSouls(*souls);
    // The cost is a single use, so 1 left is enough and 0 is not.
    if (const auto* limit = cost.as<DailyLimitCost>())
        return DailyLimitController::instance().dailyLimitMap()->getOrDefault(limit->dailyLimitType) > 0;
    throw ArgumentOutOfRangeException("cost");
}

bool hasEnough(const CostPtr& cost) {
    return hasEnough(required(cost));
}

bool hasEnough(const std::vector<CostPtr>& costs) {
    return std::ranges::all_of(costs, [](const CostPtr& cost) { return hasEnough(cost); });
}

Registration registerCostEnoughChange(const CostPtr& cost, std::function<void(const CostPtr&, bool)> onEnoughChange) {
    // The closure starts from the present answer and reports only a flip. For a price of 100 and a
    // holding of 120, falling to 110 is silent, 90 reports false, 50 is silent, and 100 reports
    // true.
    return watchHoldings(required(cost),
                         [cost, onEnoughChange = std::move(onEnoughChange), enough = hasEnough(cost)]() mutable {
                             if (hasEnough(cost) != enough) {
                                 // Flipped before the call, so a change made inside the callback
                                 // is compared with the new answer.
                                 enough = !enough;
                                 onEnoughChange(cost, enough);
                             }
                         });
}

Registration registerCostEnoughChange(const std::vector<CostPtr>& costs, std::function<void(bool)> onEnoughChange) {
    // One for all the costs, so that they share what was last reported.
    const auto check = std::make_shared<std::function<void()>>(
        [costs, onEnoughChange = std::move(onEnoughChange), enough = hasEnough(costs)]() mutable {
            // The answer is for the whole list: with two costs short, covering the first is silent
            // and covering the second reports true.
            if (hasEnough(costs) != enough) {
                enough = !enough;
                onEnoughChange(enough);
            }
        });

    RegistrationGroup watches;
    // Each watch shares ownership of check, which keeps it alive until the last one is gone. An
    // empty list counts as enough, gets no watch and never reports.
    for (const CostPtr& cost : costs)
        watches.addRegistration(watchHoldings(required(cost), [check] { (*check)(); }));
    return watches;
}

Validation<bool> consume(const ICost& cost) {
    Validation<bool> paid = take(cost);
    // Every purchase passes here, so whatever it bought is on the disk within seconds, with what it cost: a crash loses
    // neither. A free one too, as a floor that costs nothing is still bought.
    if (!paid.hasException())
        AutoSaveController::instance().SaveSoon();
    return paid;
}

Validation<bool> consume(const CostPtr& cost) {
    const CostPtr kept = cost;  // a listener may replace the caller's pointer
    return consume(required(kept));
}

Validation<std::vector<bool>> consume(const std::vector<CostPtr>& costs) {
    if (!hasEnough(costs))
        return Validation<std::vector<bool>>::failure(LocalizedException::NotEnoughQuantity());

    std::vector<Validation<bool>> payments;
    // Loops over a copy, since a listener may alter the caller's list during a payment. Each
    // payment goes through consume() and so asks for its own save.
    for (const CostPtr& cost : std::vector(costs))
        payments.push_back(consume(cost));
    return Validations::batch(payments);
}

CostPtr multiply(const CostPtr& cost, double factor) {
    // Null is rejected here, so the tests below use cost directly. An amount of 15 at factor 1.5
    // gives 22.5 and is cut to 22.
    if (const auto* currency = required(cost).as<CurrencyCost>())
        return std::make_shared<CurrencyCost>(currency->currencyType,
                                              BigInteger(BigIntFloat(currency->amount) * factor));
    // A price that outgrows its type must not wrap round and become free.
    if (const auto* tokens = cost->as<TokenCost>())
        return std::make_shared<TokenCost>(tokens->tokenType, saturateTo<int>(tokens->amount * factor));
    // With a 32-bit int, 2,000,000,000 souls at factor 2 make 4e9 as a double and stop at
    // 2,147,483,647. Wrapped round, the amount would be negative, and isEmpty() would call it
    // free.
    if (const auto* souls = cost->as<AgentSoulCost>())
        return std::make_shared<AgentSoulCost>(souls->index, saturateTo<int>(souls->amount * factor));
    if (cost->as<DailyLimitCost>())
        return cost;
    if (cost->as<IapCost>())
        throw NotSupportedException("Cannot Mulitply Iap Cost");
    throw ArgumentOutOfRangeException("cost");
}

}  // namespace Kestin::Orvale::CostHandler
