// The inventory's life cycle, and its intake of rewards.

#include "game/characters/inventory/InventoryController.h"

#include "game/flow/states/GameStateMachine.h"
#include "game/persistence/save/AutoSaveController.h"
#include "game/persistence/save/ProfileData.h"
#include "game/world/rewards/RewardDispatcher.h"
#include "zuengine/observable/containers/KeyedSet.h"
#include "zustage/concurrent/scheduler/Schedulers.h"

namespace Kestin::Orvale {

namespace {

// In seconds of game time
constexpr double firstCurrencyChange = 8;
constexpr double currencyChangeInterval = 2;

template <class T>
Validation<bool> asGranted(const Validation<T>& stored) {
    return stored.map([](const T&) { return true; });
}

}  // namespace

InventoryController& InventoryController::instance() {
    static auto& controller = *new InventoryController;
    return controller;
}

InventoryController::InventoryController()
    : characters(RecordSet<ItemID, CharacterItem>::create(&CharacterItem::itemID)),
      stackables(RecordSet<std::string, StackableItem>::create(&StackableItem::id)),
      currencies(RecordSet<CurrencyType, CurrencyItem>::create(&CurrencyItem::type)),
      regionAssignments(MutableMap<ItemID, int>::create()) {
    GameStateMachine::instance().onResetUser([this] { release(); }, [this] { reset(); });
}

void InventoryController::initialize(const ProfileData& profile) {
    release();
    reset();

    characters->addRange(profile.Character);
    stackables->addRange(profile.Stackable);
    currencies->addRange(profile.Currency);
    for (const CharacterPtr& character : profile.Character)
        itemIds.updateCounter(character->itemID);

    watchAssignments();
    watchSkills();
    watchUses();
    displayTask = FrameTimeScheduler::Shared().addRepeatingTask(firstCurrencyChange, currencyChangeInterval,
                                                                [this] { showNextCurrency(); });
}

void InventoryController::save(ProfileData& profile) const {
    profile.Character = characters->Values().toList();
    profile.Stackable = stackables->Values().toList();
    profile.Currency = currencies->Values().toList();
}

void InventoryController::release() {
    watches.unregister();
    displayTask.dispatch();
    for (auto& [itemID, task] : std::exchange(skillTasks, {}))
        task.dispatch();
}

void InventoryController::reset() {
    regionAssignments->clear();
    characters->clear();
    stackables->clear();
    currencies->clear();
    newCharacterSeq.clear();
    displayedCurrency.setValueNoTrigger(CurrencyType::Soft0);
    itemIds.reset();
}

/// Whatever is used up of what the player holds, a chest, a boost, a purse, souls, money or the agents that are sold or
/// merged, is on the disk within seconds with what it gave, so that a crash neither hands it back nor takes the gift.
/// It is heard at the holdings themselves, so no way of using something can miss it. What is added waits for the timer,
/// as income does, and a load or a reset is no use: it comes before these watches, or after they end.
void InventoryController::watchUses() {
    const auto used = [](const auto&...) { AutoSaveController::instance().SaveSoon(); };
    const auto lessHeld = [used](const auto& key, const auto& now, const auto& before) {
        if (now->amount < before->amount)
            used(key);
    };
    watches.addRegistration({
        characters->registerRemovedOnly(used),
        stackables->register_(nullptr, used, lessHeld),
        currencies->register_(nullptr, used, lessHeld),
    });
}

Validation<bool> InventoryController::dispatchReward(std::string_view text) {
    return Validation<RewardPtr>::of([&] { return RewardDispatcher::decodeReward(text); })
        .flatmap([this](const RewardPtr& reward) { return dispatchReward(reward); });
}

Validation<bool> InventoryController::dispatchReward(const RewardPtr& reward) {
    if (!reward)
        return Validation<bool>::failure(ArgumentNullException());

    if (const auto* currency = reward->as<CurrencyReward>())
        return asGranted(addCurrency(currency->currencyType, currency->amount));
    if (const auto* tokens = reward->as<TokenReward>())
        return asGranted(addStackable(TokenItem(*tokens)));
    if (const auto* boost = reward->as<BoostReward>())
        return asGranted(addStackable(BoostItem(*boost)));
    if (const auto* cash = reward->as<InstantCashReward>())
        return asGranted(addStackable(InstantCashItem(*cash)));
    if (const auto* chest = reward->as<ChestReward>())
        return asGranted(addStackable(ChestItem(*chest)));
    if (const auto* souls = reward->as<AgentSoulReward>())
        return asGranted(grantSouls(*souls));
    if (const auto* character = reward->as<CharacterReward>())
        return asGranted(grantCharacter(*character));
    return Validation<bool>::failure(ArgumentException("Invalid Reward Type: " + toText(reward->type())));
}

Validation<StackablePtr> InventoryController::grantSouls(const AgentSoulReward& reward) {
    const auto souls = Validation<StackablePtr>::of([&]() -> StackablePtr {
        if (reward.soulType == SoulType::General)
            return std::make_shared<GeneralAgentSoulItem>(reward);
        return std::make_shared<SpecificAgentSoulItem>(reward);
    });
    return souls.flatmap([this](const StackablePtr& item) { return addStackable(*item); });
}

Validation<CharacterPtr> InventoryController::grantCharacter(const CharacterReward& reward) {
    const auto added = addCharacterItem(reward.id, reward.characterType);
    reward.LinkedCharacterItem = added.value();
    if (reward.isNew && !added.hasException())
        newCharacterSeq.push_back(reward.id);
    return added;
}

}  // namespace Kestin::Orvale
