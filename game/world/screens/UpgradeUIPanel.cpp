/*
 * Runs the level-up screen for one subject at a time, asking an UpgradeForm for its level, prices,
 * figures and payouts. showForm drops the former subject's watches, swaps the form, draws
 * everything and then subscribes to skills, purse, level and the chosen step. A choice of step
 * flows through calculateLevelInc into levelIncVar, which the price, the gains, the reward and the
 * predicted bar all read. A tap only asks the form to level up; the tokens and the redraw follow
 * from the record's watch, in onLevelRise. The count must therefore be worked out before anything
 * that shows it.
 */
#include "game/world/screens/UpgradeUIPanel.h"

#include "game/characters/inventory/InventoryController.h"
#include "game/config/CurrencyHelper.h"
#include "game/flow/effects/GainEffects.h"
#include "game/flow/events/EventManager.h"
#include "game/flow/events/TutorialEvents.h"
#include "game/flow/popups/ConfirmationPopupUIPanel.h"
#include "game/flow/states/Registry.h"
#include "game/flow/states/screens/UpgradeState.h"
#include "game/flow/tutorial/TutorialController.h"
#include "game/persistence/analytics/AnalyticsController.h"
#include "game/persistence/options/OptionsController.h"
#include "game/world/costs/CostHandler.h"
#include "game/world/progress/UserProfileController.h"
#include "game/world/rewards/RewardDispatcher.h"
#include "game/world/screens/UpgradeForms.h"
#include "platform/device/Input.h"
#include "zuengine/foundation/containers/LocalizedText.h"
#include "zuengine/foundation/core/Enums.h"
#include "zuengine/foundation/core/Text.h"
#include "zuengine/foundation/logging/LogUtil.h"
#include "zuengine/foundation/numbers/NumberText.h"
#include "zuengine/observable/core/Map.h"
#include "zustage/concurrent/scheduler/Schedulers.h"
#include "zustage/services/language/LanguageManager.h"

#include <algorithm>

