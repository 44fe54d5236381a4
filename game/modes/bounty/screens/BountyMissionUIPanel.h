#pragma once

#include "game/Prelude.h"
#include "game/config/ItemTypes.h"
#include "game/modes/bounty/BountyMissionRecord.h"
#include "zuengine/events/Registration.h"
#include "zustage/ui/core/panels/AnimatedUIPanelElement.h"
#include "zustage/ui/elements/ButtonElement.h"
#include "zustage/ui/elements/CountdownTimer.h"
#include "zustage/ui/elements/StateControl.h"
#include "zustage/ui/lists/ElementSequencesFwd.h"

#include <string>

namespace Kestin::Orvale {

class RewardItemElement;

/// One posted bounty: its difficulty, the mission, what it pays, how strong the glooms are and how long the fight
/// lasts. A difficulty with no mission shows an empty row.
class BountyMissionItemUI final : public StateControl<Difficulty> {
public:
    explicit BountyMissionItemUI(BountyMissionPtr record);

    void localize(const BountyMissionRecord& record);
    void calculatePower();
    void onStartButtonClicked();

    const BountyMissionPtr& record() const { return record_; }

private:
    BountyMissionPtr record_;  // null for an empty row
    ButtonElement& startButton = attach<ButtonElement>("startButton");
    UIElement& enemySprite = attach<UIElement>("enemySprite");
    UISequence<RewardItemElement>& rewardList;
    Registration languageReg;
};

/// The bounty board: a mission for each difficulty, the tickets with the time to the next hourly one, and the
/// refresh of the board.
class BountyMissionUIPanel final : public AnimatedUIPanelElement {
public:
    static BountyMissionUIPanel& instance();

    void BountyTicketTimerStartTimer();
    void onBountyTicketTimeup();
    void onClickRefreshButton();
    /// Has every row show its current mission again.
    void reenableItems();

    // What the screen shows

    bool ticketTimerShown() const { return bountyTicketTimer.enabled(); }
    int rowCount() const;

private:
    BountyMissionUIPanel();

    bool destructibleInLowSpec() const override { return true; }
    void onPanelShown(const StateParamPtr& param, int prevState) override;
    void showLimit(DailyLimitType type, int value);

    ButtonElement& refreshButton = attach<ButtonElement>("refreshButton");
    StateControl<bool>& refreshFree = refreshButton.attach<StateControl<bool>>("free");  // false: by a film
    ButtonElement& backButton = attach<ButtonElement>("backButton");
    UISequence<BountyMissionItemUI>& bountyMissionList;
    CountdownTimer& bountyTicketTimer = attach<CountdownTimer>("bountyTicketTimer");
    Registration limitReg;
};

}  // namespace Kestin::Orvale
