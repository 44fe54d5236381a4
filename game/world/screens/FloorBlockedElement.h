#pragma once

#include "game/world/stats/AdjustedFloorInfo.h"
#include "zustage/ui/elements/CountdownTimer.h"
#include "zustage/ui/elements/SpriteElement.h"
#include "zustage/ui/elements/StateButtonElement.h"

#include <optional>

namespace Kestin::Orvale {

class CostButtonElement;
struct FloorRecord;

BOOST_DEFINE_ENUM_CLASS(FloorBlockedState, Blocked, CanRemove, Removing, Removed)

/// A floor with a rock in the way. The player pays to have it cleared, and then waits, watches an ad or pays tokens.
class FloorBlockedElement final : public StateControl<FloorBlockedState> {
public:
    FloorBlockedElement();

    void initialize(AdjustedFloorInfo::Ptr floorStats, const FloorRecord& record);
    void updateFloorState(const FloorRecord& record);
    void unregister();

private:
    void showRemaining(float seconds);
    void askToSpeedUp(const CostPtr& cost) const;

    SpriteElement& background = attach<SpriteElement>("background");
    SpriteElement& unlockedBg = attach<SpriteElement>("unlockedBg");
    SpriteElement& unblockFillBar = attach<SpriteElement>();
    CountdownTimer& unblockTimer = attach<CountdownTimer>();
    StateButtonElement<ActiveInactiveState>& watchAdButton =
        attach<StateButtonElement<ActiveInactiveState>>("watchAdButton");
    CostButtonElement& removeButton;
    CostButtonElement& speedUpButton;

    AdjustedFloorInfo::Ptr stats;
    std::optional<int> speedUpTokens;  // what the button is bound to
};

}  // namespace Kestin::Orvale
