/*
 * Puts short static helpers over the inventory and world controllers, so that a test can hire,
 * place and level characters in a line or two. They act on the shared controllers of the player
 * that the base fixture has loaded.
 */
#pragma once

#include "game/characters/inventory/InventoryController.h"
#include "game/config/tables/AgentInfo.h"
#include "game/persistence/save/ProfileData.h"
#include "game/world/idle/IdleCashController.h"
#include "game/world/progress/UserProfileController.h"
#include "tests/game/support/GameFixture.h"
#include "zuengine/observable/core/Map.h"

#include <gmock/gmock.h>

namespace Kestin::Orvale {

/// A new player, with short ways to the things that they own.
class InventoryFixture : public GameFixture {
protected:
    static InventoryController& inventory() { return InventoryController::instance(); }
    static UserProfileController& worlds() { return UserProfileController::instance(); }

    static const AgentInfo& agentRow(int index, int awaken = 0) {
        return AgentInfoManager::instance().get(index, awaken);
    }

    static ItemID hire(const std::string& id, CharacterType type = CharacterType::Agent) {
        const auto added = inventory().addCharacterItem(id, type);
        // A refused hire throws and ends the test there, instead of passing on an id that nobody
        // holds.
        return added.hasException() ? throw ArgumentException(added.toString()) : added.value()->itemID;
    }
    static ItemID hireAgent(int index, int awaken = 0) { return hire(agentRow(index, awaken).id); }

    /// In the first world. 0 empties the floor.
    static void place(ItemID itemID, int floor = 1) {
        // The record is requested for its effect, before the agent is set on that floor; the
        // result is not used.
        worlds().getFloorRecord("1", floor);
        worlds().setAgent("1", floor, itemID);
    }

    /// The first world with its bank, lift and one staffed floor that pays, so that there is an idle income.
    static void earnInFirstWorld() {
        worlds().getWorldRecord("1");
        worlds().getBankRecord("1");
        worlds().getElevatorRecord("1");
        place(hireAgent(1));
        worlds().updateFloorRecord("1", 1, [](FloorRecord& floor) { floor.status = FloorStatus::Normal; });
        // Comes last, so that the idle income starts from a world whose bank, lift and staffed
        // floor are already in place.
        IdleCashController::instance().initialize();
    }

    // Changes the level by way of a save: takes the profile, edits it and loads it back. Pointers
    // fetched earlier should be fetched again afterwards. An unknown id changes no level, and the
    // profile is still reloaded.
    static void setLevel(ItemID itemID, int level) {
        ProfileData changed = profile();
        for (CharacterPtr& character : changed.Character) {
            if (character->itemID != itemID)
                continue;
            // The profile holds pointers, so a clone is edited and swapped in, which leaves the
            // original object untouched.
            const auto copy = character->Clone();
            // The cast to a reference throws std::bad_cast for a character that is not an agent.
            dynamic_cast<AgentItem&>(*copy).level = level;
            character = copy;
        }
        load(changed);
    }

    static CharacterPtr character(ItemID itemID) { return inventory().characterMap()->at(itemID); }
    static AgentPtr agent(ItemID itemID) { return inventory().agentMap()->at(itemID); }
    static BigInteger money() { return inventory().getCurrency(CurrencyType::Soft0); }
    static int held(const std::string& stack) { return inventory().getStackableAmount(stack); }

    static std::string failureOf(const Validation<>& outcome) { return keyOf(outcome.exception()); }
};

}  // namespace Kestin::Orvale
