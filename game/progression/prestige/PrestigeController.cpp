/*
 * Keeps a map from awaken level to prestige level, fills it from the profile and lets it grow as
 * the gallery unlocks further awaken levels. The tables turn a level into its multipliers and
 * price, and ResearchController scales that price. A prestige runs in a fixed order: pay, raise
 * the level, then reset agents, worlds, tower and currency. initialize has to run for a profile
 * before the levels mean anything, and a user reset drops the gallery listener and empties the
 * map.
 */
#include "game/progression/prestige/PrestigeController.h"

#include "game/characters/gallery/GalleryController.h"
#include "game/characters/inventory/InventoryController.h"
#include "game/config/tables/PrestigeInfo.h"
#include "game/config/tables/WorldInfo.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/persistence/save/ProfileData.h"
#include "game/progression/research/ResearchController.h"
#include "game/world/costs/CostHandler.h"
#include "game/world/progress/UserProfileController.h"
#include "game/world/tower/OrvaleController.h"
#include "zuengine/observable/containers/MutableMap.h"
#include "zustage/services/language/LocalizedException.h"

namespace Kestin::Orvale {

PrestigeController& PrestigeController::instance() {
    static auto& controller = *new PrestigeController;
    return controller;
}

PrestigeController::PrestigeController() : levels(MutableMap<int, int>::create()) {
    GameStateMachine::instance().onResetUser([this] { clearListener(); }, [this] { reset(); });
}

void PrestigeController::initialize(const ProfileData& profile) {
    reset();
    levels->addRange(profile.Prestige);
    const IVariable<int>& unlockedAwaken = GalleryController::instance().unlockedAwakenVar();
    // The saved levels go in first, as ensureAwaken only fills gaps. The listener then covers
    // awaken levels unlocked later in the run.
    ensureAwaken(unlockedAwaken.getValue());
    onUnlockAwakenReg = unlockedAwaken.explicitHandle([this](int awaken) { ensureAwaken(awaken); });
}

void PrestigeController::save(ProfileData& profile) const {
    profile.Prestige = {levels->begin(), levels->end()};
}

void PrestigeController::clearListener() {
    onUnlockAwakenReg = {};
}

void PrestigeController::reset() {
    levels->clear();
}

// With {0: 3} in the map and a highest awaken of 2, this adds 1 and 2 at level 0 and leaves the 3
// alone.
void PrestigeController::ensureAwaken(int highestAwaken) {
    for (int awaken = 0; awaken <= highestAwaken; ++awaken)
        if (!levels->ContainsKey(awaken))
            levels->add(awaken, 0);
}

MapPtr<int, int> PrestigeController::prestigeMap() const {
    return levels;
}

int PrestigeController::getPrestigeLevel(int awaken) const {
    return levels->getOrDefault(awaken);
}

// Levels count from 0, so a table with 5 steps is at its maximum at level 4.
bool PrestigeController::isPrestigeMax(int awaken) const {
    return getPrestigeLevel(awaken) >= std::ssize(PrestigeInfoManager::instance().at(awaken).info) - 1;
}

const AwakenPrestigeInfo& PrestigeController::getCurrent(int awaken) const {
    return PrestigeInfoManager::instance().get(awaken, getPrestigeLevel(awaken));
}

const AwakenPrestigeInfo* PrestigeController::tryGetNext(int awaken) const {
    return isPrestigeMax(awaken) ? nullptr : &PrestigeInfoManager::instance().get(awaken, getPrestigeLevel(awaken) + 1);
}

CostPtr PrestigeController::getNextCost(int awaken) const {
    const AwakenPrestigeInfo* next = tryGetNext(awaken);
    if (!next)
        return nullptr;
    return CostHandler::multiply(next->getCost(), ResearchController::instance().getAwakenMultiplier(
                                                      ResearchType::AwakenAgentPrestigeCost, awaken));
}

Validation<bool> PrestigeController::prestige(int awaken) {
    const CostPtr cost = getNextCost(awaken);
    if (!cost)
        return Validation<bool>::failure(LocalizedException::InvalidOperation());
    // The level rises only once the payment has gone through, and before restart, so whatever is
    // rebuilt there reads the new level.
    return CostHandler::consume(cost).tryMap([&](bool) {
        levels->upsert(awaken, getPrestigeLevel(awaken) + 1);
        restart(awaken);
        return true;
    });
}

void PrestigeController::restart(int awaken) {
    InventoryController::instance().prestigeAgents(awaken);

    std::vector<std::string> worlds;
    for (const WorldInfo* world : WorldInfoManager::instance().allValues())
        if (world->awaken == awaken)
            worlds.push_back(world->worldID);
    // Needs at least one world of this awaken level in the table, since the tower below starts
    // from the first of them in table order.
    UserProfileController::instance().clearWorlds(worlds);
    // There may be no tower at the moment; the cleared progress is then all there is to do for the
    // worlds.
    if (OrvaleController* tower = OrvaleController::tryGetInstance()) {
        tower->clear();
        tower->initialize(worlds.front());
    }

    // Comes after the payment, so what was left of the currency goes as well.
    InventoryController::instance().resetCurrency(awaken);
}

}  // namespace Kestin::Orvale
