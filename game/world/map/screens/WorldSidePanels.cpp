/*
 * Fills the two drawers of the world map and keeps them in step with the player's progress. Both
 * share one base, which runs the opening and closing and locks input while a drawer closes. The
 * panels turn live maps from the controllers into rows, and a row reads its figures once, when it
 * is made. What must change afterwards is followed through registrations held as members: the
 * current world, the savings, the ad limit and whether a price can be paid. Values followed this
 * way are also set once by hand, so that they are right before the first change.
 */
#include "game/world/map/screens/WorldSidePanels.h"

#include "game/config/tables/WorldInfo.h"
#include "game/flow/popups/ConfirmationPopupUIPanel.h"
#include "game/flow/popups/GridRewardPopupUIPanel.h"
#include "game/flow/popups/RequestAdPopupUIPanel.h"
#include "game/progression/daily/DailyLimitController.h"
#include "game/progression/prestige/PrestigeController.h"
#include "game/progression/prestige/screens/PrestigePopupUIPanel.h"
#include "game/world/costs/Cost.h"
#include "game/world/costs/CostHandler.h"
#include "game/world/progress/UserProfileController.h"
#include "game/world/rewards/RewardDispatcher.h"
#include "zuengine/foundation/containers/LocalizationKey.h"
#include "zuengine/foundation/numbers/NumberText.h"
#include "zuengine/observable/core/Map.h"
#include "zuengine/observable/views/Filter.h"
#include "zuengine/observable/views/MappedSeq.h"
#include "zustage/ui/lists/UISequence.h"

