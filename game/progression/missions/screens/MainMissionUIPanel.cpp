/*
 * Builds one row for each main mission in the table and keeps the rows in step with the mission in
 * hand. A row works out from its own id whether it shows as claimed, current, next or not at all,
 * while the panel watches the same value only to scroll the list. A click on a claim button goes
 * to MainMissionController; the rows change when the mission in hand does, not through the click
 * itself. The panel is a single instance, built on first use and hidden until it is shown.
 */
#include "game/progression/missions/screens/MainMissionUIPanel.h"

#include "game/flow/popups/ConfirmReceiveInventoryPopupUIPanel.h"
#include "game/flow/popups/ConfirmationPopupUIPanel.h"
#include "game/flow/states/Registry.h"
#include "game/flow/widgets/RewardElements.h"
#include "game/persistence/notifiers/NotifierID.h"
#include "game/persistence/notifiers/NotifyController.h"
#include "game/progression/missions/MainMissionController.h"
#include "game/progression/missions/screens/MainMissionState.h"
#include "zustage/concurrent/scheduler/Schedulers.h"
#include "zustage/services/language/LanguageManager.h"
#include "zustage/ui/elements/StateButtonElement.h"
#include "zustage/ui/elements/StateControl.h"
#include "zustage/ui/lists/UISequence.h"

namespace Kestin::Orvale {

namespace {

/// The list is laid out at the end of the frame in which it first shows.
constexpr float firstScrollDelay = 0.1f;

// The placeholders depend on the type: the floor and upgrade missions fill {0} with the value and
// {1} with the first parameter, UnlockWorld fills {0} with the parameter, and the rest get the
// value alone. A new type whose text names a parameter needs a case here.
std::string describeMission(const MainMissionInfo& row) {
    const std::string text = row.description.toString();
    switch (row.type) {
        using enum MainMissionType;
    case LevelUpBank:
    case LevelUpElevator:
    case UnlockFloor: return formatText(text, row.value, elementAt(row.parameters, 0));
    case UnlockWorld: return formatText(text, elementAt(row.parameters, 0));
    default: return formatText(text, row.value);
    }
}

}  // namespace

/// One mission of the road. It follows the mission in hand, so the first thing it shows comes with the load.
class MainMissionUIPanel::MainMissionItemElement final : public StateControl<ClaimState> {
public:
    // Ids are taken to run from 1 without gaps: in a table of 40 missions, id 40 is the last.
    explicit MainMissionItemElement(const MainMissionInfo& row)
        : row(row), isLastMission(row.id >= std::ssize(MainMissionInfoManager::instance().allValues())) {
        setProperty("number", row.id);
        claimButton.setLeftClick([this] { onClaimButtonClicked(); });
        localize();
        const MainMissionController& missions = MainMissionController::instance();
        missionReg = missions.currentMission().explicitHandle(
            [this](const MainMissionPtr& current) { updateMissionState(current); });
        languageReg = LanguageManager::instance().registerOnLanguageChange([this](const ZuLanguage&) { localize(); });
        // updateMissionState reads null as "all claimed", so the present value is applied only
        // when there is one. Before the load the row waits for its handler instead.
        if (missions.currentMission().getValue())
            updateMissionState(missions.currentMission().getValue());
    }

    bool lineShown() const { return nextMissionLine.enabled(); }
    // A hidden row keeps the ClaimState it last had, so the state alone would not do; enabled()
    // has to be asked too.
    bool claimable() const { return enabled() && currentState() == ClaimState::Current && claimButton.interactable(); }

private:
    // With mission 5 in hand, rows 1 to 4 are claimed, 5 is current, 6 is normal and those from 7
    // on are hidden. Null counts as no mission left, which turns each row to claimed.
    void updateMissionState(const MainMissionPtr& current) {
        if (!current || row.id < current->id) {
            setEnabled(true);
            setCurrentState(ClaimState::Claimed);
        } else if (row.id == current->id) {
            setEnabled(true);
            setCurrentState(ClaimState::Current);
            const bool cleared = current->cleared();
            claimButton.setCurrentState(cleared ? ActiveInactiveState::active : ActiveInactiveState::inactive);
            claimButton.setInteractable(cleared);
        } else if (row.id == current->id + 1) {
            setEnabled(true);
            setCurrentState(ClaimState::Normal);
        } else {
            setEnabled(false);
        }
        // The line leads to the row below. The next mission has nothing visible under it and the
        // last one has no successor, so neither shows a line.
        nextMissionLine.setEnabled(!isLastMission && currentState() != ClaimState::Normal);
    }

