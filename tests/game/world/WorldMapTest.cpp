/*
 * Builds a button for each world and checks how it follows the profile, the purse and the current
 * world. The buttons exist before the profile is loaded, and the tests then change the game
 * through the controllers or a button press and read the buttons again. The fixture's helpers turn
 * states and labels into text, so that a failed expectation shows readable words.
 */
#include "game/config/tables/WorldInfo.h"
#include "game/world/costs/Cost.h"
#include "game/world/map/screens/WorldButtonElement.h"
#include "tests/game/support/InventoryFixture.h"
#include "zustage/ui/core/OnElementCallback.h"
#include "zustage/ui/elements/SelectableElement.h"

#include <map>
#include <memory>
#include <string>

namespace Kestin::Orvale {
namespace {

/// The map's buttons of all six worlds, as a player of the first age sees them.
class WorldButtons : public InventoryFixture {
protected:
    WorldButtons() {
        for (const WorldInfo* world : WorldInfoManager::instance().allValues())
            buttons[world->worldID] = std::make_shared<WorldButtonElement>(*world, mapSelectable);
        reload();  // as at start-up: the load sets the awaken level and then the current world
    }

    // Works only for worlds priced in currency; the cast is not checked.
    static BigInteger price(const std::string& world) {
        return WorldInfoManager::instance().at(world).getUnlockCost()->as<CurrencyCost>()->amount;
    }
    std::string state(const std::string& world) const { return toText(buttons.at(world)->currentState()); }
    std::string unlockButton(const std::string& world) const {
        return toText(buttons.at(world)->unlockButton().currentState());
    }
    std::string cost(const std::string& world) const {
        return buttons.at(world)->unlockButton().getProperty(WorldButtonElement::costLabel).as<std::string>();
    }
    bool unlockTakesTaps(const std::string& world) const { return buttons.at(world)->unlockButton().interactable(); }
    std::string amount(const std::string& world) const {
        return buttons.at(world)->openButton().getProperty(WorldButtonElement::amountLabel).as<std::string>();
    }
    /// What stands under the world's picture: "saved" (its coin and sum), "here" or nothing.
    std::string underPicture(const std::string& world) const {
        const WorldButtonElement& button = *buttons.at(world);
        // The savings are looked at first, so a button with both marks enabled would be reported
        // as "saved".
        return button.savingsPill().enabled() ? "saved" : button.hereBadge().enabled() ? "here" : "nothing";
    }
    // Calls the click callback directly and does not ask interactable(), so it works as a press
    // whether or not the button takes taps.
    void pressUnlock(const std::string& world) const {
        buttons.at(world)->unlockButton().getProperty("leftClickCallback").as<OnElementCallback>()(Value());
    }

    // Declared before the buttons that are built with it, so it is destroyed after them.
    SelectableElement mapSelectable;
    std::map<std::string, std::shared_ptr<WorldButtonElement>> buttons;
};

TEST_F(WorldButtons, EachWorldIsOpenBuyableOrSealedByItsRecordAndTheAwakenLevel) {
    EXPECT_EQ(state("1"), "active");
    EXPECT_EQ(amount("1"), "You are here");
    for (const char* world : {"2", "3"})
        EXPECT_EQ(state(world), "inactive") << world;
    for (const char* world : {"4", "5", "6"})
        EXPECT_EQ(state(world), "locked") << world << " belongs to an age that has not woken";

    // Only the awaken level is changed in a copy of the running profile, so the differences below
    // come from it alone.
    ProfileData awakened = profile();
    awakened.UnlockedAwaken = 1;
    load(awakened);
    EXPECT_EQ(state("4"), "inactive");
    EXPECT_EQ(cost("4"), "Unlock") << "the first world of an age is free, and says so rather than 0";
    EXPECT_THAT(cost("2"), testing::EndsWith("50.0t"));
    EXPECT_EQ(state("1"), "active") << "an open world stays open";
}

TEST_F(WorldButtons, TheUnlockButtonFollowsThePurseAndUnlocksOnlyWhatIsPaid) {
    EXPECT_EQ(unlockButton("2"), "inactive");
    EXPECT_TRUE(unlockTakesTaps("2")) << "a tap says what is missing";

    // One coin less than the price, then the last one: the button must change at exactly the
    // price, not above it.
    grant("Currency(Soft0," + (price("2") - 1).toString() + ")");
    EXPECT_EQ(unlockButton("2"), "inactive") << "one coin short";
    grant("Currency(Soft0,1)");
    EXPECT_EQ(unlockButton("2"), "active") << "exactly the price";

    pressUnlock("2");
    EXPECT_EQ(state("2"), "active");
    EXPECT_EQ(underPicture("2"), "nothing") << "a world that saved nothing shows no bare 0";
    // The purse held exactly the price, so 0 shows that it was charged once and in full.
    EXPECT_EQ(money(), 0);
    EXPECT_TRUE(worlds().getWorldRecord("2")->unlocked);
    EXPECT_EQ(state("3"), "inactive") << "only the pressed world is bought";
}

TEST_F(WorldButtons, AnOpenWorldShowsItsSavingsAndTheCurrentOneSaysSo) {
    grant("Currency(Soft0," + price("2").toString() + ")");
    ASSERT_TRUE(worlds().unlockWorld("2").value());
    // The amount is shown shortened: 1500 reads "1.50k".
    worlds().gainWorldIdleCash("2", 1500);
    EXPECT_EQ(amount("2"), "1.50k");
    EXPECT_EQ(underPicture("2"), "saved");
    EXPECT_EQ(underPicture("1"), "here");

    // Entering the world replaces its sum with the "here" text although the savings were not
    // collected, and moves the selection away from the first world.
    worlds().setMapID("2");
    EXPECT_EQ(amount("2"), "You are here");
    EXPECT_EQ(underPicture("2"), "here");
    EXPECT_EQ(underPicture("1"), "nothing");
    EXPECT_TRUE(buttons.at("2")->isSelected());
    EXPECT_FALSE(buttons.at("1")->isSelected());
}

}  // namespace
}  // namespace Kestin::Orvale
