/*
 * Keeps as many transporters as the bank's level allows and one manager, and follows the bank's
 * record to adjust both. initialize applies the current record itself and then watches it for
 * updates. Each late update merges the amounts of transporters whose labels share a group, so that
 * one label shows their sum. clear recycles the transporters before the base class drops the
 * record watch and the manager.
 */
#include "game/world/transport/BankController.h"

#include "game/characters/skills/CharacterSkill.h"
#include "game/config/tables/CharacterInfo.h"
#include "game/config/tables/WorldInfo.h"
#include "game/world/progress/UserProfileController.h"
#include "game/world/screens/BuildingUIPanels.h"
#include "game/world/stats/AdjustedLevelInfo.h"
#include "game/world/tower/WorldObjects.h"
#include "game/world/transport/TransporterController.h"
#include "platform/assets/ComponentRegistry.h"
#include "zuengine/observable/core/Map.h"
#include "zustage/services/assets/pools/TemplatePoolManager.h"

namespace Kestin::Orvale {

REGISTER_COMPONENT(BankController);

BankController::BankController() : BuildingController(CharacterType::BankManager, AccessoryType::Bank) {}
BankController::~BankController() = default;

void BankController::onCreate() {
    panel = std::make_unique<BankUIPanel>();
    WorldObjects::bindOverlay(*this, *panel);
    WorldObjects::findPoint(*this, transporterSpawnPoint, "transporterSpawnPoint");
    WorldObjects::findPoint(*this, transporterMoveDest, "transporterMoveDest");
    WorldObjects::findPoint(*this, bankManagerSpawnPoint, "bankManagerSpawnPoint");
}

void BankController::onLateUpdate() {
    // carrying, spans, shownBy and shown run in parallel: an index means the same transporter in
    // all four. Those without a label span are left out, and showAmount is not called for them.
    std::vector<TransporterController*> carrying;
    std::vector<TransporterUIPanel::LabelSpan> spans;
    for (const auto& transporter : transporterCtrlList) {
        if (!transporter)
            continue;
        if (const auto span = transporter->labelSpan()) {
            carrying.push_back(transporter.get());
            spans.push_back(*span);
        }
    }
    const std::vector<std::size_t> shownBy = TransporterUIPanel::labelGroups(spans);
    std::vector<std::optional<BigInteger>> shown(carrying.size());
    // Loads of 5, 7 and 3 with shownBy {0, 0, 2} give shown {12, empty, 3}: the first transporter
    // shows the sum of two, and the second is handed an empty amount.
    for (std::size_t index = 0; index < carrying.size(); ++index) {
        std::optional<BigInteger>& sum = shown[shownBy[index]];
        const BigInteger& carried = carrying[index]->currentMoneyLoadedVar().getValue();
        sum = sum ? *sum + carried : carried;
    }
    for (std::size_t index = 0; index < carrying.size(); ++index)
        carrying[index]->showAmount(shown[index]);
}

void BankController::initialize(const std::string& mapID) {
    auto& profile = UserProfileController::instance();
    // The map ID must be set before updateTransporter, because createNewTransporter and the
    // transporters' own initialize read it from here.
    enterWorld(mapID);
    panel->initialize(mapID, modifierMap());

    const BankRecordPtr record = profile.getBankRecord(mapID);
    setupManager(record->characterId, *bankManagerSpawnPoint);
    updateTransporter(*record);
    onRecordUpdatedReg =
        profile.bankRecordMap()->monitorUpdateOnly(mapID, [this](const BankRecordPtr& now, const BankRecordPtr& old) {
            // The manager is replaced only when the ID differs, since setupManager recycles the
            // figure and empties the modifiers even for the same ID.
            if (now->characterId != old->characterId)
                setupManager(now->characterId, *bankManagerSpawnPoint);
            if (now->level != old->level)
                updateTransporter(*now);
        });
}

void BankController::clear() {
    panel->clearListener();
    setTransporterCount(0);
    // The world is being taken down: a transporter that is recycled here comes back to no load.
    UserProfileController::instance().transportersLeftWorld(mapID());
    BuildingController::clear();
}

const ModifierSkill& BankController::skillOf(const CharacterItem& manager) const {
    // Both casts and lookups assume a bank manager: a reference cast throws std::bad_cast for any
    // other type. The constructor's CharacterType decides which managers the base class looks up.
    return *dynamic_cast<const BankManagerItem&>(manager).bankManagerInfo().getSkill();
}

void BankController::onAccessoryChanged(AccessoryType slot) {
    BuildingController::onAccessoryChanged(slot);
    if (slot == AccessoryType::Transporter)
        for (const auto& transporter : transporterCtrlList)
            transporter->setSkin(activeSkin(slot));
}

void BankController::updateTransporter(const BankRecord& record) {
    setTransporterCount(AdjustedBankLevelInfo::get(record.mapID, record.level)->transporter());
}

void BankController::setTransporterCount(int targetCount) {
    // The present size is the next free index: growing from 2 to 4 creates 2 and 3 and leaves the
    // others alone. Shrinking takes from the back, so the indices stay without gaps.
    for (int idx = static_cast<int>(transporterCtrlList.size()); idx < targetCount; ++idx)
        createNewTransporter(idx, targetCount);
    while (std::ssize(transporterCtrlList) > targetCount) {
        transporterCtrlList.back()->recycle();
        transporterCtrlList.pop_back();
    }
}

void BankController::createNewTransporter(int idx, int total) {
    const std::string& path = WorldInfoManager::instance().at(mapID()).transporterPath;
    const auto transporter = TemplatePoolManager::instance().getTemplateInstance<TransporterController>(path);
    WorldObjects::placeUnder(*transporter, *transporterSpawnPoint);
    transporter->transform().setSiblingIndex(idx);
    // The total passed on is the target count, not the number created so far, as it sets the
    // spacing of the starting positions.
    transporter->initialize(*this, transporterSpawnPoint->position(), transporterMoveDest->position(), idx, total);
    transporter->setSkin(activeSkin(AccessoryType::Transporter));
    transporterCtrlList.push_back(transporter);
    // Activated last, once it has its place, its stats and its skin.
    transporter->sceneObject().setActive(true);
}

}  // namespace Kestin::Orvale
