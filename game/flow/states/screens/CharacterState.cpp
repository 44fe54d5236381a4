/*
 * Carries the player's choice of workers back to the screen that asked. The three `on...` methods
 * each wrap a choice in a `BattleState` parameter and pass it to `answer`, which hands it to
 * `Battle` or applies it on the spot. The return screen and the floor come from this visit's
 * `Param`, with `Battle` and 0 when there is none.
 */
#include "game/flow/states/screens/CharacterState.h"

#include "game/characters/inventory/screens/CharacterUIPanel.h"
#include "game/flow/battle/BattleState.h"
#include "game/flow/states/Registry.h"
#include "game/world/progress/UserProfileController.h"

namespace Kestin::Orvale {

REGISTER_GAME_STATE(CharacterState);

CharacterState::CharacterState()
    : UIPanelGameState({.id = GameState::UI_Character,
                        .showMenuUI = MenuUIType::TopBar,
                        .enableMainCamera = true,
                        .allowTutorial = true,
                        .back = GameState::Battle}) {}

UIPanelElement* CharacterState::myPanel() const {
    return &CharacterUIPanel::instance();
}

void CharacterState::onCharacterSelected(CharacterType type, std::uint64_t id) {
    const auto param = stateParamAs<Param>();
    answer(std::make_shared<BattleState::CharacterSelectedParam>(type, id, param ? param->floor : 0));
}

void CharacterState::onEquipAll(std::uint64_t bankManagerId, std::uint64_t elevatorManagerId,
                                std::vector<std::uint64_t> agentIds) {
    answer(std::make_shared<BattleState::EquipAllParam>(bankManagerId, elevatorManagerId, std::move(agentIds)));
}

void CharacterState::onUnequipAll() {
    answer(std::make_shared<BattleState::UnequipAllParam>());
}

// The screen to return to differs from visit to visit, so the fixed `back` of the setup is not
// used here.
void CharacterState::physicalBackButton() {
    goToStateIfCurrentState(returnTo());
}

GameState CharacterState::returnTo() const {
    const auto param = stateParamAs<Param>();
    return param ? param->returnTo : GameState::Battle;
}

void CharacterState::answer(std::shared_ptr<BattleState::Param> change) {
    const GameState next = returnTo();
    // The change travels as the parameter of `Battle` and is not applied here, since the tower
    // carries it out on its return.
    if (next == GameState::Battle)
        return goToStateIfCurrentState(GameState::Battle, std::move(change));
    // An answer that comes after the screen has been left stops here, before it can change
    // anything.
    if (GameStateMachine::instance().currentState() != GameState::UI_Character)
        return;
    change->apply(UserProfileController::instance().mapID());
    goToState(next);
}

}  // namespace Kestin::Orvale
