#pragma once

#include "game/flow/states/UIPanelGameState.h"
#include "zuengine/foundation/numbers/BigInteger.h"

#include <string>
#include <utility>

namespace Kestin::Orvale {

/// Shows what a world earned while the player was away, or goes straight on to the tower if that is nothing. A
/// welcome-back that the player leaves for another screen, or for a popup over the tower, before collecting it waits
/// for the tower.
class IdleSummaryState final : public UIPanelGameState<IdleSummaryState> {
public:
    struct Param : StateParamOf<Param> {
        explicit Param(std::string mapID) : mapID(std::move(mapID)) {}

        std::string mapID;
    };

    IdleSummaryState();

    /// Brings back, at the tower of its world, the welcome-back that was left uncollected. True when it does.
    bool resumeWaiting(const std::string& mapID);
    /// The world stops earning as a watched one: its idle earnings start anew, but those of a welcome-back that is up
    /// or waits are kept for it.
    void restartIdleEarnings(const std::string& mapID) const;

    /// What the welcome-back of that world showed when an ad was watched to double it: its Collect pays that once more.
    /// Kept in the save with the earnings, through further absences and restarts until they are collected, so that one
    /// welcome-back is doubled once. Zero if none.
    BigInteger watchedDoubling(const std::string& mapID) const;
    /// The ad was watched while the welcome-back of that world showed `amount`, which is saved at once; ignored once it
    /// is no longer owed.
    void keepDoubling(const std::string& mapID, const BigInteger& amount);

private:
    UIPanelElement* myPanel() const override;
    void showPanel() override;
    void onExit(GameState nextState) override;

    std::string owedMapID;  // the world of a welcome-back that is up or waits for the tower, or empty
    bool resuming = false;  // its earnings were brought up to date when it was first shown
};

}  // namespace Kestin::Orvale
