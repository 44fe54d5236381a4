/*
 * Opens the prestige popup with inquire() and reads its properties as text, before and after money
 * arrives. One test watches the cost lose its colour when it becomes payable; the other loads a
 * finished age, where the cost gives way to a fixed text.
 */
#include "game/persistence/save/ProfileData.h"
#include "game/progression/prestige/PrestigeController.h"
#include "game/progression/prestige/screens/PrestigePopupUIPanel.h"
#include "game/world/costs/Cost.h"
#include "tests/game/support/GameFixture.h"

namespace Kestin::Orvale {
namespace {

/// The prestige popup of the first age, apart from its template.
class PrestigePopup : public GameFixture {
protected:
    PrestigePopup() { popup().initialize("UI/Prestige/prestige_popup_panel"); }

    static PrestigePopupUIPanel& popup() { return PrestigePopupUIPanel::instance(); }
    static std::string shown(std::string_view property) { return popup().getProperty(property).toString(); }
    // The bare amount, for use in a grant; the cost's own toString() gives the displayed text
    // instead.
    static std::string price() {
        return PrestigeController::instance().getNextCost(0)->as<CurrencyCost>()->amount.toString();
    }
};

TEST_F(PrestigePopup, TheCostTurnsRedWhileItCannotBePaidAndPlainOnceItCan) {
    popup().inquire(0);
    EXPECT_EQ(shown("current"), "1x");
    EXPECT_EQ(shown("next"), "3x");
    const std::string cost = PrestigeController::instance().getNextCost(0)->toString();
    EXPECT_EQ(shown("cost"), "<color=#FF0000>" + cost + "</color>");

    // There is no second inquire(): the open popup must drop the colour tag by itself.
    grant("Currency(Soft0," + price() + ")");
    EXPECT_EQ(shown("cost"), cost) << "the popup follows the purse while it is open";
}

TEST_F(PrestigePopup, TheLastStepShowsItsEndAndWatchesNoCost) {
    ProfileData maxed = profile();
    // Step 7 has to be the last one in the table; the assertion below stops the test if it is not.
    maxed.Prestige[0] = 7;
    load(maxed);
    ASSERT_TRUE(PrestigeController::instance().isPrestigeMax(0));

    popup().inquire(0);
    EXPECT_EQ(shown("current"), "750x");
    EXPECT_EQ(shown("next"), "MAX");
    EXPECT_EQ(shown("cost"), "Nothing more to gain");
    grant("Currency(Soft0,1000)");
    EXPECT_EQ(shown("cost"), "Nothing more to gain");
}

}  // namespace
}  // namespace Kestin::Orvale
