/*
 * Keeps one record per accessory and the id worn in each slot, loading both from the profile and
 * writing them back. Copies gained through addAccessory turn into levels in addCopies. One watcher
 * per slot notices when the worn accessory changes level, and refreshActiveAccessory then clears
 * the adjusted stats tied to that slot. Wearing another accessory ends in the same clear.
 */
#include "game/characters/accessories/AccessoryController.h"

#include "game/config/tables/AccessoryInfo.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/persistence/save/ProfileData.h"
#include "game/world/rewards/Reward.h"
#include "game/world/stats/AdjustedFloorInfo.h"
#include "game/world/stats/AdjustedLevelInfo.h"
#include "zuengine/observable/containers/KeyedSet.h"
#include "zuengine/observable/views/Grouping.h"
#include "zuengine/observable/views/SortedSeq.h"

#include <tuple>

namespace Kestin::Orvale {

namespace {

// Compared from left to right and sorted descending: obtained before locked, then the higher
// multiplier, then the higher tier. The id only settles ties, which keeps the order fixed.
auto worth(const AccessoryPtr& accessory) {
    return std::tuple(!accessory->isLocked(), accessory->multiplier(), accessory->tier(), accessory->id);
}

// Spends copies on as many levels as they pay for. With 1 held, 6 added and levels costing 2 and
// then 4, the 7 copies become 5 at level 2 and 1 at level 3.
void addCopies(AccessoryItem& accessory, int count) {
    // The sum is made in double so that it cannot overflow int before saturateTo clamps it.
    accessory.amount = saturateTo<int>(static_cast<double>(accessory.amount) + count);
    while (!accessory.isMaxed() && accessory.amount >= accessory.levelUpAmount()) {
        accessory.amount -= accessory.levelUpAmount();
        ++accessory.level;
    }
    // Bites only at the top level, where the loop stops with copies left over.
    accessory.amount = std::min(accessory.amount, accessory.levelUpAmount());
}

}  // namespace

AccessoryController& AccessoryController::instance() {
    static auto& controller = *new AccessoryController;
    return controller;
}

AccessoryController::AccessoryController()
    : accessorySet(RecordSet<std::string, AccessoryItem>::create(&AccessoryItem::id)),
      slots(MutableMap<AccessoryType, std::string>::create()) {
    GameStateMachine::instance().onResetUser([this] { activeRegs.unregister(); }, [this] { reset(); });
}

void AccessoryController::initialize(const ProfileData& profile) {
    reset();
    // Three layers, each over the last: every table row as locked, then a starter per slot that
    // its one copy unlocks, then the saved records. Accessories missing from the save therefore
    // stay locked.
    for (const AccessoryInfo* info : AccessoryInfoManager::instance().allValues())
        accessorySet->add(std::make_shared<AccessoryItem>(info->id, 1, 0));
    for (const AccessoryType type : enumValues<AccessoryType>()) {
        const std::string starter = formatText("{0}_0", type);
        accessorySet->upsert(std::make_shared<AccessoryItem>(starter, 1, 1));
        slots->upsert(type, starter);
    }

    accessorySet->upsertRange(profile.Accessory);
    slots->upsertRange(profile.ActiveAccessory);
    // Watching comes last because watchSlot reads the slot's id, which the profile may just have
    // replaced.
    for (const AccessoryType type : enumValues<AccessoryType>())
        watchSlot(type);
}

void AccessoryController::save(ProfileData& profile) const {
    profile.Accessory = accessorySet->Values().toList();
    // Locked ones carry no progress, and initialize makes them again from the table.
    std::erase_if(profile.Accessory, [](const AccessoryPtr& accessory) { return accessory->isLocked(); });
    profile.ActiveAccessory = {slots->begin(), slots->end()};
}

void AccessoryController::reset() {
    activeRegs.unregister();
    accessorySet->clear();
    slots->clear();
}

MapPtr<std::string, AccessoryPtr> AccessoryController::accessoryMap() const {
    return accessorySet;
}

GroupPtr<AccessoryType, AccessoryPtr> AccessoryController::accessoriesGroup() {
    // Built once and kept: reset empties accessorySet without replacing it, so the view stays
    // attached to the right set.
    if (!bySlot)
        bySlot = accessorySet->values() | groupBy(&AccessoryItem::type) |
                 mapValue([](const SeqPtr<AccessoryPtr>& ofSlot) -> SeqPtr<AccessoryPtr> {
                     return ofSlot | sortBy(worth, false);
                 });
    return bySlot;
}

Validation<bool> AccessoryController::addAccessory(const AccessoryReward& reward) {
    return Validation<bool>::of([&] {
        accessorySet->update(reward.id, [&](AccessoryItem& accessory) { addCopies(accessory, reward.amount); });
        return true;
    });
}

// Slots

MapPtr<AccessoryType, std::string> AccessoryController::activeAccessoryMap() const {
    return slots;
}

AccessoryPtr AccessoryController::getActiveAccessory(AccessoryType type) const {
    return accessorySet->at(slots->at(type));
}

void AccessoryController::setActiveAccessory(AccessoryType type, const std::string& id) {
    slots->upsert(type, id);
    // The slot must hold the new id by now, as watchSlot looks it up there. The refresh after it
    // is needed because a swap changes no level, so the watcher would not ask for one.
    watchSlot(type);
    refreshActiveAccessory(type);
}

void AccessoryController::watchSlot(AccessoryType type) {
    // Without this the accessory worn before would go on triggering refreshes for the slot.
    activeRegs.unregister(type);
    activeRegs.addRegistration(
        type, accessorySet->monitorUpdateOnly(slots->at(type),
                                              [this, type](const AccessoryPtr& now, const AccessoryPtr& before) {
                                                  // The multiplier depends on tier and level, so
                                                  // copies that pay for no level leave the stats
                                                  // valid.
                                                  if (now->level != before->level)
                                                      refreshActiveAccessory(type);
                                              }));
}

void AccessoryController::refreshActiveAccessory(AccessoryType type) {
    switch (type) {
    case AccessoryType::Bank: return AdjustedAgentLevelInfo::clear();
    case AccessoryType::Elevator: return AdjustedElevatorLevelInfo::clear();
    case AccessoryType::Transporter: return AdjustedBankLevelInfo::clear();
    case AccessoryType::MoneyBox: AdjustedAgentLevelInfo::clear(); return AdjustedFloorInfo::clear();
    }
}

}  // namespace Kestin::Orvale
