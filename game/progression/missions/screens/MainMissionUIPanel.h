#pragma once

#include "game/Prelude.h"
#include "game/progression/missions/ClaimState.h"
#include "zuengine/concurrent/TaskCancelAction.h"
#include "zuengine/events/Registration.h"
#include "zustage/ui/core/panels/AnimatedUIPanelElement.h"
#include "zustage/ui/elements/ButtonElement.h"
#include "zustage/ui/elements/ScrollRectElement.h"
#include "zustage/ui/lists/ElementSequencesFwd.h"

#include <optional>
#include <vector>

namespace Kestin::Orvale {

/// The chain of main missions as a road: the ones paid, the one in hand with its claim button, and the next. What
/// lies beyond stays a surprise.
class MainMissionUIPanel final : public AnimatedUIPanelElement {
public:
    class MainMissionItemElement;

    static MainMissionUIPanel& instance();

    // What the screen shows, by row in the table's order

    /// Empty for a row that is hidden.
    std::vector<std::optional<ClaimState>> rowStates() const;
    std::vector<bool> linesShown() const;
    bool canClaim() const;

private:
    MainMissionUIPanel();

    void onPanelShown(const StateParamPtr& param, int prevState) override;

    ButtonElement& backButton = attach<ButtonElement>("backButton");
    ScrollRectElement& scrollRect = attach<ScrollRectElement>();
    UISequence<MainMissionItemElement>& missionList;
    bool scrolledBefore = false;  // the first time, the list has not been laid out yet
    TaskCancelAction scrollTask;
    Registration missionReg;
};

}  // namespace Kestin::Orvale
