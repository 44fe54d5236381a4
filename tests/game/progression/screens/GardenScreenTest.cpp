/*
 * Checks how the garden panel shares the owned agents between its roster and the built rooms, and
 * how a room's timer bar follows the time left. The sharing tests set up a profile through
 * begin(), which grants agents, loads the rooms and rolls the models, and then compare counts. The
 * bar test needs no panel: it builds one room element and calls the callback that the element gave
 * its timer.
 */
#include "game/persistence/save/ProfileData.h"
#include "game/progression/garden/GardenRecord.h"
#include "game/progression/garden/screens/GardenRoomElement.h"
#include "game/progression/garden/screens/GardenUIPanel.h"
#include "tests/game/support/GameFixture.h"
#include "tests/game/support/ScriptedAds.h"
#include "zuengine/observable/containers/MutableSeq.h"
#include "zuengine/observable/core/Seq.h"

#include <gmock/gmock.h>

namespace Kestin::Orvale {
namespace {

using enum GardenType;

class GardenScreenTest : public GameFixture {
protected:
    static GardenUIPanel& screen() { return GardenUIPanel::instance(); }

    /// Owns that many agents, and has these rooms built to level 5, where each shows four.
    static void begin(int agents, const std::vector<GardenType>& built) {
        // There are fifteen keys, so begin() must not be asked for more than fifteen agents.
        static const char* const keys[] = {"pip",   "maud",  "cobb",   "nettle", "dob",   "marigold", "barnaby", "suds",
                                           "flint", "tilly", "tallow", "quill",  "brine", "fizz",     "vesper"};
        for (int agent = 0; agent < agents; ++agent)
            grant(formatText("Character(Agent,{0}_0)", keys[agent]));
        // Taken after the grants, so that the load below keeps the new agents.
        ProfileData saved = profile();
        saved.Garden.clear();
        for (const GardenType type : built) {
            auto room = std::make_shared<GardenRecord>(type);
            room->level = 5;  // and finished long ago
            // Begun two days ago with one day of work, the room has been finished for a day.
            room->startUpgradeTime = now().addDays(-2);
            room->constructionTime = TimeSpan::fromDays(1);
            saved.Garden.push_back(room);
        }
        load(saved);
        // Rolled again after the load, so that the counts come from the agents and rooms set up
        // here.
        screen().rollModels();
    }
};

TEST_F(GardenScreenTest, AFewAgentsAllStandInTheRoster) {
    begin(3, {RewardMultiplier});
    EXPECT_EQ(screen().rosterCount(), 3);
    EXPECT_EQ(screen().placedCount(RewardMultiplier), 0);
    screen().rollModels();
    EXPECT_EQ(screen().rosterCount(), 3) << "a second roll hands the same agents out anew";
}

TEST_F(GardenScreenTest, TheRoomsAreServedInTurnAndEachHoldsFourAtMost) {
    begin(8, {RewardMultiplier, IncreaseDamage});
    EXPECT_EQ(screen().rosterCount(), 5);
    const int cellar = screen().placedCount(RewardMultiplier);
    const int hall = screen().placedCount(IncreaseDamage);
    // Three agents for two rooms can only split evenly as 2 and 1; which room gets the extra one
    // is left open.
    EXPECT_EQ(cellar + hall, 3);
    EXPECT_LE(std::abs(cellar - hall), 1);
    EXPECT_EQ(screen().placedCount(IncreaseIdleCash), 0);  // not built
}

TEST_F(GardenScreenTest, ARoomNeverTakesMoreThanItShows) {
    begin(15, {RewardMultiplier});
    EXPECT_EQ(screen().placedCount(RewardMultiplier), GardenUIPanel::MAX_DRAGON_PER_ROOM);
    EXPECT_EQ(screen().roomModels(RewardMultiplier)->Count(), GardenUIPanel::MAX_DRAGON_PER_ROOM);
}

TEST_F(GardenScreenTest, TheBuildersBarRunsDownWithTheTimeLeftOfTheWholeBuildingTime) {
    ScriptedAds::install();
    auto room = std::make_shared<GardenRecord>(IncreaseDamage);
    room->level = 2;  // the second level takes an hour to build
    room->startUpgradeTime = now().addMinutes(-15);
    room->constructionTime = TimeSpan::fromHours(1);
    GardenRoomElement element(IncreaseDamage, room, MutableSeq<GardenUIPanel::ModelPtr>::create());
    UIElement& timer = element.attach("timer");

    // The fill is the time left divided by the whole hour: 2700 / 3600 = 0.75. More time than the
    // whole, 4000 s, stays at a full bar.
    const struct {
        float remaining;
        float fill;
    } cases[] = {{3600, 1}, {2700, 0.75f}, {299, 299 / 3600.f}, {0, 0}, {4000, 1}};
    for (const auto& row : cases) {
        // The seconds are handed straight to the callback, so the clock need not move between the
        // rows.
        timer.getProperty("timeChangeCallback").as<OnElementCallback>().dispatch(Value(), row.remaining);
        // The default of -1 keeps a property that was never set from passing as the empty bar of
        // the 0 s row.
        EXPECT_FLOAT_EQ(timer.getProperty("fillPercent", -1.f), row.fill) << row.remaining << " s to go";
    }
}

}  // namespace
}  // namespace Kestin::Orvale
