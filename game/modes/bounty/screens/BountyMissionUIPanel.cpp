/*
 * Runs the bounty board: a list with one row for each mission record, the ticket count with its
 * refill timer, and the refresh button. A row leads from its start button through the ticket check
 * and the choice of agents to the state that loads the fight. Ticket and refresh counts come from
 * the daily limits, read once at construction and then followed through a registration. The refill
 * timer rests on a stored timestamp, which is written when a ticket is spent from a full stock and
 * when the timer gives one.
 */
#include "game/modes/bounty/screens/BountyMissionUIPanel.h"

#include "game/characters/gallery/screens/SelectAgentPopupPanel.h"
#include "game/characters/inventory/InventoryController.h"
#include "game/config/tables/DailyLimitInfo.h"
#include "game/config/text/LocalizationInfo.h"
#include "game/flow/popups/RequestAdPopupUIPanel.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/flow/states/Registry.h"
#include "game/flow/widgets/RewardElements.h"
#include "game/modes/bounty/BountyMissionController.h"
#include "game/modes/bounty/screens/BountyCombatInitializationStateParam.h"
#include "game/modes/bounty/screens/BountyMissionState.h"
#include "game/persistence/statistics/StatisticController.h"
#include "game/progression/daily/DailyLimitController.h"
#include "zuengine/observable/core/Map.h"
#include "zuengine/observable/core/Seq.h"
#include "zuengine/observable/views/MappedSeq.h"
#include "zustage/concurrent/time/SynchronizedTime.h"
#include "zustage/services/language/LanguageManager.h"
#include "zustage/ui/lists/UISequence.h"

#include <vector>

