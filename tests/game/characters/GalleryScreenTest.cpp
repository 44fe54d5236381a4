/*
 * Drives the gallery through the shared panel singletons and checks that its tabs follow the
 * loaded profile, that a newly collected agent lights up, and that pending selections are aborted.
 * The fixture initializes both panels while no profile is loaded, so each test loads one before it
 * relies on what the gallery shows.
 */
#include "game/characters/gallery/screens/GalleryPopupUIPanel.h"
#include "game/characters/gallery/screens/PortraitPopupUIPanel.h"
#include "game/characters/inventory/InventoryController.h"
#include "game/config/tables/AgentInfo.h"
#include "game/persistence/save/ProfileData.h"
#include "tests/game/support/GameFixture.h"
#include "zuengine/concurrent/FutureAbortedException.h"

namespace Kestin::Orvale {
namespace {

/// The gallery is built before the first save is read, as at start-up.
class GalleryScreen : public GameFixture {
protected:
    GalleryScreen() : GameFixture(Start::Unloaded) {
        gallery().initialize("UI/Gallery/gallery_popup_panel");
        PortraitPopupUIPanel::instance().initialize("UI/Gallery/portrait_popup_panel");
    }

    static GalleryPopupUIPanel& gallery() { return GalleryPopupUIPanel::instance(); }
    static ProfileData withAwaken(int awaken) {
        ProfileData saved;
        saved.UnlockedAwaken = awaken;
        return saved;
    }
};

TEST_F(GalleryScreen, EveryLoadSetsOneTabForEachUnlockedAwakenLevel) {
    EXPECT_EQ(gallery().tabCount(), 0);
    load(withAwaken(0));
    EXPECT_EQ(gallery().tabCount(), 1) << "the load's own 0 makes the first tab";
    load(withAwaken(1));
    EXPECT_EQ(gallery().tabCount(), 2);
    // The count has to fall as well as rise: tabs are set anew from the loaded level, so going
    // from level 1 back to 0 leaves one tab.
    load(withAwaken(0));
    EXPECT_EQ(gallery().tabCount(), 1);
}

TEST_F(GalleryScreen, AnAgentLightsUpWhenItJoinsTheCollectionWhileTheGalleryIsOpen) {
    load(withAwaken(0));
    gallery().inspect();
    const std::string& pip = AgentInfoManager::instance().get(1, 0).id;
    EXPECT_FALSE(gallery().showsOwned(pip));
    // The agent goes straight into the inventory and the panel is not called again, so the open
    // gallery has to notice the change by itself.
    ASSERT_FALSE(InventoryController::instance().addCharacterItem(pip, CharacterType::Agent).hasException());
    EXPECT_TRUE(gallery().showsOwned(pip));
}

TEST_F(GalleryScreen, ASelectionIsAbortedByTheNextOneAndByClosing) {
    load(withAwaken(1));
    const auto first = gallery().inquire(0, 1, true);
    // Equal arguments still make a new selection: it ends the first with an exception and stays
    // pending itself until the panel is hidden.
    const auto second = gallery().inquire(0, 1, true);
    ASSERT_TRUE(first.isCompleted());
    EXPECT_THROW(std::rethrow_exception(first.exception()), FutureAbortedException);
    EXPECT_FALSE(second.isCompleted());
    gallery().hidePanel();
    ASSERT_TRUE(second.isCompleted());
    EXPECT_THROW(std::rethrow_exception(second.exception()), FutureAbortedException);
}

}  // namespace
}  // namespace Kestin::Orvale
