/*
 * Looks after a building's manager figure and the modifier map that carries the manager's running
 * skill. setupManager clears the old manager before it spawns another, so figures, watches and
 * modifiers of two managers never mix. The map is created once and afterwards only filled or
 * emptied, so whoever got it from modifierMap keeps seeing the changes.
 */
#include "game/world/transport/BuildingController.h"

#include "game/characters/accessories/AccessoryController.h"
#include "game/characters/inventory/InventoryController.h"
#include "game/characters/skills/CharacterSkill.h"
#include "game/config/tables/AccessoryInfo.h"
#include "game/config/tables/CharacterInfo.h"
#include "game/world/tower/SkeletonController.h"
#include "game/world/tower/WorldObjects.h"
#include "platform/device/EngineLog.h"
#include "zuengine/observable/containers/MutableMap.h"
#include "zustage/services/assets/pools/TemplatePoolManager.h"

namespace Kestin::Orvale {

BuildingController::BuildingController(CharacterType managerType, AccessoryType managerSlot)
    : managerType(managerType), managerSlot(managerSlot), modifiers(MutableMap<std::string, float>::create()) {}

ModifierMapPtr BuildingController::modifierMap() const {
    return modifiers;
}

void BuildingController::clear() {
    // The record watch goes first, because its callback may call setupManager and would put a new
    // manager into a building that is being cleared.
    onRecordUpdatedReg = {};
    clearManager();
}

void BuildingController::setupManager(ItemID id, Transform& spawnPoint) {
    clearManager();
    if (id != 0)
        spawnManager(id, spawnPoint);
}

void BuildingController::spawnManager(ItemID id, Transform& spawnPoint) {
    const auto managers = InventoryController::instance().getCharacterMap(managerType, false);
    const CharacterPtr manager = managers->getOrDefault(id);
    // An unknown ID leaves the building without a manager, since clearManager has already run.
    if (!manager) {
        EngineLog::logError("Manager id cannot be found: " + std::to_string(id), sceneObject().path());
        return;
    }
    managerCtrl = TemplatePoolManager::instance().getTemplateInstance<SkeletonController>(manager->info().modelPath);
    WorldObjects::placeUnder(*managerCtrl, spawnPoint);
    managerId = manager->info().id;
    // managerSkin reads managerId, so the ID has to be stored before this call.
    managerCtrl->setSkin(managerSkin());
    // Called directly because the watch below reports only updates: a skill that is already
    // activated must enter the map now.
    onUpdateManager(*manager);

    const auto onManagerUpdated = [this](const CharacterPtr& now, const CharacterPtr& old) {
        if (now->skillState != old->skillState)
            onUpdateManager(*now);
    };
    const auto onSlotUpdated = [this](AccessoryType slot, const std::string& now, const std::string& old) {
        if (now != old)
            onAccessoryChanged(slot);
    };
    managerWatches.addRegistration({
        managers->monitorUpdateOnly(id, onManagerUpdated),
        AccessoryController::instance().activeAccessoryMap()->registerNewValue(onSlotUpdated),
    });
}

void BuildingController::clearManager() {
    // The watches are dropped before the figure, because onAccessoryChanged uses managerCtrl,
    // which release sets to null.
    managerWatches.unregister();
    modifiers->clear();
    WorldObjects::release(managerCtrl);
}

void BuildingController::onUpdateManager(const CharacterItem& manager) {
    // A skill goes straight from running to ready when the game sleeps through its cooldown.
    const ModifierSkill& skill = skillOf(manager);
    // Clearing the whole map is enough, as the only entry this class puts in is the current
    // manager's skill.
    if (manager.skillState == SkillState::activated)
        modifiers->upsert(skill.type(), skill.value);
    else
        modifiers->clear();
}

void BuildingController::onAccessoryChanged(AccessoryType slot) {
    if (slot == managerSlot)
        managerCtrl->setSkin(managerSkin());
}

std::string BuildingController::managerSkin() const {
    // A managerId of "m" and an active skin of "red" give "m_red".
    return managerId + "_" + activeSkin(managerSlot);
}

const std::string& BuildingController::activeSkin(AccessoryType slot) {
    return AccessoryController::instance().getActiveAccessory(slot)->info().skin;
}

}  // namespace Kestin::Orvale
