/*
 * Shows the TV burst popup: the offer with its daily uses while no burst runs, and a fight scene
 * with a countdown and the gain while one does. A change of the burst's end reaches setup, which
 * switches the content through setPanel; setupData fills the offer and setAnimationComponent the
 * scene. During a burst a listener on the gain map keeps the amount current. The watch button only
 * asks MiscDataController for a burst, and the popup changes when the new end time arrives.
 */
#include "game/progression/tv/screens/TVBurstPopUIPanel.h"

#include "game/characters/inventory/InventoryController.h"
#include "game/characters/items/CharacterItem.h"
#include "game/config/tables/CharacterInfo.h"
#include "game/config/tables/WorldInfo.h"
#include "game/flow/popups/ConfirmationPopupUIPanel.h"
#include "game/flow/states/Registry.h"
#include "game/flow/widgets/DailyUses.h"
#include "game/flow/widgets/UISkeletonModelElement.h"
#include "game/progression/tv/MiscDataController.h"
#include "game/world/progress/UserProfileController.h"
#include "game/world/progress/WorldRecords.h"
#include "zuengine/foundation/numbers/NumberText.h"
#include "zuengine/observable/core/Map.h"
#include "zustage/concurrent/time/SynchronizedTime.h"
#include "zustage/services/language/LocalizedException.h"

namespace Kestin::Orvale {

REGISTER_PANEL(TVBurstPopUIPanel, "UI/Popup/tv_burst_popup_panel");

TVBurstPopUIPanel& TVBurstPopUIPanel::instance() {
    static auto& panel = *new TVBurstPopUIPanel;
    return panel;
}

TVBurstPopUIPanel::TVBurstPopUIPanel()
    : character(content.attach<UISkeletonModelElement>("character")),
      enemy(content.attach<UISkeletonModelElement>("enemy")) {
    dropCloseButton();
    content.setCurrentState(ActiveInactiveState::inactive);
    // The popup's own countdown brings back the offer when it runs out, without waiting for the
    // controller to announce the end.
    timer.setTimeUpCallback([this] { setPanel(false); });
    burstReg = MiscDataController::instance().tvBurst().explicitHandle([this](const DateTime& end) { setup(end); });
    worldReg = UserProfileController::instance().mapIDVar().explicitHandle([this](const std::string& worldId) {
        if (const WorldInfo* world = WorldInfoManager::instance().tryGetValue(worldId))
            currency.setCurrentState(world->currency);
    });
    // Covers the world that is current at construction, while the handler above follows later
    // changes. setup and showGain read the currency from this state, and an unknown world leaves
    // it as it is.
    if (const WorldInfo* world = WorldInfoManager::instance().tryGetValue(UserProfileController::instance().mapID()))
        currency.setCurrentState(world->currency);
}

void TVBurstPopUIPanel::onPanelShown(const StateParamPtr& param, int prevState) {
    AnimatedPopupUIPanelElement::onPanelShown(param, prevState);
    setup(MiscDataController::instance().tvBurst().getValue());
    // Needed on its own, because with a burst running setup takes the active path, which does not
    // write the daily uses.
    setupData();
}

void TVBurstPopUIPanel::setup(DateTime endTime) {
    if (endTime == DateTime::minValue()) {
        // The gain listener is dropped before the offer returns, so that later changes of the gain
        // map no longer touch the amount.
        gainReg = {};
        setPanel(false);
        timer.reset();
        return;
    }
    setPanel(true);
    timer.start(SynchronizedTime::timeUntil(endTime).totalSeconds());
    showGain();
    // Watches just the currency that is current at this moment. showGain runs first because a
    // burst that started over already has gains to show before its next payment.
    gainReg = MiscDataController::instance().tvBurstGainMap()->monitor(currency.currentState(), [this] { showGain(); });
}

void TVBurstPopUIPanel::showGain() {
    const auto gained = MiscDataController::instance().tvBurstGainMap()->TryGetValue(currency.currentState());
    content.setProperty("amount", gained ? BigIntegerExtension::toDisplayString(*gained) : std::string("0"));
}

void TVBurstPopUIPanel::setPanel(bool activate) {
    content.setCurrentState(activate ? ActiveInactiveState::active : ActiveInactiveState::inactive);
    if (activate)
        setAnimationComponent();
    else
        setupData();
}

void TVBurstPopUIPanel::setupData() {
    const DailyUses uses(DailyLimitType::TV100xBoost_watchAd);
    // Written in both cases: the day's last film would otherwise leave the count one short of the limit. The bar
    // fills as the count does, so that "3/3" is a full bar.
    usedText.setText(uses.toString());
    fill.setFill(uses.usedShare());
    if (uses.remaining < 1) {
        cooldownTimer.setEnabled(true);
        // The extra second carries the countdown just past the end of the local day: with an hour
        // left it runs for 3601 seconds.
        cooldownTimer.start(SynchronizedTime::timeUntil(SynchronizedTime::localEndOfDay()).totalSeconds() + 1);
        watchButton.setEnabled(false);
        return;
    }
    cooldownTimer.reset();
    cooldownTimer.setEnabled(false);
    watchButton.setEnabled(true);
}

void TVBurstPopUIPanel::setAnimationComponent() {
    auto& profile = UserProfileController::instance();
    const std::string worldId = profile.mapID();
    FloorRecordPtr picked;
    // Looks for the first floor of the current world that has a character assigned. Failing that,
    // the loop below takes the first floor record of any world, which may have no character at
    // all.
    for (const FloorRecordPtr& record : profile.floorRecordMap()->Values()) {
        if (record->mapID == worldId && record->characterID != 0) {
            picked = record;
            break;
        }
    }
    if (!picked) {
        for (const FloorRecordPtr& record : profile.floorRecordMap()->Values()) {
            picked = record;
            break;
        }
    }

    const auto agents = InventoryController::instance().agentMap();
    AgentPtr agent;
    if (picked && picked->characterID != 0)
        agent = agents->getOrDefault(picked->characterID);
    // Reached when the floor has no character or the inventory does not hold it. The first agent
    // then stands in, and only an empty inventory leaves none, which clears the model and shows an
    // error below.
    if (!agent) {
        for (const AgentPtr& first : agents->Values()) {
            agent = first;
            break;
        }
    }
    if (agent) {
        character.setModel(agent->info().uiModelPath);
        character.playAnimation("attack", true);
    } else {
        character.clearModel();
        ConfirmationPopupUIPanel::instance().showException(
            std::make_exception_ptr(LocalizedException("Exception_NotEnoughQuantity")));
    }

    // Any step can come out null: no floor was picked, the table lacks its world, or that world
    // has no enemy. The enemy element is then left alone. Without an agent the enemy plays "idle",
    // as it has nobody to fight.
    const WorldInfo* world = picked ? WorldInfoManager::instance().tryGetValue(picked->mapID) : nullptr;
    if (const EnemyInfo* foe = world ? world->enemyInfo() : nullptr) {
        enemy.setModel(foe->UIPath);
        enemy.playAnimation(agent ? "attack" : "idle", true);
    }
    floor.setCurrentState(worldId);
}

void TVBurstPopUIPanel::onWatchButtonClicked() {
    // Only a failure is handled here. A success shows itself through the burst's end time, which
    // the constructor's listener passes to setup.
    MiscDataController::instance().watchTvBurst().onFailure(
        [](const std::exception_ptr& failure) { ConfirmationPopupUIPanel::instance().showException(failure); });
    setupData();
}

}  // namespace Kestin::Orvale