    void onClaimButtonClicked() {
        const Validation<bool> claimed = MainMissionController::instance().claimReward();
        if (claimed.hasException())
            ConfirmationPopupUIPanel::instance().showException(claimed.exception());
        else
            ConfirmReceiveInventoryPopupUIPanel::instance().showQueue();
    }

    // The property holds finished text and not a key, so it has to be built again on each language
    // change.
    void localize() { setProperty("description", describeMission(row)); }

    // Declared before `reward`, whose initializer reads it.
    const MainMissionInfo& row;
    const bool isLastMission;
    RewardItemElement& reward = attach<RewardItemElement>("reward", row.getReward());
    UIElement& nextMissionLine = attach("nextMissionLine");
    StateButtonElement<ActiveInactiveState>& claimButton =
        attach<StateButtonElement<ActiveInactiveState>>("claimButton");
    Registration missionReg;
    Registration languageReg;
};

REGISTER_PANEL(MainMissionUIPanel, "UI/MainMission/main_mission_panel");

MainMissionUIPanel& MainMissionUIPanel::instance() {
    static auto& panel = *new MainMissionUIPanel;
    return panel;
}

// missionList is attached here and not in the header, where MainMissionItemElement is still an
// incomplete type.
MainMissionUIPanel::MainMissionUIPanel() : missionList(attach<UISequence<MainMissionItemElement>>()) {
    backButton.setLeftClick([] { MainMissionState::shared()->physicalBackButton(); });
    std::vector<std::shared_ptr<MainMissionItemElement>> rows;
    for (const MainMissionInfo* row : MainMissionInfoManager::instance().allValues())
        rows.push_back(std::make_shared<MainMissionItemElement>(*row));
    missionList.setSequence(rows);
    // A claim adds the next mission below the one just paid: bring it into view.
    missionReg = MainMissionController::instance().currentMission().explicitHandle([this](const MainMissionPtr&) {
        if (enabled())
            scrollTask =
                FrameTimeScheduler::Shared().addTask(firstScrollDelay, [this] { scrollRect.scrollToBottom(); });
    });
    // While the panel is hidden, a change of mission schedules no scroll; onPanelShown brings the
    // list to the bottom instead.
    setEnabled(false);
}

std::vector<std::optional<ClaimState>> MainMissionUIPanel::rowStates() const {
    std::vector<std::optional<ClaimState>> states;
    missionList.forEach([&](const std::shared_ptr<MainMissionItemElement>& row) {
        states.push_back(row->enabled() ? std::optional(row->currentState()) : std::nullopt);
    });
    return states;
}

std::vector<bool> MainMissionUIPanel::linesShown() const {
    std::vector<bool> shown;
    missionList.forEach([&](const std::shared_ptr<MainMissionItemElement>& row) { shown.push_back(row->lineShown()); });
    return shown;
}

bool MainMissionUIPanel::canClaim() const {
    bool claimable = false;
    missionList.forEach([&](const std::shared_ptr<MainMissionItemElement>& row) { claimable |= row->claimable(); });
    return claimable;
}

void MainMissionUIPanel::onPanelShown(const StateParamPtr& param, int prevState) {
    if (scrolledBefore) {
        scrollRect.scrollToBottom();
    } else {
        scrolledBefore = true;
        scrollTask = FrameTimeScheduler::Shared().addTask(firstScrollDelay, [this] { scrollRect.scrollToBottom(); });
    }
    NotifyController::instance().setNotifier(NotifierID::MAIN_MISSION, false);
    AnimatedUIPanelElement::onPanelShown(param, prevState);
}

}  // namespace Kestin::Orvale
