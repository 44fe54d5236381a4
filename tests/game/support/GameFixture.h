#pragma once

#include "game/flow/states/GameState.h"
#include "game/flow/states/GameStateMachine.h"
#include "platform/device/TemporaryDirectory.h"
#include "tests/support/LogCapture.h"
#include "zuengine/concurrent/Future.h"
#include "zuengine/foundation/time/DateTime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

namespace Kestin::Orvale {

struct ProfileData;

/// The rules of the game without its screens: the shipped tables, seeded chance, a temporary data directory, and a
/// clock in UTC that moves only when it is told to. Its states do nothing, except that leaving `ResetUser` loads.
class GameFixture : public testing::Test {
protected:
    enum class Start {
        NewPlayer,  // a new profile is loaded, the clock is synchronised and the state is `Battle`
        Unloaded,   // none of that yet
    };

    static inline const DateTime startTime{2030, 6, 5, 12};

    /// The `states` stand in for the plain states of their ids.
    explicit GameFixture(Start start = Start::NewPlayer,
                         const std::vector<std::shared_ptr<GameStateMachine::FlowState>>& states = {});
    ~GameFixture() override;

    // Time

    static DateTime now();
    /// Moves the clock, as if the player had been away, and runs one frame so that due tasks run.
    static void pass(TimeSpan time);
    /// Runs frames, and moves the clock with them.
    static void play(double seconds);
    /// One frame on a stopped clock. Queued saves are written before it, so their futures complete in it.
    static void frame();
    /// Runs no frame.
    static void setNow(DateTime moment);
    static void setUtcOffset(TimeSpan offset);
    /// Ends an attempt to synchronise, successfully and with the server's clock equal to the device's.
    static void synchronize();

    // The profile

    /// Through the game's own dispatcher, such as "Token(HardCurrency,100)". Throws if it is refused.
    static void grant(std::string_view reward);
    /// What a save would hold now.
    static ProfileData profile();
    /// Makes this the save on the disk, and loads it over the present profile.
    static void load(const ProfileData& profile);
    /// Saves, and loads again over the present profile.
    static void reload();
    /// Empties the controllers through `ResetUser`, loads the save that is on the disk and returns to `Battle`.
    static void resetUser();
    /// Saves and resets: as near to a new start as one process gets.
    static void restart();
    static void goTo(GameState state);

    /// The game's packed content, as the boot opens it, so that templates can be loaded.
    static void openBundles();

    /// The text key of a LocalizedException, the message of any other failure, or "" for none.
    static std::string keyOf(const std::exception_ptr& failure);

    Testing::LogCapture log;
    TemporaryDirectory dataDirectory;
};

}  // namespace Kestin::Orvale
