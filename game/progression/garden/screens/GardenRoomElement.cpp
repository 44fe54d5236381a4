/*
 * Draws one garden room from a record that stays fixed for the element's lifetime. The constructor
 * sets up either the running construction or the offer to upgrade, and a cost registration then
 * keeps the matching button in step with what the player can afford. Clicks go to GardenController
 * and only failures are shown here: a success changes the record, for which a new element is made.
 * Texts are filled separately by localize, which runs again at each change of language.
 */
#include "game/progression/garden/screens/GardenRoomElement.h"

#include "game/flow/popups/ConfirmSpendingPopupUIPanel.h"
#include "game/flow/popups/ConfirmationPopupUIPanel.h"
#include "game/flow/widgets/UISkeletonModelElement.h"
#include "game/persistence/ads/AdService.h"
#include "game/progression/garden/GardenController.h"
#include "game/world/costs/Cost.h"
#include "game/world/costs/CostHandler.h"
#include "zuengine/foundation/containers/LocalizationKey.h"
#include "zustage/concurrent/time/SynchronizedTime.h"
#include "zustage/services/language/LanguageManager.h"
#include "zustage/ui/lists/UISequence.h"

#include <algorithm>
#include <cmath>

namespace Kestin::Orvale {

namespace {

void showFailure(const std::exception_ptr& failure) {
    ConfirmationPopupUIPanel::instance().showException(failure);
}

/// A buff as the player reads it: 1.25 and a cooldown factor of 0.75 are both 25%.
std::string buffText(float buff) {
    return formatText("{0}%", std::lround(std::fabs(buff - 1) * 100));
}

}  // namespace

GardenRoomElement::GardenRoomElement(GardenType type, GardenRecordPtr room,
                                     SeqPtr<std::shared_ptr<UISkeletonModelElement>> roomModels)
    : type_(type), record(std::move(room)), models(attach<UISequence<UISkeletonModelElement>>()) {
    // `room` was moved into `record` and is empty by now, so only `record` may be read from here
    // on. Everything below needs it.
    if (!record)
        throw ArgumentNullException();
    setLeftClick([this] { onTapped(); });
    upgradeButton.setLeftClick([this] { onUpgradeButtonClicked(); });
    skipButton.setLeftClick([this] { onSkipButtonClicked(); });
    watchButton.setLeftClick([this] { onWatchButtonClicked(); });

    levels.setCurrentState(record->currentLevel());
    if (record->isActive())
        setUpConstruction();
    else
        setUpUpgrade();
    models.setSequence(std::move(roomModels));

    watchButton.setInactive();
    // The button stays inactive unless a construction is running, as an ad would have nothing to
    // shorten.
    if (record->isActive())
        watchButton.setLoading(AdService::instance().getRewardedAdLoadingProgress());

    localize();
    languageReg = LanguageManager::instance().registerOnLanguageChange([this](const ZuLanguage&) { localize(); });
}

// Defined here because UISkeletonModelElement, which the list of models holds, is only declared in
// the header.
GardenRoomElement::~GardenRoomElement() = default;

void GardenRoomElement::onTapped() {
    // A room in the upgrading state matches neither branch, so a tap leaves its construction on
    // view.
    if (currentState() == RoomState::normal)
        setCurrentState(RoomState::display);
    else if (currentState() == RoomState::display)
        setCurrentState(RoomState::normal);
}

bool GardenRoomElement::closeOffer() {
    if (currentState() != RoomState::normal)
        return false;
    setCurrentState(RoomState::display);
    return true;
}

void GardenRoomElement::setUpConstruction() {
    setCurrentState(RoomState::upgrading);
    // While the room is active, nextLevelInfo is the level being built, not the one after it.
    const GardenLevelInfo& building = record->nextLevelInfo();
    // The bar is the time still to build out of the level's whole building time: it runs down as the builders work.
    const auto total = static_cast<float>(building.getBuildingTime());
    // The callback is set before the timer starts, so that the first values reach the bar too. Of
    // 14400 seconds in all, 3600 remaining fill a quarter. The total is the table's and ignores
    // skipped time: taking off 7200 right at the start drops the bar to a half. A building time of
    // zero gives an empty bar instead of a division by zero.
    timer.setTimeChangeCallback([this, total](float remaining) {
        timerFill.setFill(total > 0 ? std::clamp(remaining / total, 0.f, 1.f) : 0.f);
    });
    timer.start(SynchronizedTime::timeUntil(record->expiryTime()).totalSeconds());

    const CostPtr& skipCost = building.getskipCost();
    skipButton.setProperty("cost", CostHandler::priceText(skipCost));
    const auto showEnough = [this](bool enough) {
        skipButton.setCurrentState(enough ? ActiveInactiveState::active : ActiveInactiveState::inactive);
        skipButton.setInteractable(enough);
    };
    // The registration reports changes only, so the state at this moment has to be set by hand.
    showEnough(CostHandler::hasEnough(skipCost));
    // costReg is shared with setUpUpgrade, which is enough because the constructor calls just one
    // of the two.
    costReg = CostHandler::registerCostEnoughChange(skipCost,
                                                    [showEnough](const CostPtr&, bool enough) { showEnough(enough); });
}

void GardenRoomElement::setUpUpgrade() {
    setCurrentState(RoomState::display);
    timer.reset();
    const auto showEnough = [this](bool enough) {
        upgradeButton.setCurrentState(enough ? ActiveInactiveState::active : ActiveInactiveState::inactive);
        upgradeButton.setInteractable(enough);
    };
    // At the top level nextLevelInfo would throw, so the button is switched off and the method
    // ends before asking for a cost.
    if (record->level >= record->info().maxLevel()) {
        showEnough(false);
        return;
    }
    const CostPtr& buildCost = record->nextLevelInfo().getBuildCost();
    showEnough(CostHandler::hasEnough(buildCost));
    costReg = CostHandler::registerCostEnoughChange(buildCost,
                                                    [showEnough](const CostPtr&, bool enough) { showEnough(enough); });
}

void GardenRoomElement::localize() {
    const GardenInfo& info = record->info();
    bonus.setEnabled(record->isUnlocked());
    if (record->isUnlocked()) {
        // The level counts from 1 and the list from 0, so a room resting at level 2 finds the
        // price of level 3 at index 2. At the top level there is no such entry, and a text stands
        // in for the price.
        upgradeButton.setProperty("cost",
                                  record->level < info.maxLevel()
                                      ? CostHandler::priceText(elementAt(info.list, record->level).getBuildCost())
                                      : LocalizationKey("GardenUI_MaxLevel").toString());
        upgradeButton.setProperty("upgrade", LocalizationKey("GardenUI_LevelUp").toString());
        // The factor comes from the controller, which reckons the level by the clock at this
        // moment.
        const std::string buff = buffText(GardenController::instance().getGardenBuff(type_));
        setProperty("multiplier", buff);
        bonus.setProperty("multiplier", buff);
    } else {
        upgradeButton.setProperty("upgrade", LocalizationKey("GardenUI_Unlock").toString());
        upgradeButton.setProperty("cost", CostHandler::priceText(elementAt(info.list, 0).getBuildCost()));
        // The offer to build tells what the first level will give.
        setProperty("multiplier", buffText(elementAt(info.list, 0).effectValue));
    }
}

void GardenRoomElement::onUpgradeButtonClicked() {
    // Affordability and level are checked again by the controller, so a click on an outdated
    // button ends in a message, not in a wrong purchase.
    const Validation<bool> started = GardenController::instance().startUpgrade(type_);
    if (started.hasException())
        showFailure(started.exception());
}

void GardenRoomElement::onSkipButtonClicked() {
    ConfirmSpendingPopupUIPanel::instance()
        .inquire(record->nextLevelInfo().getskipCost())
        .onComplete([room = type_](const Validation<bool>& confirmed) {
            if (confirmed.hasException())
                return showFailure(confirmed.exception());
            // A refusal is an ordinary answer and ends quietly, unlike a failure.
            if (!confirmed.value())
                return;
            // The construction may have ended while the player was deciding; the controller then
            // fails before charging anything, and that failure is shown.
            const Validation<bool> skipped =
                GardenController::instance().skipUpgradeTimeWithCurrency(room, payReduceTime);
            if (skipped.hasException())
                showFailure(skipped.exception());
        });
}

void GardenRoomElement::onWatchButtonClicked() {
    // An ad closed early gives false, which is no failure, so no message appears. The handler does
    // not use the element, which may be gone by then.
    GardenController::instance().skipUpgradeTimeWithAd(type_, watchAdReduceTime).onFailure(showFailure);
}

}  // namespace Kestin::Orvale
