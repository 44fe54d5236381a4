#pragma once

#include "game/config/ItemTypes.h"
#include "game/flow/states/UIPanelGameState.h"

#include <cstdint>
#include <vector>

namespace Kestin::Orvale {

/// The choice of who works on a floor, in the bank or at the elevator.
class CharacterState final : public UIPanelGameState<CharacterState> {
public:
    struct Param : StateParamOf<Param> {
        explicit Param(CharacterType type, int floor = 0) : type(type), floor(floor) {}

        CharacterType type;
        int floor;  // 0 for a manager
    };

    CharacterState();

    // The screen's answers, which return to the tower. An item id of 0 is nobody.
    void onCharacterSelected(CharacterType type, std::uint64_t id);
    void onEquipAll(std::uint64_t bankManagerId, std::uint64_t elevatorManagerId, std::vector<std::uint64_t> agentIds);
    void onUnequipAll();

private:
    UIPanelElement* myPanel() const override;
};

}  // namespace Kestin::Orvale
