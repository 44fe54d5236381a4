#pragma once

#include "game/config/ItemTypes.h"
#include "game/flow/states/UIPanelGameState.h"

namespace Kestin::Orvale {

/// The level-up screen of a floor's agent, the bank or the elevator.
class UpgradeState final : public UIPanelGameState<UpgradeState> {
public:
    struct Param : StateParamOf<Param> {
        explicit Param(CharacterType type, int floor = 0) : type(type), floor(floor) {}

        CharacterType type;
        int floor;  // 0 for a manager
    };

    UpgradeState();

    CharacterType getCurrentCharacterState() const;
    // The round is: the elevator, each floor that has an agent, the bank.
    void goToNext() { step(1); }
    void goToPrevious() { step(-1); }

private:
    UIPanelElement* myPanel() const override;
    const Param& subject() const;
    void step(int by);
};

}  // namespace Kestin::Orvale
