/*
 * Carries money from the warehouse end of its path to the bank end. move calls an arrive method at
 * each end, which turns the transporter round or asks for a transfer state, and the state hooks
 * then report to the profile and set the next destination. moneyToLoad is the amount chosen at the
 * warehouse for this round; moneyLoaded is what is on board, and changes only when a transfer ends
 * or the transporter is initialised anew.
 */
#include "game/world/transport/TransporterController.h"

#include "game/world/progress/UserProfileController.h"
#include "game/world/screens/VehicleUIPanels.h"
#include "game/world/stats/AdjustedLevelInfo.h"
#include "game/world/tower/WorldObjects.h"
#include "game/world/transport/BankController.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/device/EngineLog.h"
#include "platform/scene/RectTransform.h"
#include "platform/text/Label.h"
#include "zuengine/observable/core/Map.h"

#include <algorithm>
#include <cmath>

namespace Kestin::Orvale {

REGISTER_COMPONENT(TransporterController);

TransporterController::TransporterController() = default;
TransporterController::~TransporterController() = default;

void TransporterController::onCreate() {
    AnimatedSceneStateController::onCreate();
    panel = std::make_unique<TransporterUIPanel>(*this);
    WorldObjects::bindOverlay(*this, *panel);
    allRenderers = WorldObjects::allRenderersOf(*this);
    if (const Transform* money = transform().find("overlay/money"))
        amountText = money->sceneObject().getComponentInChildren<Label>(true);
    // A missing label is only logged. labelSpan then returns nothing, as it does for an empty
    // transporter, and the bank leaves this one out when it groups the labels.
    if (!amountText)
        EngineLog::logError("The transporter's overlay has no amount to show", sceneObject().path());
}

std::optional<TransporterUIPanel::LabelSpan> TransporterController::labelSpan() const {
    if (!amountText || moneyLoaded.getValue().isZero())
        return std::nullopt;
    const auto& text = dynamic_cast<const Component&>(*amountText).rectTransform();
    // Centre and width are both brought into world units, so that spans of different transporters
    // can be compared. A centre at 10, a preferred width of 4 and a scale of -0.5 give a half
    // width of 1 and a span from 9 to 11; without abs the ends would be swapped.
    const float centre = text.transformPoint(Vector3(text.rect().center(), 0)).x;
    const float halfWidth = amountText->preferredWidth() * 0.5f * std::abs(text.worldScale().x);
    return TransporterUIPanel::LabelSpan{centre - halfWidth, centre + halfWidth};
}

void TransporterController::showAmount(const std::optional<BigInteger>& amount) {
    panel->showAmount(amount);
}

void TransporterController::start() {
    watches.addRegistration({
        stateMachine().onBeforeStateChangeFromTo().register_(
            [this](const TransporterStateID* before, const TransporterStateID&) {
                // The first state entered has no state before it, so there is nothing to leave.
                if (before)
                    OnStateExit(*before);
            }),
        stateMachine().onAfterStateChangeFromTo().register_(
            [this](const TransporterStateID*, const TransporterStateID& after) { OnStateEnter(after); }),
    });
    AnimatedSceneStateController::start();
}

void TransporterController::initialize(const BankController& ctrl, Vector3 bankEnd, Vector3 warehouseEnd, int index,
                                       int total) {
    auto& profile = UserProfileController::instance();
    modifierMap = ctrl.modifierMap();
    mapVar_.setValue(ctrl.mapID());
    // The object is pooled, so a load from its last use must not be carried into this one.
    moneyLoaded.setValue(0);

    bankPos = bankEnd;
    warehousePos = warehouseEnd;
    // Index 1 of 4 starts a quarter of the way from the bank, which spreads the transporters along
    // the path. Without the casts, integer division would put them all at the bank.
    transform().setPosition(bankPos +
                            (warehousePos - bankPos) * (static_cast<float>(index) / static_cast<float>(total)));
    // Each transporter gets a hundred of its own, so that where two overlap, one is drawn in front
    // as a whole.
    WorldObjects::setSortingOrder(allRenderers, index);

    level = profile.getBankRecord(mapID())->level;
    // The first stats are set here, as the watches below deal with later changes.
    updateStats();
    const auto onBankUpdated = [this](const BankRecordPtr& bank, const BankRecordPtr&) {
        level = bank->level;
        updateStats();
    };
    watches.addRegistration({
        modifierMap->onAnyChange([this] { updateStats(); }),
        profile.bankRecordMap()->monitorUpdateOnly(mapID(), onBankUpdated),
        AdjustedBankLevelInfo::onRecalculateInfo().register_([this] { updateStats(); }),
    });
}

void TransporterController::clear() {
    AnimatedSceneStateController::clear();
    leaveWorld();
}

void TransporterController::updateStats() {
    const auto stats = AdjustedBankLevelInfo::get(mapID(), level);
    setStats(stats->walkingSpeed(), stats->loadPerTransporter, stats->loadingSpeed);
}

void TransporterController::setDestToWarehouse() {
    boundForWarehouse = true;
    nextDestPos = warehousePos;
    // The facing goes with the destination and is not worked out from positions: the model looks
    // left on the way to the warehouse, so the warehouse has to lie to the left of the bank.
    setTransporterXDirection(true);
}

void TransporterController::setDestToBank() {
    boundForWarehouse = false;
    nextDestPos = bankPos;
    setTransporterXDirection(false);
}

void TransporterController::setTransporterXDirection(bool faceLeft) {
    Transform& model = dynamic_cast<Component&>(*skeleton).transform();
    Vector3 scale = model.localScale();
    // copysign sets the sign whatever it was before: facing left, both 0.8 and -0.8 become -0.8,
    // so repeated calls do not flip the model back.
    scale.x = std::copysign(scale.x, faceLeft ? -1.f : 1.f);
    model.setLocalScale(scale);
}

void TransporterController::move(float deltaTime) {
    // The speed is in world units a second here, whereas the elevator's is in floors.
    if (!travel(transform(), movingSpeed * deltaTime))
        return;
    if (boundForWarehouse)
        arriveAtWarehouse();
    else
        arriveAtBank();
}

void TransporterController::arriveAtWarehouse() {
    if (!moneyLoaded.getValue().isZero())
        EngineLog::logError("Transorter Not Empty for Loading", sceneObject().path());
    const ElevatorRecordPtr warehouse = UserProfileController::instance().getElevatorRecord(mapID());
    // Money on hold is not available: with 100 stored, 30 held and a maximum load of 50, it takes
    // 50; with 60 held, it takes 40.
    moneyToLoad = std::min(warehouse->warehouseCurrentMoney - warehouse->warehouseMoneyHold, maxLoad);
    if (moneyToLoad.sign() > 0)
        stateMachine().tryGoToState(TransporterStateID::LoadMoney, transferTime());
    else
        setDestToBank();
}

void TransporterController::arriveAtBank() {
    // Zero means the warehouse had nothing to give, so it turns round without a transfer. An
    // offload leaves moneyToLoad as it was, but the next visit to the warehouse sets it anew
    // before the bank is reached again.
    if (moneyToLoad.isZero()) {
        setDestToWarehouse();
    } else if (moneyToLoad.sign() < 0) {
        EngineLog::logError("Transporter Offloading Negative Money - Resetting to 0", sceneObject().path());
        // The destination stays the bank, so the next arrival finds zero and turns the transporter
        // round.
        moneyToLoad = 0;
    } else {
        stateMachine().tryGoToState(TransporterStateID::OffloadMoney, transferTime());
    }
}

void TransporterController::OnStateEnter(const TransporterStateID& after) {
    if (after == TransporterStateID::LoadMoney)
        onLoadMoneyStart();
    else if (after == TransporterStateID::OffloadMoney)
        onOffloadMoneyStart();
}

// Runs before the change of state, so the destination is already set when the next state begins.
void TransporterController::OnStateExit(const TransporterStateID& before) {
    if (before == TransporterStateID::Idle)
        setDestToWarehouse();
    else if (before == TransporterStateID::LoadMoney)
        onLoadMoneyEnd();
    else if (before == TransporterStateID::OffloadMoney)
        onOffloadMoneyEnd();
}

void TransporterController::onLoadMoneyStart() {
    // The profile is given moneyToLoad at the start and again at the end of loading, so it must
    // not change in between.
    UserProfileController::instance().transporterStartLoadMoney(mapID(), moneyToLoad);
    setLoadingProgress(0);
}

void TransporterController::onLoadMoneyEnd() {
    UserProfileController::instance().transporterEndLoadMoney(mapID(), moneyToLoad);
    // The load rises only now, so during loading the transporter still counts as empty and has no
    // label span.
    moneyLoaded.setValue(moneyLoaded.getValue() + moneyToLoad);
    setLoadingProgress(noTransfer);
    setDestToBank();
}

void TransporterController::onOffloadMoneyStart() {
    setLoadingProgress(0);
}

void TransporterController::onOffloadMoneyEnd() {
    // Subtracted rather than set to zero, so that a mismatch shows: 50 - 50 leaves nothing, while
    // a result below zero is logged.
    moneyLoaded.setValue(moneyLoaded.getValue() - moneyToLoad);
    if (moneyLoaded.getValue().sign() < 0)
        EngineLog::logError("Transporter Over Offloading", sceneObject().path());
    UserProfileController::instance().transportedOffLoadedMoney(mapID(), moneyToLoad);
    setLoadingProgress(noTransfer);
    setDestToWarehouse();
}

}  // namespace Kestin::Orvale