namespace Kestin::Orvale {

namespace {

constexpr float collectMultiplier = 2.0f;
// The toggle's state, the question before the ad and the use that is booked all go by this one
// limit, so the button cannot offer one limit and spend another.
constexpr DailyLimitType boostLimit = DailyLimitType::AdBoost_watchAd;

}  // namespace

// Drawers

SidePanelElement::SidePanelElement() {
    tween.setTweenFinishCallback([this](const std::string& tweenId) {
        // The callback hears the end of the opening tween as well, and that one must leave the
        // content enabled.
        if (tweenId != "hide_panel")
            return;
        canvasGroup.setInteractable(true);
        setInteractable(true);
        content.setEnabled(false);
    });
}

void SidePanelElement::setIsSelected(bool selectedNow) {
    // Setting the same value again must not start the tween a second time.
    if (selectedNow == selected)
        return;
    // This flips before the tween runs, so `isSelected` tells where the drawer is heading, not
    // whether the slide has finished.
    selected = selectedNow;
    if (selected) {
        // The tween element sits inside the content, so the content is enabled before the tween
        // starts.
        content.setEnabled(true);
        canvasGroup.setInteractable(true);
        setInteractable(true);
        tween.startTween("show_panel");
    } else {
        // The tab waits for the drawer to close, so that a second tap cannot catch it half way.
        canvasGroup.setInteractable(false);
        setInteractable(false);
        tween.startTween("hide_panel");
    }
}

// Sets the closed state directly, without a hide tween. Both interactable flags are restored
// because a closing cut short would have left them off, and only its finish callback turns them on
// again.
void SidePanelElement::reset() {
    setInteractable(true);
    canvasGroup.setInteractable(true);
    content.setEnabled(false);
    selected = false;
    tween.resetTween("show_panel");
}

// Collecting

WorldCollectItemElement::WorldCollectItemElement(const WorldRecordPtr& record, const IVariable<std::string>& mapVar) {
    setCurrentState(record->currencyType());
    setProperty("name", record->info().displayName);
    setProperty("spriteName", formatText("icon_world_{0}", record->mapID));
    // The sum is read here and not followed, so a changed sum needs a new row. Only the highlight
    // below follows a live value.
    state.setProperty("value", BigIntegerExtension::toDisplayString(record->savedIdleCash));
    saved.setCurrentState(record->currencyType());
    saved.setProperty("value", BigIntegerExtension::toDisplayString(record->savedIdleCash));
    // A word rather than a bare 0 for a world that has saved nothing yet.
    saved.setEnabled(record->savedIdleCash > 0);
    nothingSaved.setEnabled(record->savedIdleCash <= 0);
    // The id is copied into the callback, which therefore does not depend on the record staying
    // alive.
    const auto follow = [this, mapID = record->mapID](const std::string& current) {
        state.setCurrentState(current == mapID ? ActiveInactiveState::active : ActiveInactiveState::inactive);
    };
    follow(mapVar.getValue());
    mapReg = mapVar.explicitHandle(follow);
}

WorldCollectPanelElement::WorldCollectPanelElement()
    : worlds(content.attach<UISequence<WorldCollectItemElement>>("worlds")),
      collectButton(content.attach<ButtonElement>("worldCollectButton", [this] { onClickCollectButton(); })),
      watchAdButton(content.attach<SelectToggleButtonElement>("worldWatchAdButton", ToggleInteracterableMode::Enable)),
      alone(content.attach<UIElement>("alone")) {
    watchAdButton.setLeftClick([this] { onClickBoostButton(); });
    offerCollect();
    // Any change of a world record can matter here: a new sum, or a world that has just been
    // unlocked.
    savingsReg = UserProfileController::instance().worldRecordMap()->onAnyChange([this] { offerCollect(); });
    mapReg = mapVar.explicitHandle([this](const std::string&) { offerCollect(); });

    // Locked worlds get no row. All rows follow the panel's own `mapVar`, so one `onWorldChange`
    // moves the highlight.
    worlds.setSequence(UserProfileController::instance().worldRecordMap()->values() |
                       filterBy([](const WorldRecordPtr& record) { return record->unlocked; }) |
                       ZuEngine::map([this](const WorldRecordPtr& record) {
                           return std::make_shared<WorldCollectItemElement>(record, mapVar);
                       }));

    const CostPtr boost = std::make_shared<DailyLimitCost>(boostLimit);
    watchAdButton.setIsSelected(CostHandler::hasEnough(boost));
    adLimitReg = CostHandler::registerCostEnoughChange(
        boost, [this](const CostPtr&, bool enough) { watchAdButton.setIsSelected(enough); });
}

// Judges only unlocked worlds other than the current one. If the current world holds 500 and
// another unlocked one holds 0, the button is off and `alone` stays hidden. If that other world is
// locked, even with 50 saved, the button is off and `alone` shows.
void WorldCollectPanelElement::offerCollect() {
    const std::string& current = mapVar.getValue();
    bool anySaved = false;
    bool anyOther = false;
    for (const WorldRecordPtr& world : UserProfileController::instance().worldRecordMap()->Values()) {
        const bool other = world->unlocked && world->mapID != current;
        anyOther = anyOther || other;
        anySaved = anySaved || (other && world->savedIdleCash > 0);
    }
    collectButton.setInteractable(anySaved);
    // The other worlds' rows say "Nothing saved yet" themselves; with none, the drawer says why.
    alone.setEnabled(!anyOther);
}

void WorldCollectPanelElement::onClickCollectButton() {
    // Nothing paid means no popup. The callbacks here capture nothing of the panel, so they do not
    // need it to exist once the ad is over.
    const auto tell = [](const std::vector<RewardPtr>& paid) {
        if (!paid.empty())
            GridRewardPopupUIPanel::instance().inquire(RewardDispatcher::sumAlike(paid));
    };
    UserProfileController::instance()
        .collectAllWorldIdleCashWithAd(mapVar.getValue(), collectMultiplier, tell)
        .onFailure(
            [](const std::exception_ptr& failure) { ConfirmationPopupUIPanel::instance().showException(failure); });
}

void WorldCollectPanelElement::onClickBoostButton() {
    RequestAdPopupUIPanel::instance().inquire(boostLimit).flatmapCheck(true, [] {
        return DailyLimitController::instance().watchAdAndUseDailyLimit(boostLimit);
    });
}

// Prestige

WorldPrestigeItemElement::WorldPrestigeItemElement(int awaken) {
    setCurrentState(awaken);
    showPrestigeSteps(*this, awaken);
    const PrestigeController& prestige = PrestigeController::instance();
    const bool maxed = prestige.isPrestigeMax(awaken);
    auto& button = attach<StateButtonElement<ActiveInactiveState>>(
        "prestigeButton", [awaken] { PrestigePopupUIPanel::instance().inquire(awaken); });
    button.setCurrentState(ActiveInactiveState::inactive);
    button.setInteractable(!maxed);
    // A level with no next step is labelled like a maxed one. Returning here leaves `costReg`
    // empty, as there is no price to follow.
    if (maxed || !prestige.tryGetNext(awaken)) {
        setProperty("cost", LocalizationKey("Label_MAXED"));
        return;
    }
    // Grey while it cannot be paid, yet it still opens the popup, which says what is short and offers the shop.
    const auto show = [this, &button](const CostPtr& cost, bool enough) {
        showPrestigeCost(*this, cost, enough);
        button.setCurrentState(enough ? ActiveInactiveState::active : ActiveInactiveState::inactive);
    };
    // The price is fixed for the life of the row; only whether it can be paid is followed.
    const CostPtr cost = prestige.getNextCost(awaken);
    show(cost, CostHandler::hasEnough(cost));
    costReg = CostHandler::registerCostEnoughChange(cost, show);
}

WorldPrestigePanelElement::WorldPrestigePanelElement()
    : levels(content.attach<UISequence<WorldPrestigeItemElement>>("levels")) {
    // Only the key of the pair is used. The row asks the prestige controller for the rest itself.
    levels.setSequence(PrestigeController::instance().prestigeMap()->pairs() |
                       ZuEngine::map([](const ImmutablePair<int, int>& pair) {
                           return std::make_shared<WorldPrestigeItemElement>(pair.a());
                       }));
}

}  // namespace Kestin::Orvale
