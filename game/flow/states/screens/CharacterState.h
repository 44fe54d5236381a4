#pragma once

#include "game/config/ItemTypes.h"
#include "game/flow/battle/BattleState.h"
#include "game/flow/states/UIPanelGameState.h"

#include <cstdint>
#include <vector>

namespace Kestin::Orvale {

/// The choice of who works on a floor, in the bank or at the elevator.
class CharacterState final : public UIPanelGameState<CharacterState> {
public:
    struct Param : StateParamOf<Param> {
        explicit Param(CharacterType type, int floor = 0, GameState returnTo = GameState::Battle)
            : type(type), floor(floor), returnTo(returnTo) {}

        CharacterType type;
        int floor;           // 0 for a manager
        GameState returnTo;  // the screen that asked, to which the answer and the back key lead
    };

    CharacterState();

    // The screen's answers, which return to the screen that asked. An item id of 0 is nobody.
    void onCharacterSelected(CharacterType type, std::uint64_t id);
    void onEquipAll(std::uint64_t bankManagerId, std::uint64_t elevatorManagerId, std::vector<std::uint64_t> agentIds);
    void onUnequipAll();

    void physicalBackButton() override;

private:
    UIPanelElement* myPanel() const override;
    GameState returnTo() const;
    /// The tower carries out the change as it comes back; any other screen finds it done.
    void answer(std::shared_ptr<BattleState::Param> change);
};

}  // namespace Kestin::Orvale
