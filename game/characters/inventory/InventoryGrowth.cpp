// What changes a character's worth: levels, sale, awakening, transformation and prestige.

#include "game/characters/gacha/GachaController.h"
#include "game/characters/gallery/GalleryController.h"
#include "game/characters/inventory/InventoryController.h"
#include "game/characters/skills/CharacterSkill.h"
#include "game/characters/skills/SkillModifiers.h"
#include "game/config/CurrencyHelper.h"
#include "game/config/tables/GachaInfo.h"
#include "game/flow/events/EventManager.h"
#include "game/flow/events/TutorialEvents.h"
#include "game/shop/products/ShopController.h"
#include "game/world/costs/CostHandler.h"
#include "game/world/progress/WorldRecords.h"
#include "game/world/rewards/RewardDispatcher.h"
#include "game/world/stats/AdjustedFloorInfo.h"
#include "game/world/stats/AdjustedLevelInfo.h"
#include "zuengine/observable/containers/KeyedSet.h"
#include "zustage/services/language/LocalizedException.h"

namespace Kestin::Orvale {

namespace {

// Limits the levels wanted to those the cap still leaves. With a cap of 50, an agent at level 45
// that is asked for 10 gets 5, and one at 50 gets 0; the outer max keeps an agent above its cap
// from getting a negative count. getAgentUpgradeCost and upgradeAgent both clamp through here, so
// that the price and the gain cover the same levels.
int levelsLeft(const AgentItem& agent, int wanted) {
    const int cap = AdjustedAgentLevelInfo::RarityMaxLvCount(agent.info().awaken, agent.info().rarity);
    return std::max(0, std::min(wanted, cap - agent.level));
}

/// An awakened agent gives back the souls of the copies that it was made of.
int soulsOf(const AgentItem& agent) {
    // Five to the power of the awaken: 1 soul at awaken 0, 5 at 1 and 25 at 2.
    return BigInteger::pow(5, agent.info().awaken).toInt();
}

}  // namespace

// Levels

CurrencyCost InventoryController::getAgentUpgradeCost(ItemID itemID, int levels) {
    const AgentPtr agent = agentMap()->at(itemID);
    const int floor = agentFloorMap()->at(itemID)->row;

    BigIntFloat sum;
    // Each level has its own price, so they are summed one by one. At the cap the loop does not
    // run and nothing is added.
    for (int inc = levelsLeft(*agent, levels); inc > 0; --inc)
        sum += agent->getLevelInfo(inc)->currencyCost.amount;

    const float skill = SkillModifiers::ofFloor(floor, SkillType::CostReduction);
    const float talent =
        GalleryController::instance().getTalentBuff(TalentType::CostReduction, agent->agentInfo().index);
    // skill is a plain factor, while talent is one plus the reduction, hence the inner
    // subtraction. A sum of 1000 with a skill of 0.8 and a talent of 1.1 comes to 1000 * 0.8 * 0.9
    // = 720.
    return {CurrencyHelper::getCurrencyTypeFromAwaken(agent->info().awaken),
            BigInteger(sum * skill * (1 - (talent - 1)))};
}

// Prices, pays, and only then raises the level. Each step needs the success of the one before, so
// a failed payment leaves the agent as it was and triggers no tutorial event.
Validation<bool> InventoryController::upgradeAgent(ItemID itemID, int levels) {
    return Validation<CurrencyCost>::of([&] { return getAgentUpgradeCost(itemID, levels); })
        .flatmap([](const CurrencyCost& cost) { return CostHandler::consume(cost); })
        .map([&](bool) {
            characters->update(itemID, [levels](CharacterItem& character) {
                auto& agent = dynamic_cast<AgentItem&>(character);
                agent.level += levelsLeft(agent, levels);
            });
            EventManager::instance().triggerEvent(TutorialEvents::onAgentUpgradeClicked);
            return true;
        });
}

// Runs over the list from toList and not over the group itself, because the updates act on the
// characters that the group is drawn from.
void InventoryController::prestigeAgents(int awaken) {
    for (const CharacterPtr& held : getCharacterAwakenGroup(CharacterType::Agent, false)->at(awaken)->toList())
        characters->update(held->itemID, [](CharacterItem& character) {
            auto& agent = dynamic_cast<AgentItem&>(character);
            // std::exchange hands back the old level while it writes the new one: an agent at
            // level 37 gets 37 appended to rewardedLevels and goes on at 1.
            agent.rewardedLevels.push_back(std::exchange(agent.level, 1));
        });
    AdjustedAgentLevelInfo::clear();
    AdjustedFloorInfo::clear();
}

// Selling

Validation<RewardPtr> InventoryController::getSellCost(ItemID itemID, float multiplier) {
    // An unknown id becomes a failure, so callers such as the sell button only have to test
    // hasException.
    const CharacterPtr character = characters->getOrDefault(itemID);
    if (!character)
        return Validation<RewardPtr>::failure(LocalizedException::InvalidOperation());

    return Validation<RewardPtr>::of([&] {
        if (character->type() != CharacterType::Agent)
            return getManagerSellCost(*character, multiplier);
        // An agent's price rests on its rarity alone; neither its level nor its awaken counts.
        const AgentPriceInfo& price = AgentPriceInfoManager::instance().at(character->info().rarity);
        return RewardDispatcher::multiply(price.getReward(), multiplier);
    });
}

RewardPtr InventoryController::getManagerSellCost(const CharacterItem& manager, float multiplier) {
    const int awaken = manager.info().awaken;
    const GachaInfo& hiring = GachaInfoManager::instance().at(GachaID::get(manager.type(), awaken));

    int chosen = 0;
    // Stops at the first cost that the player can pay, or at the last one if none before it can be
    // paid. Of three costs with only the second affordable, chosen ends at 1.
    while (chosen + 1 < std::ssize(hiring.getCosts()) && !CostHandler::hasEnough(hiring.getCosts()[chosen]))
        ++chosen;
    const auto* basePrice = elementAt(hiring.getCosts(), chosen)->as<CurrencyCost>();
    if (!basePrice)
        throw InvalidCastException("Managers must be hired for a currency.");

    // Half the price of a hire, which has grown only with the hires that were sold again.
    const int owned = getCharacterAwakenGroup(manager.type(), false)->at(awaken)->Count();
    // With 7 hires counted and 5 managers still held, 2 were sold. The lower bound of 0 covers a
    // player who holds more managers than hires were counted.
    const int sold = std::max(0, GachaController::instance().getGachaCount(hiring.gachaID) - owned);
    // A base price of 200 with a multiplier of 1 and a growth of 1.5 pays 200 * 1 * 1.5 / 2 = 150.
    return std::make_shared<CurrencyReward>(
        basePrice->currencyType,
        BigInteger(BigIntFloat(basePrice->amount) * multiplier * hiring.growthOf(chosen, sold) / 2));
}

// The price is worked out while the character is still held, because a manager's price counts the
// managers owned. The pay goes out before the removal, so a failed dispatch leaves the character
// in place.
Validation<RewardPtr> InventoryController::sellCharacter(ItemID itemID, float multiplier) {
    return getSellCost(itemID, multiplier)
        .flatmap([](const RewardPtr& price) { return RewardDispatcher::dispatch(price, false); })
        .map([&](const RewardPtr& price) {
            characters->remove(itemID);
            return price;
        });
}

// Awakening and transforming

int InventoryController::awakenRequiredCount() const {
    // Asked anew at each call, so a purchase counts from the next awakening on.
    const bool reduced = ShopController::instance().getProductPurchasedCount("Awakening_Ingredient_Reduction") > 0;
    return reduced ? REDUCED_AWAKEN_REQUIRED_COUNT : DEFAULT_AWAKEN_REQUIRED_COUNT;
}

// Turns copies of one agent into a single agent of the next awaken. The checks all come before
// removeAgentsAtomic, so a request refused by them changes nothing.
Validation<const AgentInfo*> InventoryController::awakenAgent(const std::vector<ItemID>& itemIDs) {
    using Result = Validation<const AgentInfo*>;
    if (std::ssize(itemIDs) < awakenRequiredCount())
        return Result::failure(LocalizedException::InvalidOperation());

    const AgentPtr first = agentMap()->getOrDefault(itemIDs.front());
    const auto isFreeCopy = [&](ItemID itemID) {
        const AgentPtr agent = agentMap()->getOrDefault(itemID);
        return agent && !agent->isBusy && agent->agentInfo().index == first->agentInfo().index &&
               agent->info().awaken == first->info().awaken;
    };
    // first has to be tested before all_of runs, because isFreeCopy dereferences it.
    if (!first || !std::ranges::all_of(itemIDs, isFreeCopy))
        return Result::failure(LocalizedException("Exception_Agent_AwakenFail"));

    const int nextAwaken = first->info().awaken + 1;
    if (nextAwaken > GalleryController::highestAwaken)
        return Result::failure(LocalizedException("Exception_Agent_AwakenMax"));
    const AgentInfo* awakened = AgentInfoManager::instance().tryGetValue(first->agentInfo().index, nextAwaken);
    if (!awakened)
        return Result::failure(LocalizedException("Exception_Agent_AwakenFail"));

    return removeAgentsAtomic(itemIDs)
        .flatmap([&](bool) { return addCharacterItem(awakened->id, CharacterType::Agent); })
        .map([&](const CharacterPtr&) { return awakened; });
}

Validation<std::vector<RewardPtr>> InventoryController::transformAgents(const std::vector<ItemID>& itemIDs) {
    using Result = Validation<std::vector<RewardPtr>>;
    // At least one agent must remain: a player with 5 agents may transform 4 but not 5.
    if (std::ssize(itemIDs) >= agentMap()->Count())
        return Result::failure(LocalizedException("Exception_Agent_TransformLastAgent"));

    std::vector<std::shared_ptr<AgentSoulReward>> souls;  // one for each agent index
    for (const ItemID itemID : itemIDs) {
        const AgentPtr agent = agentMap()->getOrDefault(itemID);
        if (!agent)
            return Result::failure(LocalizedException("Exception_Agent_TransformFail"));
        if (agent->isBusy)
            return Result::failure(LocalizedException("Exception_Agent_TransformBusyAgent"));

        const int index = agent->agentInfo().index;
        // Agents of one index share a reward: two of them with awaken 0 and 1 give one reward of 1
        // + 5 = 6 souls.
        if (const auto same = std::ranges::find(souls, index, &AgentSoulReward::content); same != souls.end())
            (*same)->amount += soulsOf(*agent);
        else
            souls.push_back(std::make_shared<AgentSoulReward>(SoulType::Specific, index, soulsOf(*agent)));
    }

    // The loop above has only read so far. The agents go first and the souls follow, so a failed
    // removal grants nothing.
    return removeAgentsAtomic(itemIDs)
        .flatmap(
            [&](bool) { return RewardDispatcher::dispatch(std::vector<RewardPtr>(souls.begin(), souls.end()), false); })
        .map([this](const std::vector<RewardPtr>& granted) {
            soulsTransformed.fire(granted);
            return granted;
        });
}

// Removes all the characters or puts back those already gone. The pointers in removed keep the
// characters alive for that return.
Validation<bool> InventoryController::removeAgentsAtomic(const std::vector<ItemID>& itemIDs) {
    std::vector<CharacterPtr> removed;
    try {
        // Everything is looked up before the first removal, so an unknown id fails while the
        // inventory is still whole.
        for (const ItemID itemID : itemIDs)
            removed.push_back(characters->at(itemID));
        for (const CharacterPtr& character : removed)
            characters->remove(character->itemID);
        return Validation<bool>::success(true);
    } catch (const Exception& failure) {
        // The failure may have come after some removals or before the first, so only those that
        // are missing are added again.
        for (const CharacterPtr& character : removed)
            if (!characters->ContainsKey(character->itemID))
                characters->add(character);
        rearmSkills();  // their removal cancelled their skill tasks
        return Validation<bool>::failure(failure);
    }
}

}  // namespace Kestin::Orvale
