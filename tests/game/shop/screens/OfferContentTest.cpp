/*
 * Checks the pictures of offers and gifts in two ways. The first test lets a picture fail to load
 * and looks at whether the current offer then counts as seen; the second compares the portrait on
 * a card with the one in the agent table. The constructor loads a profile whose starter offer has
 * not been shown, and the first test relies on this: hasPop has to be false before any picture
 * fails.
 */
#include "game/config/tables/AgentInfo.h"
#include "game/persistence/save/ProfileData.h"
#include "game/shop/packages/PackageController.h"
#include "game/shop/packages/screens/PackagePopupUIPanel.h"
#include "game/shop/packages/screens/UIOnDemandPopupPackageElement.h"
#include "game/shop/products/screens/FirstPurchaseGiftPopupPanel.h"
#include "game/world/rewards/Reward.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/scene/SceneObject.h"
#include "tests/game/support/GameFixture.h"
#include "zuengine/observable/core/Map.h"
#include "zustage/ui/core/UIRouter.h"
#include "zustage/ui/core/ZuScope.h"

#include <gmock/gmock.h>

namespace Kestin::Orvale {
namespace {

// The smallest scene that loads content: a scope that holds the element's properties, and the
// binder that acts on them.
constexpr char contentTemplate[] =
    "<template><node name='content'><ZuScope/><WidgetOnDemandPopupPackageBinder/></node></template>";
constexpr char missing[] = "UI/Shop/Offers/offer_missing";

class OfferContentTest : public GameFixture {
protected:
    /// The starter offer is due and has not been shown yet.
    OfferContentTest() {
        ProfileData saved = profile();
        const auto record = std::make_shared<PackageRecord>();
        record->currentId = "Package_Popup_starter";
        saved.PackageRecord = record;
        load(saved);
    }

    static bool offerStarted() { return PackageController::instance().package().getValue()->hasPop; }

    /// Asks for content that is not there and lets the load fail.
    static void loadMissing(UIOnDemandPopupPackageElement& content) {
        SceneObject& bound = SceneTemplate::fromXml(contentTemplate)->instantiate();
        // Bound before the path is set, so the request reaches a node that is there to load it.
        bound.getComponent<ZuScope>()->setProperty(content.map());
        content.setModel(missing);
        // A load that fails also counts as loaded, which ends the loop; ten frames are the limit
        // if it never does.
        for (int i = 0; i < 10 && !content.isPackageLoaded(missing); ++i)
            frame();
        // Removed at once, so the node does not stay bound to an element that the test is about to
        // drop.
        bound.destroyNow();
    }
};

// Only the offer's own picture stands for the offer: when another popup's picture fails, the offer has not been seen.
TEST_F(OfferContentTest, AFailedGiftPictureOnlyReportsAndAFailedOfferPictureStartsTheOffer) {
    // The gift has to come first: once the offer's picture has failed, the offer stays started and
    // the check for false would mean nothing.
    UIOnDemandPopupPackageElement gift(false);
    loadMissing(gift);
    EXPECT_TRUE(gift.isPackageLoaded(missing));
    EXPECT_FALSE(offerStarted());
    EXPECT_THAT(log.errors(), testing::Contains(testing::HasSubstr("Failed to load asset: " + std::string(missing))));

    UIOnDemandPopupPackageElement offer(true);
    loadMissing(offer);
    EXPECT_TRUE(offer.isPackageLoaded(missing));
    EXPECT_TRUE(offerStarted());
}

TEST_F(OfferContentTest, AnOfferedAgentIsPicturedInTheFormThatIsSold) {
    // Returns the value itself and not a reference, because the cards passed in are temporaries
    // that are gone after the comparison.
    const auto portrait = [](const UIElement& card) {
        return card.map()->getOrDefault({0, UIRouter::tokenize("texture2d")});
    };
    // The ids end in different forms, _0 and _1, so a card that pictured one fixed form would miss
    // the path of "aurora_1" or of the others.
    for (const char* id : {"tallow_0", "ampere_0", "aurora_1"}) {
        const CharacterReward reward(CharacterType::Agent, id);
        const std::string& sold = AgentInfoManager::instance().at(id).portraitPath;
        EXPECT_EQ(portrait(PackageCharacterElement(reward)), sold) << "offer " << id;
        EXPECT_EQ(portrait(ProductFeatureReward(reward)), sold) << "gift " << id;
    }
}

}  // namespace
}  // namespace Kestin::Orvale
