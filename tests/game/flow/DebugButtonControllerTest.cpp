/*
 * Checks the debug overlay in two ways: its grid as plain arithmetic on a screen size, and its
 * commands by running a button's action and reading the inventory afterwards. The first needs no
 * scene, while the second puts the overlay on a scene object and plays a frame before the test
 * body.
 */
#include "game/flow/debug/DebugButtonController.h"
#include "game/characters/inventory/InventoryController.h"
#include "game/characters/items/StackableItem.h"
#include "platform/scene/SceneObject.h"
#include "tests/game/support/GameFixture.h"

#include <algorithm>

namespace Kestin::Orvale {
namespace {

using Overlay = DebugButtonController;

TEST(DebugButtonControllerTest, TheGridGrowsWithTheScreenFromItsSmallestSize) {
    EXPECT_EQ(Overlay::buttonWidth(257), 80);
    EXPECT_EQ(Overlay::buttonHeight(456), 26);
    const Rect fourth = Overlay::buttonArea(3, 257, 456);  // three columns
    EXPECT_EQ(fourth.x, 10);
    EXPECT_EQ(fourth.y, 26);

    // Sizes grow in proportion to a 257 by 456 screen: 80 * 1080 / 257 is 336.2, and 26 * 1920 /
    // 456 is 109.5.
    EXPECT_NEAR(Overlay::buttonWidth(1080), 336.2, 0.05);
    EXPECT_NEAR(Overlay::buttonHeight(1920), 109.5, 0.05);
    EXPECT_EQ(Overlay::buttonArea(3, 1080, 1920).y, Overlay::buttonHeight(1920));
    EXPECT_EQ(Overlay::GetScaledFontSize(1080, 12), 50);
    EXPECT_EQ(Overlay::buttonWidth(100), 80);  // never smaller
}

class DebugCommandsTest : public GameFixture {
protected:
    DebugCommandsTest() {
        overlay = SceneObject::create("overlay").addComponent<Overlay>();
        frame();
    }

    void run(const std::string& label) const {
        const auto& buttons = overlay->buttons();
        const auto found = std::ranges::find(buttons, label, &DebugButton::functionName);
        // A failed ASSERT returns from run() alone, which keeps the end iterator from being
        // dereferenced; the test itself goes on.
        ASSERT_NE(found, buttons.end()) << label;
        found->action();
    }

    static int gems() {
        return InventoryController::instance().getStackableAmount(TokenItem::genKey(TokenType::HardCurrency));
    }

    Handle<Overlay> overlay;
};

TEST_F(DebugCommandsTest, HasItsTwentySevenCommandsAndClearsWhatItGrants) {
    EXPECT_EQ(overlay->buttons().size(), 27u);
    run("Reset Hard");  // with none held
    EXPECT_EQ(gems(), 0);
    run("+Hard");
    EXPECT_EQ(gems(), 1'000'000'000);
    run("Reset Hard");
    EXPECT_EQ(gems(), 0);
    EXPECT_EQ(overlay->currencyValue().toString(), "1" + std::string(125, '0'));
}

}  // namespace
}  // namespace Kestin::Orvale
