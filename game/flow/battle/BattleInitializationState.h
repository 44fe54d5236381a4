#pragma once

#include "game/flow/boot/BootState.h"

#include <string>
#include <utility>

namespace Kestin::Orvale {

/// Loads the art and fills the pools of one world, and builds its tower.
class BattleInitializationState final : public BootState<BattleInitializationState, GameState::BattleInitialization> {
public:
    /// Without one, the player's current world is built.
    struct Param : StateParamOf<Param> {
        explicit Param(std::string mapID) : mapID(std::move(mapID)) {}

        std::string mapID;
    };

private:
    void run() override;
    void onExit(GameState nextState) override;

    static void preloadTemplates(const std::string& mapID);
    static void buildTower(const std::string& mapID);
};

}  // namespace Kestin::Orvale
