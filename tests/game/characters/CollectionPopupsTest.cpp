/*
 * Drives the gallery, portrait and newcomer popups without any templates, by reading the
 * properties they publish and calling the callbacks they store there. The popups are singletons
 * that live through several loads and asks, so the tests mostly check what a second load or ask
 * does to the state left by the first. An ask returns a future, which is answered, refused or
 * aborted depending on what the popup is doing when the next one arrives. shownAt() is the common
 * way to look into a popup's tree.
 */
#include "game/characters/gacha/screens/GachaAgentDetailPopupUIPanel.h"
#include "game/characters/gallery/screens/GalleryPopupUIPanel.h"
#include "game/characters/gallery/screens/PortraitPopupUIPanel.h"
#include "game/characters/inventory/InventoryController.h"
#include "game/config/tables/AgentInfo.h"
#include "game/persistence/save/ProfileData.h"
#include "tests/game/support/GameFixture.h"
#include "zuengine/concurrent/FutureAbortedException.h"
#include "zuengine/observable/core/Map.h"
#include "zustage/ui/core/OnElementCallback.h"
#include "zustage/ui/core/UIRouter.h"

namespace Kestin::Orvale {
namespace {

/// The popups of the collection, built before the first save is read as at start-up.
class CollectionPopups : public GameFixture {
protected:
    // The popups are initialized while no save is loaded, so each test begins with a load() and
    // shows that they follow it rather than read the profile once when built.
    CollectionPopups() : GameFixture(Start::Unloaded) {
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

TEST_F(CollectionPopups, EveryLoadSetsOneTabForEachUnlockedAwakenLevel) {
    EXPECT_EQ(gallery().tabCount(), 0);
    load(withAwaken(0));
    EXPECT_EQ(gallery().tabCount(), 1) << "the load's own 0 makes the first tab";
    load(withAwaken(1));
    EXPECT_EQ(gallery().tabCount(), 2);
    // Going back from 1 to 0 takes a tab away again: a load replaces the tabs of the save before
    // it instead of adding to them.
    load(withAwaken(0));
    EXPECT_EQ(gallery().tabCount(), 1);
}

TEST_F(CollectionPopups, AnAgentLightsUpWhenItJoinsTheCollectionWhileTheGalleryIsOpen) {
    load(withAwaken(0));
    gallery().inspect();
    const std::string& pip = AgentInfoManager::instance().get(1, 0).id;
    EXPECT_FALSE(gallery().showsOwned(pip));
    // The gallery is already open here and is not asked to refresh, so it has to follow the
    // inventory by itself.
    ASSERT_FALSE(InventoryController::instance().addCharacterItem(pip, CharacterType::Agent).hasException());
    EXPECT_TRUE(gallery().showsOwned(pip));
}

TEST_F(CollectionPopups, ASelectionIsAbortedByTheNextOneAndByClosing) {
    load(withAwaken(1));
    const auto first = gallery().inquire(0, 1, true);
    // The arguments are the same on purpose: even a repeated question ends the one before it. Only
    // the newer future stays open, until the panel is hidden.
    const auto second = gallery().inquire(0, 1, true);
    ASSERT_TRUE(first.isCompleted());
    EXPECT_THROW(std::rethrow_exception(first.exception()), FutureAbortedException);
    EXPECT_FALSE(second.isCompleted());
    gallery().hidePanel();
    ASSERT_TRUE(second.isCompleted());
    EXPECT_THROW(std::rethrow_exception(second.exception()), FutureAbortedException);
}

/// What a popup shows at a path of its tree, such as {"detail", "awaken"}.
Value shownAt(const UIElement& panel, std::initializer_list<std::string_view> path, std::string_view property) {
    // The route is folded up from 0, one step at a time: {"detail", "awaken"} first gives the code
    // of "detail" under 0, then that of "awaken" under the result. A property that was never set
    // yields a default value and not an error, so a mistyped path shows up as a failed comparison.
    RouteCode route = 0;
    for (const std::string_view step : path)
        route = UIRouter::getRouteCode(route, step);
    return panel.map()->getOrDefault({route, UIRouter::tokenize(property)});
}

TEST_F(CollectionPopups, OnlyAnUnmetMoonlitFormOfAnOwnedAgentOffersItsAwakening) {
    load(withAwaken(0));
    auto& portrait = PortraitPopupUIPanel::instance();
    const AgentInfoManager& rows = AgentInfoManager::instance();
    // The first number of get() picks the agent and the second its form, so (1, 0) is the plain
    // form of agent 1 and (1, 1) its moonlit one. Owning the former is what makes the latter's
    // button appear.
    ASSERT_FALSE(
        InventoryController::instance().addCharacterItem(rows.get(1, 0).id, CharacterType::Agent).hasException());

    // Nobody waits for the answer here, so an empty handler takes the failure if the ask ends in
    // one.
    portrait.inquire(rows.get(1, 1)).onFailure([] {});
    EXPECT_EQ(shownAt(portrait, {"evolveButton"}, "enable"), Value(true));
    EXPECT_EQ(shownAt(portrait, {"evolveButton"}, "state"), "inactive") << "no moonlit world is open yet";
    EXPECT_EQ(shownAt(portrait, {"evolveButton"}, "interactable"), Value(false));
    EXPECT_EQ(shownAt(portrait, {"detail"}, "color"), Value(Color::black())) << "a silhouette until it is met";

    load(withAwaken(1));
    // The load replaced the collection along with the awaken level, so the agent has to be added
    // again before the button can become active.
    ASSERT_FALSE(
        InventoryController::instance().addCharacterItem(rows.get(1, 0).id, CharacterType::Agent).hasException());
    portrait.inquire(rows.get(1, 1)).onFailure([] {});
    EXPECT_EQ(shownAt(portrait, {"evolveButton"}, "state"), "active");
    EXPECT_EQ(shownAt(portrait, {"evolveButton"}, "interactable"), Value(true));

    // Two reasons for no button: the first form is a plain one, and the second is moonlit but
    // belongs to agent 20, whose plain form is not owned.
    for (const AgentInfo* other : {&rows.get(1, 0), &rows.get(20, 1)}) {
        portrait.inquire(*other).onFailure([] {});
        EXPECT_EQ(shownAt(portrait, {"evolveButton"}, "enable"), Value(false)) << other->id;
    }
    // The loop asked for agent 20 last, so the popup must have moved on to its name.
    EXPECT_EQ(shownAt(portrait, {"detail"}, "name").toString(), rows.get(20, 1).displayName.localized());
}

TEST_F(CollectionPopups, ATappedPortraitZoomsInStillASilhouetteUntilAShortTouch) {
    load(withAwaken(0));
    auto& portrait = PortraitPopupUIPanel::instance();
    const AgentInfo& unmet = AgentInfoManager::instance().get(1, 1);
    portrait.inquire(unmet).onFailure([] {});

    // Calling the stored callback stands in for a tap on the portrait.
    shownAt(portrait, {"detail"}, "leftClickCallback").as<OnElementCallback>()(Value());
    // The close button goes at once, while the picture changes places only when the "hide_detail"
    // tween reports its end.
    EXPECT_EQ(shownAt(portrait, {"closeButton"}, "enable"), Value(false));
    // No template plays the tweens here: the detail's end of "hide_detail" is given by hand.
    shownAt(portrait, {"detail"}, "tweenEndCallback")
        .as<OnElementCallback>()
        .dispatch(Value(), std::string("hide_detail"));
    EXPECT_EQ(shownAt(portrait, {"pinch"}, "enable"), Value(true));
    EXPECT_EQ(shownAt(portrait, {"detail"}, "enable"), Value(false));
    EXPECT_EQ(shownAt(portrait, {"pinch"}, "texture2d"), unmet.portraitPath);
    EXPECT_EQ(shownAt(portrait, {"pinch"}, "color"), Value(Color::black())) << "zooming in must not unveil it";

    // The two values lie on either side of the limit for a short touch: 0.4 leaves the zoom up,
    // and 0.05 ends it and brings back both the detail and the close button.
    portrait.handlePinchState(0.4f);
    EXPECT_EQ(shownAt(portrait, {"pinch"}, "enable"), Value(true)) << "a pinch or a pan keeps the zoom";
    portrait.handlePinchState(0.05f);
    EXPECT_EQ(shownAt(portrait, {"pinch"}, "enable"), Value(false));
    EXPECT_EQ(shownAt(portrait, {"detail"}, "enable"), Value(true));
    EXPECT_EQ(shownAt(portrait, {"closeButton"}, "enable"), Value(true));
}

TEST_F(CollectionPopups, ANewcomerShowsItsUnmetMoonlitFormGreyedInItsFigureAndItsPortrait) {
    load(withAwaken(0));
    auto& detail = GachaAgentDetailPopupUIPanel::instance();
    detail.initialize("UI/Gacha/gacha_agent_detail_popup_panel");
    const AgentInfoManager& rows = AgentInfoManager::instance();

    // The second argument says that the agent is a newcomer. It turns on the "new" mark and greys
    // the moonlit form, which has not been met.
    detail.inquire(rows.get(3, 0), true);
    EXPECT_EQ(shownAt(detail, {"detail", "new"}, "enable"), Value(true));
    EXPECT_EQ(shownAt(detail, {"Awaken0"}, "color"),
              Value(GachaAgentDetailPopupUIPanel::AwakenModelIconElement::NormalColor));
    EXPECT_EQ(shownAt(detail, {"Awaken1"}, "color"),
              Value(GachaAgentDetailPopupUIPanel::AwakenModelIconElement::LockColor));
    EXPECT_EQ(shownAt(detail, {"Awaken1"}, "modelPath"), rows.get(3, 1).uiModelPath);

    // Tapping the second figure switches the large picture to that form, which keeps the grey of
    // its figure.
    shownAt(detail, {"Awaken1"}, "leftClickCallback").as<OnElementCallback>()(Value());
    EXPECT_EQ(shownAt(detail, {"detail", "texture"}, "texture2d"), rows.get(3, 1).portraitPath);
    EXPECT_EQ(shownAt(detail, {"detail", "texture"}, "state"), "False");
    EXPECT_EQ(shownAt(detail, {"detail", "texture"}, "color"),
              Value(GachaAgentDetailPopupUIPanel::AwakenModelIconElement::LockColor));

    // The greeting has to be answered first, as an ask made while it is up would be refused.
    shownAt(detail, {"okButton"}, "leftClickCallback").as<OnElementCallback>()(Value());
    detail.inquire(rows.get(3, 1), false);
    EXPECT_EQ(shownAt(detail, {"detail", "new"}, "enable"), Value(false));
    // Asked about the moonlit form, the popup still puts the plain one in the first figure and the
    // moonlit one in the second, now in its normal colour.
    EXPECT_EQ(shownAt(detail, {"Awaken0"}, "modelPath"), rows.get(3, 0).uiModelPath);
    EXPECT_EQ(shownAt(detail, {"Awaken1"}, "color"),
              Value(GachaAgentDetailPopupUIPanel::AwakenModelIconElement::NormalColor));
}

TEST_F(CollectionPopups, AGreetingIsNeitherDisplacedNorLeftOpenByAnotherAsk) {
    load(withAwaken(0));
    auto& detail = GachaAgentDetailPopupUIPanel::instance();
    detail.initialize("UI/Gacha/gacha_agent_detail_popup_panel");
    const AgentInfoManager& rows = AgentInfoManager::instance();
    // Tells a pending future, "open", from one answered with true or false, so that each stage
    // below can be compared as text.
    const auto answer = [](const Future<bool>& asked) {
        return asked.isCompleted() ? toText(asked.value()) : std::string("open");
    };
    const auto pressOk = [&] { shownAt(detail, {"okButton"}, "leftClickCallback").as<OnElementCallback>()(Value()); };

    const auto greeting = detail.inquire(rows.get(3, 0), true);
    // A greeting that is on screen wins over the later ask, which gets false without changing what
    // is shown.
    const auto over = detail.inquire(rows.get(1, 0), false);
    EXPECT_EQ(answer(over), "False") << "refused at once";
    EXPECT_EQ(shownAt(detail, {"detail", "new"}, "enable"), Value(true)) << "the greeting stays up";
    pressOk();
    EXPECT_EQ(answer(greeting), "True");

    const auto putAway = detail.inquire(rows.get(1, 0), true);
    // Hiding the panel this way does not settle the future. The greeting no longer holds the
    // popup, though, so the following ask takes over and answers the old one with false.
    detail.hidePanelImmediate();
    EXPECT_EQ(answer(putAway), "open") << "a greeting put away is still to be answered";
    const auto next = detail.inquire(rows.get(2, 0), true);
    EXPECT_EQ(answer(putAway), "False") << "and the next ask settles it";
    pressOk();
    EXPECT_EQ(answer(next), "True");
}

}  // namespace
}  // namespace Kestin::Orvale
