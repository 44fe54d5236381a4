#include "game/flow/states/screens/CharacterState.h"

#include "game/characters/inventory/screens/CharacterUIPanel.h"
#include "game/flow/battle/BattleState.h"
#include "game/flow/states/Registry.h"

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
    goToStateIfCurrentState(GameState::Battle,
                            std::make_shared<BattleState::CharacterSelectedParam>(type, id, param ? param->floor : 0));
}

void CharacterState::onEquipAll(std::uint64_t bankManagerId, std::uint64_t elevatorManagerId,
                                std::vector<std::uint64_t> agentIds) {
    goToStateIfCurrentState(GameState::Battle, std::make_shared<BattleState::EquipAllParam>(
                                                   bankManagerId, elevatorManagerId, std::move(agentIds)));
}

void CharacterState::onUnequipAll() {
    goToStateIfCurrentState(GameState::Battle, std::make_shared<BattleState::UnequipAllParam>());
}

}  // namespace Kestin::Orvale