namespace Kestin::Orvale {

namespace {

constexpr std::string_view roundUpOption = "OPTION_ROUNDUP_LEVELING";

// Read afresh at each call, so a change of the option counts from the next refresh.
bool roundsUp() {
    return OptionsController::instance().getPreferenceBool(std::string(roundUpOption));
}

LocalizationKey maxLevelKey() {
    return LocalizationKey("UpgradeUI_Max_Level");
}

// The name under which each tab is attached to the steps bar. The empty result is reached only by
// a value outside the enum.
std::string_view nameOf(UpgradeUIPanel::LevelUpType type) {
    switch (type) {
    case UpgradeUIPanel::LevelUpType::Upgrade1: return "Upgrade1";
    case UpgradeUIPanel::LevelUpType::Upgrade10: return "Upgrade10";
    case UpgradeUIPanel::LevelUpType::Upgrade100: return "Upgrade100";
    case UpgradeUIPanel::LevelUpType::UpgradeMax: return "UpgradeMax";
    }
    return {};
}

}  // namespace

REGISTER_PANEL(UpgradeUIPanel, "UI/Upgrade/upgrade_panel");

// Created at the first call and never deleted, so the panel's destructor does not run when the
// program's statics are torn down.
UpgradeUIPanel& UpgradeUIPanel::instance() {
    static auto& panel = *new UpgradeUIPanel;
    return panel;
}

UpgradeUIPanel::UpgradeUIPanel() {
    cancelButton.setLeftClick([] { UpgradeState::instance().physicalBackButton(); });
    arrowLeft.setLeftClick([this] { onClickArrow(-1); });
    arrowRight.setLeftClick([this] { onClickArrow(1); });
    upgradeButton.setLeftClick([this] { onClickUpgrade(); });

    for (const LevelUpType type : levelUpTypes) {
        const int value = static_cast<int>(type);
        auto toggle = std::make_shared<SelectToggleButtonElement>();
        steps.attachSubMap(toggle, nameOf(type));
        toggle->setProperty("value", value);
        toggle->setLeftClick([this, type] {
            if (!blockCallback)
                selectedLevelUpType.setValue(type);
        });
        // The raw pointer stays valid because buttonDict owns the toggle, and toggleLabelRegs,
        // declared after it, is destroyed first.
        toggleLabelRegs.push_back(updateLevelLabel.register_([toggle = toggle.get(), value](int level) {
            // Rounding up, "x1" could stand on two tabs: such a tab names the level that it ends on instead.
            const bool rounds = (value == 10 || value == 100) && roundsUp();
            // At level 37 the tab of 10 buys 10 - 7 = 3 levels and names 40; the tab of 100 buys
            // 63 and names 100. On level 40 the tab of 10 buys a full 10 and names 50.
            const int levels = rounds ? value - level % value : value;
            toggle->setProperty("value", levels);
            if (value > 0)  // the Max tab shows its own word
                toggle->setProperty("label",
                                    rounds ? Value(LocalizedText("UpgradeUI_StepTo", std::to_string(level + levels)))
                                           : Value("x" + std::to_string(value)));
        }));
        buttonDict.emplace(value, std::move(toggle));
    }
    for (const CharacterType type : {CharacterType::Agent, CharacterType::BankManager, CharacterType::ElevatorManager})
        cacheLevelUpPrefs[type] = LevelUpType::Upgrade1;
    selectedLevelUpType.handle(
        [this](const LevelUpType& type) { levelUpTypeSelector.select(buttonDict.at(static_cast<int>(type))); });

    // Nothing can be bought until showForm has a subject and refreshUpgradeCost has a price.
    setUpgradeButtonInteractable(false);
    const auto showSeconds = [this] {
        climb.setProperty("sec", LocalizationKey("timeFormatter_secondSeparator").localized());
    };
    showSeconds();
    // This watch belongs to the panel and not to a subject, so unregister() leaves it in place.
    onLocalizedReg =
        LanguageManager::instance().registerOnLanguageChange([showSeconds](const auto&...) { showSeconds(); });
    setEnabled(false);
}

UpgradeUIPanel::~UpgradeUIPanel() = default;

// From level 37 a rounded step of 10 gives 3, and from level 40 it gives 10, so the result is
// never 0. Max comes back as its enum value, -1, which is no count: calculateLevelInc handles Max
// on its own.
int UpgradeUIPanel::getGeneralLevelUpIncrement(LevelUpType type, int level, bool roundUp) {
    const int step = static_cast<int>(type);
    if (roundUp && (type == LevelUpType::Upgrade10 || type == LevelUpType::Upgrade100))
        return step - level % step;
    return step;
}

// Showing

void UpgradeUIPanel::onPanelShown(const StateParamPtr& param, int prevState) {
    unregister();
    const bool tutorial = TutorialController::isActive();
    // During the tutorial only the tabs for one level and for Max can be pressed.
    for (const auto& [value, toggle] : buttonDict)
        toggle->setInteractable(!tutorial || value == static_cast<int>(LevelUpType::Upgrade1) ||
                                value == static_cast<int>(LevelUpType::UpgradeMax));

    // While the subject is being set up, a tab's click handler must not write the selection;
    // showForm sets it from the kept choice.
    blockCallback = true;
    const auto& subject = dynamic_cast<const UpgradeState::Param&>(*param);
    switch (subject.type) {
    case CharacterType::Agent: showAgent(subject.floor); break;
    case CharacterType::BankManager: showBank(); break;
    case CharacterType::ElevatorManager: showElevator(); break;
    default: LogUtil::logError("Character Type Not Supported for Upgrade UI: " + toText(subject.type));
    }
    blockCallback = false;

    AnimatedUIPanelElement::onPanelShown(param, prevState);
    if (tutorial)
        AnalyticsController::instance().SendTutorialEvent({TutorialStateID::T7A2_UpgradePanelOpened});
}

void UpgradeUIPanel::showAgent(int floor) {
    showAgent(*UserProfileController::instance().getFloorRecord(UserProfileController::instance().mapID(), floor));
}

void UpgradeUIPanel::showAgent(const FloorRecord& record) {
    std::unique_ptr<UpgradeForm> agent = UpgradeForm::agent(record.mapID, record.row);
    // Returns before showForm, which uses its form at once and so must not be given null.
    if (!agent) {
        LogUtil::logError("Floor " + std::to_string(record.row) + " has no agent to level up.");
        return;
    }
    showForm(std::move(agent));
}

void UpgradeUIPanel::showBank() {
    showForm(UpgradeForm::bank(UserProfileController::instance().mapID()));
}

void UpgradeUIPanel::showElevator() {
    showForm(UpgradeForm::elevator(UserProfileController::instance().mapID()));
}

void UpgradeUIPanel::showForm(std::unique_ptr<UpgradeForm> shown) {
    // The old watches call into the form, so they go before it is replaced.
    unregister();
    form = std::move(shown);
    state.setCurrentState(form->type());
    if (form->type() == CharacterType::Agent)
        EventManager::instance().triggerEvent(TutorialEvents::onUpgradAvailable);
    // Restores the step last used for this type of subject. The watch that reprices on a new
    // choice is registered only at the end, so this does not refresh the price by itself.
    selectedLevelUpType.setValue(cacheLevelUpPrefs.at(form->type()));

    // The price comes first because it sets levelIncVar, from which updateCharacterStatus draws
    // the reward and the predicted bar.
    refreshUpgradeCost();
    updateCharacterStatus();
    form->showIcon(characterIcon);

    // A skill that starts or ends changes the price of the same levels, and with Max also how many
    // can be paid.
    if (const ModifierMapPtr modifier = form->modifier())
        onCostMultiplierUpdatedReg = modifier->onAnyChange([this] { refreshUpgradeCost(); });
    onUpgradedReg = form->watchLevelRise([this](int oldLevel, int newLevel) { onLevelRise(oldLevel, newLevel); });
    // Only Max takes its count from the purse. A fixed step keeps its count and price, and its
    // button follows the purse through onCostEnoughChangeReg.
    onCurrencyUpdatedReg =
        InventoryController::instance().currencyMap()->monitorNewValue(form->currency(), [this](const CurrencyPtr&) {
            if (selectedLevelUpType.getValue() == LevelUpType::UpgradeMax)
                refreshMaxOnceLetGo();
        });
    onChangeLevelUpTypeReg = selectedLevelUpType.explicitHandle([this](const LevelUpType&) { refreshUpgradeCost(); });
}

void UpgradeUIPanel::hidePanel() {
    // The form is still set here, so the choice is filed under the subject that is being left.
    keepLevelUpPrefs();
    unregister();
    AnimatedUIPanelElement::hidePanel();
}

void UpgradeUIPanel::onHideAnimationEnd() {
    // Done at the end of the animation and not in hidePanel, so the chosen tab stays marked while
    // the panel closes.
    levelUpTypeSelector.clear();
}

// Cuts the ties to the present subject, including a Max refresh that still waits for the pointer.
// The form itself stays, and so do the watches that serve the panel as a whole. Calling it twice
// does no harm, as onPanelShown and showForm do in turn.
void UpgradeUIPanel::unregister() {
    maxRefreshTask.dispatch();
    onChangeLevelUpTypeReg = {};
    onCostEnoughChangeReg = {};
    onCurrencyUpdatedReg = {};
    onCostMultiplierUpdatedReg = {};
    onUpgradedReg = {};
    levelIncVar.clear();
}

void UpgradeUIPanel::keepLevelUpPrefs() {
    // There is no form before the first subject is shown.
    if (form)
        cacheLevelUpPrefs[form->type()] = selectedLevelUpType.getValue();
}

void UpgradeUIPanel::onClickArrow(int direction) {
    // Kept before the move, since showing the next subject overwrites the selection with that
    // subject's own choice.
    keepLevelUpPrefs();
    if (direction < 0)
        UpgradeState::instance().goToPrevious();
    else
        UpgradeState::instance().goToNext();
}

// The purchase

CurrencyCost UpgradeUIPanel::calculateLevelInc() {
    // Works out how many levels a tap buys and what they cost. At the cap both stay 0, which turns
    // the button off in refreshUpgradeCost.
    const int level = form->level();
    const int cap = form->cap();
    const LevelUpType type = selectedLevelUpType.getValue();
    int count = 0;
    CurrencyCost cost{form->currency(), BigInteger()};
    if (level < cap && type != LevelUpType::UpgradeMax) {
        // The cap cuts the step short: at level 795 with a cap of 800, a plain step of 10 gives
        // min(805, 800) - 795 = 5.
        count = std::min(level + getGeneralLevelUpIncrement(type, level, roundsUp()), cap) - level;
        cost = form->cost(count);
    } else if (level < cap) {
        // One row a level, up to the first that cannot be paid.
        const BigIntFloat held(InventoryController::instance().getCurrency(form->currency()));
        // Read once, so that every level of the run is priced with the same factor.
        const float modifier = form->costModifier();
        BigIntFloat total;
        BigIntFloat last;
        // The loop runs one level too far unless the cap ends it. With 100 held and prices of 30,
        // 40 and 50, the total goes 30, 70, 120 and stops at a count of 3; the step back below
        // leaves 2 levels for 70.
        while (held >= total && level + count < cap) {
            ++count;
            last = form->levelCost(level + count, modifier);
            total += last;
        }
        if (total > held) {
            --count;
            total -= last;
        }
        cost.amount = BigInteger(total);
        // Not even one level: the button names the next level and its price, greyed until the purse can pay it.
        if (count == 0) {
            count = 1;
            cost = form->cost(1);
        }
    }
    // Setting the count also moves the predicted bar, through the handler that
    // refreshPayoutLevelInfo registers.
    levelIncVar.setValue(count);
    return cost;
}

void UpgradeUIPanel::refreshUpgradeCost() {
    // Must come first: it sets the levelIncVar that the next line prints.
    const CurrencyCost cost = calculateLevelInc();
    upgradeButton.setProperty("levelInc", std::to_string(levelIncVar.getValue()));
    upgradeButton.setProperty("cost", cost.toString());
    // The watch on the former price goes before the button is set, so that it cannot switch the
    // button for a price no longer shown.
    onCostEnoughChangeReg = {};
    if (cost.isEmpty()) {
        setUpgradeButtonInteractable(false);
    } else {
        const auto price = std::make_shared<CurrencyCost>(cost);
        setUpgradeButtonInteractable(CostHandler::hasEnough(price));
        onCostEnoughChangeReg = CostHandler::registerCostEnoughChange(
            price, [this](const CostPtr&, bool enough) { setUpgradeButtonInteractable(enough); });
    }
    updateNextLvStatus();
}

// Coins come in while a finger is on the button: the press buys the count that the button showed when it began, and
// the count catches up with the purse once the pointer is let go.
void UpgradeUIPanel::refreshMaxOnceLetGo() {
    // Cancels the task already waiting, so a run of purse updates leaves at most one.
    maxRefreshTask.dispatch();
    if (!Input::pointerHeld()) {
        refreshUpgradeCost();
        return;
    }
    // Looks again each frame until the pointer is up. The choice is checked anew because the
    // player may have left Max in the meantime.
    maxRefreshTask = NextFrame::execute(whileAlive([this] {
        if (form && selectedLevelUpType.getValue() == LevelUpType::UpgradeMax)
            refreshMaxOnceLetGo();
    }));
}

void UpgradeUIPanel::setUpgradeButtonInteractable(bool enough) {
    upgradeButton.setInteractable(enough);
    upgradeButton.setCurrentState(enough ? ActiveInactiveState::active : ActiveInactiveState::inactive);
    notifTween.setEnabled(enough);
}

void UpgradeUIPanel::onClickUpgrade() {
    // Nothing to buy: a tap that lands while the panel turns to the next building, before its count is worked out.
    if (!form || levelIncVar.getValue() < 1)
        return;
    // Success needs nothing here: the raised level comes back through watchLevelRise, and
    // onLevelRise redraws the screen.
    if (const Validation<bool> bought = form->levelUp(levelIncVar.getValue()); bought.hasException())
        ConfirmationPopupUIPanel::instance().showException(bought.exception());
}

// The figures

void UpgradeUIPanel::updateCharacterStatus() {
    levelIncVar.clear();
    const int level = form->level();
    // Relabels the tabs for the new level and tells the listeners of onUpdateLevelLabel.
    updateLevelLabel.fire(level);
    setCharacterLevel();
    // The rows show their figures from within the climb, so that at the top no empty gain column takes their room.
    form->showDetail(climb);
    // This writes the next payout as the reward; the call after it replaces that with the sum of
    // the payouts that the chosen levels pass, so the order matters.
    refreshPayoutLevelInfo();
    updateRewardLabelOnly();
}

void UpgradeUIPanel::setCharacterLevel() {
    const int level = form->level();
    setProperty("level", level < form->cap() ? Value(std::to_string(level)) : Value(maxLevelKey()));
    climb.setCurrentState(level < form->cap() ? ActiveInactiveState::active : ActiveInactiveState::inactive);
    upgradeButton.setEnabled(level < form->cap());
    steps.setEnabled(level < form->cap());
}

void UpgradeUIPanel::updateNextLvStatus() {
    const int count = levelIncVar.getValue();
    // calculateLevelInc leaves the count below 1 only at the cap.
    if (count < 1) {
        form->showNoGain(climb, "");
        return;
    }
    form->showGain(climb, count);
    updateRewardLabelOnly();
}

// With payouts at levels 25 and 50, level 20 plus 10 passes 25 and shows what it pays. Level 20
// plus 3 passes none, so the payout still ahead is shown.
void UpgradeUIPanel::updateRewardLabelOnly() {
    const int level = form->level();
    if (const auto passed = getRewardIfUpgrade(level, level + levelIncVar.getValue()))
        climb.setProperty("reward", "+" + passed->toString());
    else if (const auto next = form->nextPayout(level).second)
        climb.setProperty("reward", "+" + next->toString());
    else
        climb.setProperty("reward", std::string("+0"));
}

void UpgradeUIPanel::refreshPayoutLevelInfo() {
    const int level = form->level();
    const auto [nextLevel, nextReward] = form->nextPayout(level);
    // No payout is left: the bar stands full at 1 of 1, and returning here leaves no handler to
    // move the prediction.
    if (!nextReward) {
        climb.setProperty("nextRewardLevel", maxLevelKey());
        climb.setProperty("reward", std::string("+0"));
        currentFill.updateMinMax(1, 1);
        currentFill.setCurrent(1, 1);
        predictedFill.setFill(0);
        return;
    }
    climb.setProperty("nextRewardLevel", std::to_string(nextLevel));
    climb.setProperty("reward", "+" + nextReward->toString());
    const int lastLevel = form->lastPayoutLevel(level);
    currentFill.updateMinMax(lastLevel, nextLevel);
    currentFill.setTarget(level);
    // The level and the bounds are captured by value, so each redraw registers a new handler.
    // Between payouts at 25 and 50, level 30 with a count of 10 fills (30 + 10 - 25) / 25 = 0.6.
    // The divisor is above 0 because the next payout lies above the level and the last one does
    // not.
    const auto predict = [this, level, lastLevel, nextLevel](int count) {
        predictedFill.setFill(static_cast<float>(level + count - lastLevel) /
                              static_cast<float>(nextLevel - lastLevel));
    };
    predict(levelIncVar.getValue());
    levelIncVar.handle(predict);
}

// Serves both the label and the payment, so the amount promised and the amount granted are worked
// out in the same way.
std::shared_ptr<const TokenReward> UpgradeUIPanel::getRewardIfUpgrade(int oldLevel, int newLevel) const {
    const std::vector<RewardPtr> payouts = form->payoutsWithin(oldLevel, newLevel);
    return payouts.empty() ? nullptr : RewardDispatcher::collapse<TokenReward>(payouts);
}

// Called by the record's watch and not by the tap, so it pays for any rise that the watch reports
// while this subject is shown.
void UpgradeUIPanel::onLevelRise(int oldLevel, int newLevel) {
    if (const auto reward = getRewardIfUpgrade(oldLevel, newLevel)) {
        // The effect plays only once the tokens are granted. After a failure the popup tells why,
        // and the screen is still redrawn, since the level has risen either way.
        if (const auto granted = RewardDispatcher::dispatch(reward, false); granted.hasException()) {
            ConfirmationPopupUIPanel::instance().showException(granted.exception());
        } else {
            LogUtil::logWarning("Play Gain Reward: " + toText(reward->tokenType));
            GainEffects::playToken(reward->tokenType);
        }
    }
    // The count for the new level comes before the figures that read it, as in showForm.
    refreshUpgradeCost();
    updateCharacterStatus();
}

}  // namespace Kestin::Orvale