namespace Kestin::Orvale {

namespace {

constexpr DailyLimitType tickets = DailyLimitType::BountyMission_tickets;

}  // namespace

// A row

BountyMissionItemUI::BountyMissionItemUI(BountyMissionPtr record)
    : record_(std::move(record)), rewardList(attach<UISequence<RewardItemElement>>("rewardList")) {
    startButton.setLeftClick([this] { onStartButtonClicked(); });
    // A missing or invalid record leaves an empty row without a start button. The record is set to
    // null, and the methods that need it test for that.
    if (!record_ || !record_->isValid()) {
        record_ = nullptr;
        startButton.setEnabled(false);
        return;
    }
    setCurrentState(record_->difficulty);
    std::vector<std::shared_ptr<RewardItemElement>> cards;
    for (const RewardPtr& reward : record_->rewards())
        cards.push_back(std::make_shared<RewardItemElement>(reward));
    rewardList.setSequence(cards);
    localize(*record_);
    // The texts are stored already localised, so a change of language has to write them again.
    languageReg = LanguageManager::instance().registerOnLanguageChange([this](const ZuLanguage&) {
        if (record_)
            localize(*record_);
    });
}

// Covers only what depends on the language; rewards and power are set elsewhere.
void BountyMissionItemUI::localize(const BountyMissionRecord& record) {
    const BountyMissionItemInfo& mission = record.missionInfo();
    setProperty("difficulty", record.info().displayDifficulty.localized());
    setProperty("mission", mission.displayMissionName.localized());
    setProperty("duration", LocalizationInfoManager::instance().localizedTimerFormatter(
                                TimeSpan::fromSeconds(static_cast<double>(mission.fightDuration))));
}

// Called for each row when the board is shown, not at construction.
void BountyMissionItemUI::calculatePower() {
    if (!record_)
        return;
    const BountyMissionItemInfo& mission = record_->missionInfo();
    // The board compares missions by their base strength; the fight itself adds the mission's age.
    const BigIntFloat power =
        BountyMissionController::instance().getOverallEnemyHp(BigIntFloat(mission.hpMultiplier), 0, mission.rarity);
    setProperty("power", power.toString());
}

void BountyMissionItemUI::onStartButtonClicked() {
    if (!record_)
        return;
    DailyLimitController& limits = DailyLimitController::instance();
    // A limit with no entry yet counts as no ticket. The advertisement path ends here without
    // starting the mission: the player has to press start again.
    if (limits.dailyLimitMap()->getOrDefault(tickets) < 1) {
        RequestAdPopupUIPanel::instance().inquire(DailyLimitType::BountyMission_ticketsAds).flatmapCheck(true, [] {
            return DailyLimitController::instance().watchAdAndUseDailyLimit(DailyLimitType::BountyMission_ticketsAds);
        });
        return;
    }
    // The popup gets a list of its own, copied from the agents held at this moment.
    std::vector<AgentPtr> candidates;
    for (const AgentPtr& agent : InventoryController::instance().agentMap()->Values())
        candidates.push_back(agent);
    const Difficulty difficulty = record_->difficulty;
    // The row may be gone by the time the player has chosen: keep only what the fight needs.
    SelectAgentPopupPanel::instance()
        .inquire(1, record_->missionInfo().maxAgent, {}, candidates, true, false)
        .onSuccess([difficulty](const SelectAgentPopupPanel::Agents& chosen) {
            // Fetched again, because the callback runs after the click handler has returned and
            // its local reference is gone.
            DailyLimitController& limits = DailyLimitController::instance();
            // Must be asked before the ticket is used. With a maximum of 5, spending from 5 starts
            // the refill now; spending from 4 keeps the stamp, or the wait already under way would
            // begin again.
            if (limits.isDailyLimitMaxed(tickets))  // the hourly refill starts with this ticket
                StatisticController::instance().setStatistic(StatisticController::LAST_REWARD_BOUNTY_TICKET_TIMESTAMP,
                                                             SynchronizedTime::now());
            (void)limits.useDailyLimit(tickets);
            // The ticket is spent before the loading state is entered, so the fight is already
            // paid for when its loads begin.
            GameStateMachine::instance().goToState(
                GameState::BountyCombatInitialization,
                std::make_shared<BountyCombatInitializationStateParam>(chosen, difficulty));
        });
}

// The board

REGISTER_PANEL(BountyMissionUIPanel, "UI/BountyMission/bounty_mission_panel");

BountyMissionUIPanel& BountyMissionUIPanel::instance() {
    static auto& panel = *new BountyMissionUIPanel;
    return panel;
}

BountyMissionUIPanel::BountyMissionUIPanel()
    : bountyMissionList(attach<UISequence<BountyMissionItemUI>>("bountyMissionList")) {
    // Goes through the state, so that the button and the physical back key share one way out.
    backButton.setLeftClick([] { BountyMissionState::shared()->physicalBackButton(); });
    refreshButton.setLeftClick([this] { onClickRefreshButton(); });
    bountyTicketTimer.setTimeUpCallback([this] { onBountyTicketTimeup(); });
    // Rows are made from the record map's values by the mapping, not added by hand.
    bountyMissionList.setSequence(
        BountyMissionController::instance().missionRecordMap()->values() |
        ZuEngine::map([](const BountyMissionPtr& record) { return std::make_shared<BountyMissionItemUI>(record); }));

    // A panel made again after a low-memory release finds the limits loaded already, so it reads them first.
    const MapPtr<DailyLimitType, int> limits = DailyLimitController::instance().dailyLimitMap();
    for (const DailyLimitType type : {DailyLimitType::BountyMission_resetList, tickets})
        if (limits->ContainsKey(type))
            showLimit(type, limits->at(type));
    // Reports later changes only; what was loaded before is covered by the loop above.
    limitReg = limits->registerNewValue(
        [this](const DailyLimitType& type, const int& value, const int&) { showLimit(type, value); });
    setEnabled(false);
}

// Other limit types pass through without effect, as the registration reports changes of the whole
// map.
void BountyMissionUIPanel::showLimit(DailyLimitType type, int value) {
    if (type == DailyLimitType::BountyMission_resetList) {
        refreshFree.setProperty("refreshCount", value);
        // The count doubles as the choice of look: 0 gives the false state, 1 or more the true
        // one.
        refreshFree.setCurrentState(value > 0);
    } else if (type == tickets) {
        setProperty("remaining", value);
        // The maximum can be buffed, so it is read again with each new ticket count.
        setProperty("max", DailyLimitInfoManager::instance().getBuffedDailyLimit(tickets));
    }
}

int BountyMissionUIPanel::rowCount() const {
    const auto& rows = bountyMissionList.sequence();
    // No sequence counts as no rows.
    return rows ? rows->Count() : 0;
}

void BountyMissionUIPanel::onPanelShown(const StateParamPtr& param, int prevState) {
    AnimatedUIPanelElement::onPanelShown(param, prevState);
    BountyMissionController::instance().calculateCountDownReward();
    // Comes after the countdown reward, so that the timer is set from the ticket count and
    // timestamp as that call leaves them.
    BountyTicketTimerStartTimer();
    bountyMissionList.forEach([](const std::shared_ptr<BountyMissionItemUI>& row) { row->calculatePower(); });
}

void BountyMissionUIPanel::BountyTicketTimerStartTimer() {
    // With a full stock no ticket is due, so the timer is cleared and hidden.
    if (DailyLimitController::instance().isDailyLimitMaxed(tickets)) {
        bountyTicketTimer.reset();
        bountyTicketTimer.setEnabled(false);
        return;
    }
    const DateTime stamp =
        StatisticController::instance().getStatistic(StatisticController::LAST_REWARD_BOUNTY_TICKET_TIMESTAMP);
    // The wait is measured from the stamp, not from the opening of the board, so time spent
    // elsewhere counts. For an interval of 60 minutes and a stamp 25 minutes old, 35 minutes are
    // left and the timer starts at 2100 seconds.
    const TimeSpan left =
        TimeSpan::fromMinutes(BountyMissionController::GiveBountyTicketInMin) - SynchronizedTime::timeSince(stamp);
    bountyTicketTimer.setEnabled(true);
    bountyTicketTimer.start(left.totalSeconds());
}

void BountyMissionUIPanel::onBountyTicketTimeup() {
    (void)DailyLimitController::instance().addDailyLimit(tickets, 1);
    // The stamp has to move before the timer is started again: the old one would leave no time to
    // wait, and the next ticket would seem due at once.
    StatisticController::instance().setStatistic(StatisticController::LAST_REWARD_BOUNTY_TICKET_TIMESTAMP,
                                                 SynchronizedTime::now());
    // Also ends the cycle: if the new ticket fills the stock, this call hides the timer instead of
    // starting it.
    BountyTicketTimerStartTimer();
}

void BountyMissionUIPanel::onClickRefreshButton() {
    // The refresh is tried first, and only its failure brings up the offer of an advertisement.
    if (!BountyMissionController::instance().refreshBountyMissions().hasException()) {
        reenableItems();
        return;
    }
    RequestAdPopupUIPanel::instance()
        .inquire(DailyLimitType::BountyMission_resetListAds)
        .flatmapCheck(true,
                      [] {
                          return DailyLimitController::instance().watchAdAndUseDailyLimit(
                              DailyLimitType::BountyMission_resetListAds);
                      })
        .onSuccess([this](bool watched) {
            // An offer that was declined or not watched to its end leaves the rows as they are.
            if (watched)
                reenableItems();
        });
}

void BountyMissionUIPanel::reenableItems() {
    // Switches each row off and on without rebuilding it or changing its record.
    bountyMissionList.forEach([](const std::shared_ptr<BountyMissionItemUI>& row) {
        row->setEnabled(false);
        row->setEnabled(true);
    });
}

}  // namespace Kestin::Orvale
