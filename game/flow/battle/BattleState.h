#pragma once

#include "game/config/ItemTypes.h"
#include "game/flow/states/UIPanelGameState.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Kestin::Orvale {

/// The tower, which is the game's home screen. It has no panel: it leads the taps on the tower and on the menu bars to
/// the other screens, and carries out what the character screen sends back.
class BattleState final : public UIPanelGameState<BattleState> {
public:
    /// A change of who works where. An item id of 0 is nobody.
    struct Param : StateParam {
        virtual void apply(const std::string& mapID) = 0;
    };

    struct CharacterSelectedParam final : StateParamOf<CharacterSelectedParam, Param> {
        CharacterSelectedParam(CharacterType characterType, std::uint64_t characterId, int floor)
            : characterType(characterType), characterId(characterId), floor(floor) {}
        void apply(const std::string& mapID) override;

        CharacterType characterType;
        std::uint64_t characterId;
        int floor;  // for an agent
    };

    /// Fills the empty places only, the floors from the lowest up.
    struct EquipAllParam final : StateParamOf<EquipAllParam, Param> {
        EquipAllParam(std::uint64_t bankManagerId, std::uint64_t elevatorManagerId,
                      std::vector<std::uint64_t> agentItemIds)
            : bankManagerId(bankManagerId), elevatorManagerId(elevatorManagerId),
              agentItemIds(std::move(agentItemIds)) {}
        void apply(const std::string& mapID) override;

        std::uint64_t bankManagerId;
        std::uint64_t elevatorManagerId;
        std::vector<std::uint64_t> agentItemIds;  // those that get a floor are taken off
    };

    struct UnequipAllParam final : StateParamOf<UnequipAllParam, Param> {
        void apply(const std::string& mapID) override;

        /// Whether anyone is on duty in that world, so that clearing it changes something.
        static bool changes(const std::string& mapID);
    };

    BattleState();

    /// Asks whether to quit.
    void physicalBackButton() override;

    // Taps on the tower, which count only while this state is current

    void onClickAgent(int floor);
    void onClickAgentUpgrade(int floor);
    void onClickFloorDetail(int floor);
    void onClickBankManager();
    void onClickBankUpgrade();
    void onClickElevatorManager();
    void onClickElevatorUpgrade();

    // Taps on the menu bars, from any screen that shows them

    void onClickMenuShop();
    void onClickMenuItem();
    void onClickMenuOverview();
    void onClickMenuWorld();
    /// True if the ad was watched.
    Future<bool> onClickMenuAdBoost();

private:
    MenuUIType showMenuUI() const override;
    void showPanel() override;
};

}  // namespace Kestin::Orvale
