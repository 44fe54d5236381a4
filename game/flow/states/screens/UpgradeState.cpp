/*
 * Drives the level-up screen from a single Param that names its subject. Stepping works out the
 * neighbouring subject from the current one and the floor records, then gives the same new Param
 * to the state and to the panel, so that the two agree.
 */
#include "game/flow/states/screens/UpgradeState.h"

#include "game/flow/states/Registry.h"
#include "game/world/progress/UserProfileController.h"
#include "game/world/screens/UpgradeUIPanel.h"
#include "zuengine/observable/core/Map.h"

namespace Kestin::Orvale {

REGISTER_GAME_STATE(UpgradeState);

UpgradeState::UpgradeState()
    : UIPanelGameState({.id = GameState::UI_Upgrade,
                        .showMenuUI = MenuUIType::TopBar,
                        .enableMainCamera = true,
                        .allowTutorial = true,
                        .back = GameState::Battle}) {}

UIPanelElement* UpgradeState::myPanel() const {
    return &UpgradeUIPanel::instance();
}

const UpgradeState::Param& UpgradeState::subject() const {
    const auto param = stateParamAs<Param>();
    return param ? *param : throw ArgumentException("The upgrade screen must be told its subject.");
}

CharacterType UpgradeState::getCurrentCharacterState() const {
    return subject().type;
}

// `by` is 1 or -1. With agents on floors 1 and 3 of 3, going forward from floor 1 passes the empty
// floor 2 and stops at 3; the next step runs to row 4, past the end, and so gives the bank.
void UpgradeState::step(int by) {
    auto& profile = UserProfileController::instance();
    const std::string& mapID = profile.mapID();
    const int floors = profile.unlockedFloorRecordByWorldMap()->at(mapID)->Count();
    const Param& now = subject();
    const CharacterType before = by > 0 ? CharacterType::BankManager : CharacterType::ElevatorManager;
    const CharacterType after = by > 0 ? CharacterType::ElevatorManager : CharacterType::BankManager;

    // Forward the round is the elevator, the agents from floor 1 on, the bank; backward its reverse.
    std::shared_ptr<Param> next;
    if (now.type == before) {
        next = std::make_shared<Param>(after);
    } else {
        // A manager enters the floors from the near end: floor 1 going forward, the top unlocked
        // floor going backward. If no floor has an agent, the search runs out and leads to the
        // other manager.
        int row = now.type == CharacterType::Agent ? now.floor + by : (by > 0 ? 1 : floors);
        for (; row >= 1 && row <= floors; row += by)
            if (profile.getFloorRecord(mapID, row)->characterID != 0)
                break;
        next = row >= 1 && row <= floors ? std::make_shared<Param>(CharacterType::Agent, row)
                                         : std::make_shared<Param>(before);
    }
    updateCurrentState(next);
    UpgradeUIPanel::instance().showPanel(next, UIPanelElement::noPreviousState);
}

}  // namespace Kestin::Orvale
