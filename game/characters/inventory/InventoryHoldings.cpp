// The inventory's currencies and stacks.

#include "game/characters/inventory/InventoryController.h"
#include "game/config/CurrencyHelper.h"
#include "game/config/tables/AgentInfo.h"
#include "game/persistence/statistics/StatisticController.h"
#include "game/progression/boosts/BoostController.h"
#include "game/world/costs/NotEnoughCurrencyException.h"
#include "game/world/idle/IdleCashController.h"
#include "zuengine/foundation/logging/Logging.h"
#include "zuengine/observable/containers/KeyedSet.h"
#include "zuengine/observable/views/Filter.h"

namespace Kestin::Orvale {

// Currencies

MapPtr<CurrencyType, CurrencyPtr> InventoryController::currencyMap() const {
    return currencies;
}

// A currency without an entry counts as zero, so callers need no null check.
BigInteger InventoryController::getCurrency(CurrencyType type) const {
    const CurrencyPtr held = currencies->getOrDefault(type);
    return held ? held->amount : BigInteger();
}

// Stores a new item with the new total and returns that total. An amount of zero passes too, and
// creates the entry if there was none.
Validation<CurrencyPtr> InventoryController::addCurrency(CurrencyType type, const BigInteger& amount) {
    if (amount.sign() < 0)
        return Validation<CurrencyPtr>::failure(LocalizedException::InvalidOperation());

    const CurrencyPtr total = std::make_shared<CurrencyItem>(type, getCurrency(type) + amount);
    currencies->upsert(total);
    return Validation<CurrencyPtr>::success(total);
}

Validation<CurrencyPtr> InventoryController::consumeCurrency(CurrencyType type, const BigInteger& amount) {
    // A negative amount would raise the balance, since it is subtracted below.
    if (amount.sign() < 0)
        return Validation<CurrencyPtr>::failure(LocalizedException::InvalidOperation());
    const CurrencyPtr held = currencies->getOrDefault(type);
    // Spending the whole balance is allowed: 100 held and 100 spent leaves an entry of 0, not a
    // missing one.
    if (!held || held->amount < amount)
        return Validation<CurrencyPtr>::failure(NotEnoughCurrencyException(type));

    // A listener may drop the cost that `amount` belongs to.
    const BigInteger spent = amount;
    const CurrencyPtr left = std::make_shared<CurrencyItem>(type, held->amount - spent);
    currencies->upsert(left);
    // Counted only after the balance was lowered, so refused payments stay out of the statistic.
    StatisticController::instance().updateStatisticAction(StatisticController::spent(type),
                                                          [&](const BigInteger& before) { return before + spent; });
    return Validation<CurrencyPtr>::success(left);
}

Validation<CurrencyPtr> InventoryController::consumeCurrency(const CurrencyCost& cost) {
    return consumeCurrency(cost.currencyType, cost.amount);
}

// Unlike the other currency methods this one throws, when there is no entry to reset. The amount
// lost is not added to the spent statistic.
void InventoryController::resetCurrency(int awaken) {
    const CurrencyType type = CurrencyHelper::getCurrencyTypeFromAwaken(awaken);
    if (!currencies->ContainsKey(type))
        throw NotEnoughCurrencyException(type);
    currencies->upsert(std::make_shared<CurrencyItem>(type, 0));
}

void InventoryController::showNextCurrency() {
    const auto income = IdleCashController::instance().totalMultipliedIdleCash();
    const auto& types = enumValues<CurrencyType>();
    // Looks for the next currency after the displayed one that has an income, and starts over at
    // Soft0 when there is none. If only Soft0 and one other currency earn, repeated calls
    // alternate between the two.
    const auto next = std::ranges::find_if(types, [&](CurrencyType type) {
        return type > displayedCurrency.getValue() && !income->getOrDefault(type).IsZero();
    });
    displayedCurrency.setValue(next == types.end() ? CurrencyType::Soft0 : *next);
}

// Stacks

MapPtr<std::string, StackablePtr> InventoryController::getStackableMap(StackableType type) {
    // The filtered view is built at the first request for a type and shared by later ones.
    auto& view = stackableViews[type];
    if (!view)
        view = stackables | filterBy([type](const StackablePtr& stack) { return stack->type() == type; });
    return view;
}

int InventoryController::getStackableAmount(const std::string& id) const {
    const StackablePtr stack = stackables->getOrDefault(id);
    return stack ? stack->amount : 0;
}

// The result carries the amount of this addition and not the total: adding 2 to a stack of 5
// returns 2, where addCurrency would return the sum.
Validation<StackablePtr> InventoryController::addStackable(const StackableItem& item) {
    if (item.amount < 1)
        return Validation<StackablePtr>::failure(LocalizedException::InvalidOperation());

    const StackablePtr added = item.Clone();
    if (stackables->ContainsKey(item.id))
        stackables->update(item.id, [&](StackableItem& stack) {
            // Added as double, because two int amounts can exceed the range of int: 2,000,000,000
            // + 500,000,000 is held at 2,147,483,647. A double represents such sums exactly.
            stack.amount = saturateTo<int>(static_cast<double>(stack.amount) + item.amount);
        });
    else
        stackables->add(added);
    return Validation<StackablePtr>::success(added);
}

Validation<StackablePtr> InventoryController::consumeStackable(const StackableItem& item) {
    using Result = Validation<StackablePtr>;
    if (item.amount < 1)
        return Result::failure(LocalizedException::InvalidOperation());
    const StackablePtr held = stackables->getOrDefault(item.id);
    if (!held)
        Logging::log("Stackable Not Found: " + item.id);
    // Nothing is taken unless the stack covers the whole amount.
    if (!held || held->amount < item.amount)
        return Result::failure(LocalizedException::NotEnoughQuantity());

    stackables->update(held->id, [&](StackableItem& stack) { stack.amount -= item.amount; });
    // Read again, because a listener may have added to the stack.
    if (const StackablePtr left = stackables->getOrDefault(held->id); left && left->amount == 0)
        stackables->remove(left->id);
    // A stack that was used up is gone by now, so a success can carry null. Callers must judge by
    // hasException and not by the pointer.
    return Result::success(stackables->getOrDefault(held->id));
}

Validation<bool> InventoryController::useBoost(int multiplier, int duration) {
    // The item built here only names the stack, by multiplier and duration, and asks for one
    // piece. The boost starts only if that piece was taken.
    return consumeStackable(BoostItem(multiplier, duration, 1)).map([&](const StackablePtr&) {
        BoostController::instance().activateBoost(multiplier, duration, BoostType::Normal);
        return true;
    });
}

Validation<bool> InventoryController::useInstantCash(int duration) {
    return consumeStackable(InstantCashItem(duration, 1)).map([&](const StackablePtr&) {
        // Currencies without income are skipped, since adding zero would create an entry for them.
        for (const CurrencyType currency : CurrencyHelper::SoftCurrencyTypes)
            if (const BigInteger cash(calculateInstantCash(duration, currency)); cash.sign() > 0)
                addCurrency(currency, cash);
        instantCashUsed.fire();
        return true;
    });
}

BigIntFloat InventoryController::calculateInstantCash(int duration, CurrencyType currency) const {
    // A rate of 50 with a duration of 3600 gives 180,000.
    return IdleCashController::instance().GetBoostedAllWorldIdleCashRate(currency) * duration;
}

// Souls

bool InventoryController::hasEnoughAgentSouls(const AgentSoulCost& cost) const {
    // The row of awaken 0 stands for the agent here; its rarity decides which general souls may
    // fill in.
    const AgentInfo* agent = AgentInfoManager::instance().tryGetValue(cost.index, 0);
    if (!agent) {
        Logging::logError("Agent Soul Cost with Invalid Index: " + toText(cost.index));
        return false;
    }
    // Summed in 64 bits, because two full int stacks would overflow an int.
    const std::int64_t specific = getStackableAmount(SpecificAgentSoulItem::genKey(cost.index));
    return specific + getStackableAmount(GeneralAgentSoulItem::genKey(agent->rarity)) >= cost.amount;
}

Validation<bool> InventoryController::consumeAgentSouls(const AgentSoulCost& cost) {
    const AgentInfo* agent = AgentInfoManager::instance().tryGetValue(cost.index, 0);
    if (!agent)
        return Validation<bool>::failure(KeyNotFoundException(formatText("Invalid AgentSoulID: {0}", cost.index)));
    // Checked for both stacks together before either is touched, so that specific souls are not
    // spent on a cost that the general ones cannot complete.
    if (!hasEnoughAgentSouls(cost))
        return Validation<bool>::failure(LocalizedException::NotEnoughQuantity());

    // Specific souls go first and general ones cover the rest: a cost of 30 with 20 specific souls
    // held takes 20 and 10.
    const int specific = std::min(cost.amount, getStackableAmount(SpecificAgentSoulItem::genKey(cost.index)));
    const int general = cost.amount - specific;
    // Starts as a success, so a cost of 0, which takes from neither stack, still succeeds.
    auto taken = Validation<StackablePtr>::success(nullptr);
    if (specific > 0)
        taken = consumeStackable(SpecificAgentSoulItem(cost.index, specific));
    if (general > 0 && !taken.hasException())
        taken = consumeStackable(GeneralAgentSoulItem(agent->rarity, general));
    return taken.map([](const StackablePtr&) { return true; });
}

}  // namespace Kestin::Orvale
