/*
 * Shows one region's detail page and wears the horde down on screen while a countdown runs.
 * SetupPanel opens a region: it has the controller deal the damage due, reads the record again,
 * hands it to SetUp and then sets the horde's model and the reward. SetUp writes what follows from
 * the record and starts the countdown, whose ticks reckon the standing monsters from the share of
 * time gone by. Later updates of the record come back to SetUp through the registration, which
 * clearModels ends when the page is cancelled. The ticks change only what is shown, not the
 * record.
 */
#include "game/modes/invasion/screens/InvasionRegionUI.h"

#include "game/characters/gallery/screens/SelectAgentPopupPanel.h"
#include "game/characters/inventory/InventoryController.h"
#include "game/characters/items/CharacterItem.h"
#include "game/config/core/InfoUtil.h"
#include "game/config/tables/CharacterInfo.h"
#include "game/config/tables/InvasionInfo.h"
#include "game/flow/widgets/UISkeletonModelElement.h"
#include "game/modes/invasion/InvasionController.h"
#include "zuengine/foundation/numbers/NumberText.h"
#include "zuengine/observable/core/Map.h"
#include "zustage/ui/lists/UISequence.h"

#include <string>
#include <vector>

namespace Kestin::Orvale {

namespace {

/// A countdown longer than this is not worth showing: the defenders are too weak for the horde.
constexpr double longestCountdownSeconds = 100.0 * 24 * 60 * 60;

std::string numberText(const BigInteger& value) {
    return BigIntegerExtension::toDisplayString(value);
}

}  // namespace

// The horde's model hangs under monsterDetail, which the class declares earlier and which is
// therefore attached by the time monsterModel needs it. Moving monsterModel above it in the header
// would break this.
InvasionRegionUI::InvasionRegionUI(Action onBack)
    : onBack(std::move(onBack)), spineList(attach<UISequence<UISkeletonModelElement>>("spine_list")),
      monsterModel(monsterDetail.attach<UISkeletonModelElement>("monsterModel")) {
    cancelButton.setLeftClick([this] { OnCancelButtonClick(); });
    fightButton.setLeftClick([this] { OnFightButtonClicked(); });
    monsterDetail.setCurrentState(ActiveInactiveState::active);
    progressTimer.setTimeChangeCallback([this](float remaining) { OnProgressTimerChange(remaining); });
    progressTimer.setTimeUpCallback([this] { OnProgressTimerUp(); });
}

// The page is one object used for region after region, so either branch below has to overwrite
// what the last region left. The index is stored first because the timer and button handlers find
// their region by it.
void InvasionRegionUI::SetupPanel(int regionIndex) {
    InvasionController& invasion = InvasionController::instance();
    currentRegionIndex = regionIndex;
    const RegionPtr region = invasion.regionRecordMap()->getOrDefault(regionIndex);
    fightButton.setInteractable(region != nullptr);
    // Hidden for a start; only the branches that have a reward or a cleared region to show turn
    // these on again.
    reward.setEnabled(false);
    clearedMark.setEnabled(false);
    const InvasionRegionInfo& row = InvasionRegionInfoManager::instance().at(regionIndex);
    setProperty("regionName", row.regionName);

    if (region) {
        (void)invasion.DealMonsterDamage(regionIndex);
        // The record is read again because the one fetched above dates from before the damage
        // pass.
        const RegionPtr current = invasion.regionRecordMap()->at(regionIndex);
        SetUp(*current);
        // Needs SetUp to have run, as that sets the count still standing. With a horde of 100 and
        // 37 standing, 63 are shown as killed.
        showKilled(current->monsterCount - currentMonsterCount, current->monsterCount);

        const InvasionMultiplierInfo& wave = invasion.waveInfo();
        monsterModel.clearModel();
        monsterModel.setModel(wave.monsterModel);
        if (current->cleared) {
            // A region cleared before the page opened goes straight to the look that the end of a
            // countdown gives, and shows no reward.
            OnProgressTimerUp();
        } else {
            // The reward is a command in the table whose second argument is read as the amount; a
            // command with fewer than two arguments leaves the reward hidden. An amount of 5 with
            // a multiplier of 2 shows 10.
            std::vector<std::string> arguments;
            InfoUtil::parseCommand(current->state == RegionState::SmallInvasion ? wave.normalReward : wave.heavyReward,
                                   arguments);
            if (arguments.size() >= 2) {
                reward.setProperty("reward", std::stoi(arguments[1]) * invasion.GetRewardMultiplier());
                reward.setEnabled(true);
            }
            monsterModel.playAnimation("Walk", true);
        }
    } else {
        // No record means no invasion here: every figure is written as zero so that nothing of the
        // region shown before remains.
        for (const char* name : {"totalDps", "defendersCount", "monsterKillPerHour", "monsterHealth"})
            setProperty(name, std::string("0"));
        monsterDetail.setProperty("monsterKilled", std::string("0"));
        monsterDetail.setProperty("monsterCount", std::string("0"));
        currentFill.setFill(1);
        currentMonsterCount = 0;
        spineList.setSequence(std::vector<std::shared_ptr<UISkeletonModelElement>>{});
        monsterModel.clearModel();
        // A countdown left from another region would otherwise go on ticking under the message.
        progressTimer.pause();
        monsterDetail.setCurrentState(ActiveInactiveState::active);
        showMessage("InvasionUI_RegionDetail_NoInvasion");
    }

    // Assigning drops the registration of the region opened before. Updates for other regions are
    // ignored by the index.
    regionReg = invasion.regionRecordMap()->registerUpdateOnly(
        [this](const int& index, const RegionPtr& record, const RegionPtr&) {
            if (index == currentRegionIndex && record)
                SetUp(*record);
        });
}

// Runs at opening and again on each update of the record, so it must be repeatable. The horde's
// model, the reward and the kill count are not touched here.
void InvasionRegionUI::SetUp(const RegionRecord& region) {
    const InvasionController& invasion = InvasionController::instance();
    const bool preparation = invasion.isPreparation();
    monsterDetail.setCurrentState(preparation ? ActiveInactiveState::inactive : ActiveInactiveState::active);
    // Stops the old countdown first; only one of the cases below starts a new one.
    progressTimer.pause();

    setProperty("totalDps", region.totalDps.toString());
    std::vector<std::shared_ptr<UISkeletonModelElement>> models;
    // A defender whose item is no longer in the inventory is passed over, and the count below is
    // of the models found: three ids with one missing show 2.
    for (const std::uint64_t itemID : region.towerList) {
        const AgentPtr agent = InventoryController::instance().agentMap()->getOrDefault(itemID);
        if (!agent)
            continue;
        auto model = std::make_shared<UISkeletonModelElement>();
        model->setModel(agent->info().uiModelPath);
        models.push_back(std::move(model));
    }
    setProperty("defendersCount", static_cast<int>(models.size()));
    spineList.setSequence(models);
    for (const auto& model : models)
        model->playAnimation(region.cleared ? "idle" : "attack", true);

    // While the invasion is being prepared the horde's figures stay hidden behind question marks
    // and no countdown runs.
    if (preparation) {
        setProperty("monsterKillPerHour", std::string("?"));
        setProperty("monsterHealth", std::string("?"));
        monsterDetail.setProperty("monsterKilled", std::string());
        monsterDetail.setProperty("monsterCount", std::string());
        progress.setCurrentState(RegionProgressDisplay::none);
    } else {
        setProperty("monsterKillPerHour", region.MonsterKilledPerHour().toString());
        setProperty("monsterHealth", numberText(region.monsterHp));
        monsterDetail.setProperty("monsterCount", numberText(region.monsterCount));
        progress.setCurrentState(RegionProgressDisplay::none);
        // The time to win is asked only with some damage per second and a horde still standing.
        // Without defenders the space under the horde stays empty.
        if (region.totalDps > BigIntFloat::Zero() && !region.cleared) {
            const TimeSpan untilWin = region.timeUntilWin();
            // The limit comes to 8,640,000 seconds, and a countdown of exactly that length is
            // still shown.
            if (untilWin.totalSeconds() <= longestCountdownSeconds) {
                totalTimerSeconds = untilWin.totalSeconds();
                // No time left means that the horde is already beaten, so the timer is not started
                // and the end is shown at once. This also keeps a zero out of the division in the
                // ticks.
                if (totalTimerSeconds <= 0) {
                    OnProgressTimerUp();
                } else {
                    progress.setCurrentState(RegionProgressDisplay::counting);
                    progressTimer.start(totalTimerSeconds);
                }
            } else {
                showMessage("InvasionUI_RegionDetail_InsufficientForce");
            }
        }
    }

    // A wounded monster still stands.
    currentMonsterCount = region.monsterHp.isZero() ? BigInteger(0) : region.currentTotalMonsterHp / region.monsterHp;
    // The count at the start of the countdown is kept apart, so that each tick scales from the
    // same base and rounding does not add up from tick to tick.
    initialMonsterCount = BigIntFloat(currentMonsterCount);
}

void InvasionRegionUI::showMessage(const char* key) {
    progress.setProperty("progressCountdown", LocalizationKey(key));
    progress.setCurrentState(RegionProgressDisplay::message);
}

// The bar fills with the share killed: 63 of 100 gives 0.63. A horde of zero counts as wholly
// killed, which avoids dividing by it.
void InvasionRegionUI::showKilled(const BigInteger& killed, const BigInteger& horde) {
    monsterDetail.setProperty("monsterKilled", numberText(killed));
    currentFill.setFill(horde.isZero() ? 1.0f : BigIntFloat::DivideToFloat01(BigIntFloat(killed), BigIntFloat(horde)));
}

// Derives the standing monsters from the time alone. With 200 seconds in total, 50 remaining and
// 40 monsters at the start, 0.75 of the time is done, 30 have fallen and 10 stand; in a horde of
// 100 that shows 90 killed.
void InvasionRegionUI::OnProgressTimerChange(float remaining) {
    const RegionPtr region = InvasionController::instance().regionRecordMap()->getOrDefault(currentRegionIndex);
    if (!region)
        return;
    // The record can be marked cleared before the countdown runs out; the timer then stops early
    // and the end is shown.
    if (region->cleared) {
        progressTimer.pause();
        OnProgressTimerUp();
        return;
    }
    if (totalTimerSeconds <= 0)
        return;
    const double done = (totalTimerSeconds - remaining) / totalTimerSeconds;
    BigInteger left = currentMonsterCount;
    const BigInteger fallen(initialMonsterCount * BigIntFloat(done));
    left = BigInteger(initialMonsterCount) - fallen;
    // A remaining time below zero would make the share exceed 1 and the count negative.
    if (left.sign() < 0)
        left = 0;
    currentMonsterCount = left;
    showKilled(region->monsterCount - currentMonsterCount, region->monsterCount);
}

// Reached from the timer, from a tick that finds the region cleared, and directly for a horde with
// no time left. It changes the look alone; the record is not marked cleared here.
void InvasionRegionUI::OnProgressTimerUp() {
    progress.setCurrentState(RegionProgressDisplay::none);
    monsterModel.playAnimation("Dead", false);
    clearedMark.setEnabled(true);
    const RegionPtr region = InvasionController::instance().regionRecordMap()->getOrDefault(currentRegionIndex);
    if (region)
        showKilled(region->monsterCount, region->monsterCount);
}

void InvasionRegionUI::OnCancelButtonClick() {
    // The registration has to go before the damage pass, or an update from that pass would set up
    // the page that is just being closed.
    clearModels();
    if (InvasionController::instance().regionRecordMap()->ContainsKey(currentRegionIndex))
        (void)InvasionController::instance().DealMonsterDamage(currentRegionIndex);
    onBack();
}

// Besides the models this ends the registration, so the page no longer follows its region until
// SetupPanel runs again.
void InvasionRegionUI::clearModels() {
    monsterModel.clearModel();
    spineList.setSequence(std::vector<std::shared_ptr<UISkeletonModelElement>>{});
    regionReg = {};
}

// Offers the inventory's agents with the region's present defenders already chosen, up to the
// region's own limit. The page is not redrawn here: a changed record reaches it through the
// registration.
void InvasionRegionUI::OnFightButtonClicked() {
    const RegionPtr region = InvasionController::instance().regionRecordMap()->getOrDefault(currentRegionIndex);
    if (!region)
        return;
    const InvasionRegionInfo& row = InvasionRegionInfoManager::instance().at(currentRegionIndex);
    SelectAgentPopupPanel::Agents selected;
    const auto agents = InventoryController::instance().agentMap();
    for (const std::uint64_t itemID : region->towerList) {
        if (AgentPtr agent = agents->getOrDefault(itemID))
            selected.push_back(std::move(agent));
    }
    SelectAgentPopupPanel::Agents candidates;
    for (const CharacterPtr& character :
         InventoryController::instance().getCharacterMap(CharacterType::Agent, true)->Values()) {
        if (auto agent = std::dynamic_pointer_cast<const AgentItem>(character))
            candidates.push_back(std::move(agent));
    }
    // The answer comes later, when the page may show another region, so the index is copied now
    // and the handler does not read the member.
    const int regionIndex = currentRegionIndex;
    SelectAgentPopupPanel::instance()
        .inquire(0, row.maxAgent, selected, candidates, true, false)
        .onSuccess([regionIndex](const SelectAgentPopupPanel::Agents& chosen) {
            InvasionController::instance().RegionSelectTower(regionIndex, chosen);
            SelectAgentPopupPanel::instance().hidePanel();
        });
}

}  // namespace Kestin::Orvale
