#include "game/characters/inventory/InventoryController.h"
#include "game/config/tables/AgentInfo.h"
#include "game/flow/loading/LoadingPopupUIPanel.h"
#include "game/flow/menu/MenuUIPanel.h"
#include "game/flow/popups/ConfirmReceiveInventoryPopupUIPanel.h"
#include "game/flow/popups/ConfirmationPopupUIPanel.h"
#include "game/modes/bounty/BountyMissionController.h"
#include "game/modes/bounty/combat/BountyCombatController.h"
#include "game/modes/bounty/screens/BountyCombatInitializationState.h"
#include "game/modes/bounty/screens/BountyMissionCombatState.h"
#include "game/modes/bounty/screens/BountyMissionCombatUIPanel.h"
#include "game/persistence/save/ProfileData.h"
#include "game/world/combat/EnemyController.h"
#include "game/world/combat/EnemyDamageController.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "tests/game/support/GameFixture.h"
#include "tests/game/support/Tables.h"
#include "zuengine/concurrent/Futures.h"
#include "zuengine/observable/core/Map.h"
#include "zustage/services/assets/AssetManager.h"
#include "zustage/services/assets/pools/TemplatePoolManager.h"
#include "zustage/ui/binders/graphics/BaseSpriteBinder.h"
#include "zustage/ui/core/OnElementCallback.h"
#include "zustage/ui/core/UIRouter.h"
#include "zustage/ui/core/panels/PanelAnimation.h"
#include "zustage/ui/core/panels/UIRoot.h"

#include <gmock/gmock.h>

#include <functional>
#include <span>

namespace Kestin::Orvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BountyCombatTest : public GameFixture {
protected:
    BountyCombatTest()
        : GameFixture(Start::NewPlayer,
                      {BountyCombatInitializationState::shared(), BountyMissionCombatState::shared()}) {
        openBundles();
        // The win's reward cards want their pictures, which are not what this test looks at.
        BaseSpriteBinder::setSpriteLoader([](const std::string&) {
            return std::make_shared<Platform::Sprite>(std::make_shared<Platform::Texture>(1, 1));
        });
        UIRoot& root = UIRoot::instance();
        root.attachUI(MenuUIPanel::templatePath, MenuUIPanel::instance());
        root.attachUI("UI/Popup/confirmation_popup_panel", ConfirmationPopupUIPanel::instance());
        // As in the game, the cards of what a win pays are there from the start, and take each grant of it.
        root.attachUI("UI/Popup/confirmation_receive_inventory_popup_panel",
                      ConfirmReceiveInventoryPopupUIPanel::instance());
        root.attachUI(LoadingPopupUIPanel::templatePath, LoadingPopupUIPanel::instance());
        root.attachUI("UI/BountyMission/bounty_mission_combat_panel", BountyMissionCombatUIPanel::instance());
        const Future<bool> rooted = root.loadRoot("LocalUI/UIRoot");
        EXPECT_TRUE(playUntil([rooted] { return rooted.isCompleted(); }, 5));
        // The tower is always there beneath a bounty fight, with the pool of its damage numbers.
        const Future<> tower = Futures::sequence(std::vector<Future<>>{
            AssetManager::instance().loadSceneAsync("battle", LoadSceneMode::Additive, AssetLoadOption::ForceLoadLocal),
            TemplatePoolManager::instance().preloadAsset<EnemyDamageController>("Tower/damage_text", 10)});
        EXPECT_TRUE(playUntil([tower] { return tower.isCompleted(); }, 5));
        completed = BountyMissionController::instance().OnCompleteBountyMission().register_(
            [this](bool won) { results.push_back(won); });
    }

    /// An easy bounty of eight sulks, each paying five gems and nothing else.
    static void postBounty(const std::vector<std::string>& rewards = {"Token(HardCurrency,5)"}) {
        ProfileData saved = profile();
        saved.BountyMissions.clear();
        for (const Difficulty difficulty : {Difficulty::easy, Difficulty::normal}) {
            auto record = std::make_shared<BountyMissionRecord>(BountyMissionRecord{difficulty, 0, rewards});
            saved.BountyMissions.push_back(record);
        }
        load(saved);
    }

    static AgentPtr hire(const std::string& id) {
        return std::dynamic_pointer_cast<const AgentItem>(
            InventoryController::instance().addCharacterItem(id, CharacterType::Agent).value());
    }

    static void enterFight(std::vector<AgentPtr> agents, Difficulty difficulty = Difficulty::easy) {
        GameStateMachine::instance().goToState(
            GameState::BountyCombatInitialization,
            std::make_shared<BountyCombatInitializationStateParam>(std::move(agents), difficulty));
    }

    /// Plays until it holds, for at most that many seconds of game time.
    static bool playUntil(const std::function<bool()>& holds, double seconds = 60) {
        for (double played = 0; played < seconds; played += 0.05) {
            if (holds())
                return true;
            play(0.05);
        }
        return holds();
    }

    /// Closes the open question, which answers it as closed. Nothing plays a popup's tweens in these tests, so the end
    /// of its hide is given here.
    static void closeQuestion() {
        ConfirmationPopupUIPanel& popup = ConfirmationPopupUIPanel::instance();
        popup.hidePanel();
        const Value hidden(std::string(PanelAnimation::TWEEN_HIDE_PANEL));
        popup.getProperty(BinderProperty::tweenEndCallback).as<OnElementCallback>()(Value(), std::span(&hidden, 1));
        frame();
    }

    static bool inState(GameState state) { return GameStateMachine::instance().currentState() == state; }
    static BountyCombatController& fight() { return BountyCombatController::instance(); }
    static BountyMissionCombatUIPanel& hud() { return BountyMissionCombatUIPanel::instance(); }
    static BountyMissionPtr offered(Difficulty difficulty = Difficulty::easy) {
        return BountyMissionController::instance().missionRecordMap()->at(difficulty);
    }
    static int gems() {
        return InventoryController::instance().getStackableAmount(TokenItem::genKey(TokenType::HardCurrency));
    }

    /// Into the fight, past its call to start. That is an animation of the screen's template, which these tests do
    /// not load, so they give its end themselves.
    static void startFight(std::vector<AgentPtr> agents) {
        enterFight(std::move(agents));
        ASSERT_TRUE(playUntil([] { return inState(GameState::BountyCombat); }, 5));
        EXPECT_TRUE(fight().pause) << "nothing moves before the call to start";
        fight().startBattle();
        EXPECT_TRUE(hud().timerRunning());
    }

    Registration completed;
    std::vector<bool> results;
};

TEST_F(BountyCombatTest, AWonBountyPaysOnceAndPostsNewBounties) {
    postBounty();
    const BountyMissionPtr before = offered();
    const int gemsBefore = gems();
    startFight({hire("pip_0"), hire("maud_0")});

    EXPECT_EQ(fight().agentCount(), 2);
    EXPECT_TRUE(fight().shadowShown(1));
    EXPECT_FALSE(fight().shadowShown(2));
    const BountyMissionItemInfo& mission = *fight().currentMissionInfo();
    const BigIntFloat overall = BountyMissionController::instance().getOverallEnemyHp(BigIntFloat(mission.hpMultiplier),
                                                                                      mission.awaken, mission.rarity);
    EXPECT_EQ(fight().bountyEnimiesHP(), static_cast<BigInteger>(overall) / BigInteger(mission.monsterCount));

    // Every gloom falls as soon as it may be shot.
    ASSERT_TRUE(playUntil([] {
        for (const auto& enemy : fight().enemiesOnField())
            if (enemy->isAlive())
                enemy->instantKill();
        return fight().gameOver;
    }));
    EXPECT_GE(fight().currentEnemiesCount(), 1) << "the last gloom to fall wins, however many were to come";
    EXPECT_TRUE(hud().victoryShown());
    EXPECT_EQ(hud().victoryRewardCount(), std::ssize(before->rewards())) << "the win shows what it pays";
    EXPECT_FALSE(hud().timerRunning());
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_EQ(gems(), gemsBefore + 5);
    EXPECT_NE(offered(), before) << "a win posts new bounties";

    // The five gems come on a card, and the map once the player has seen it.
    ConfirmReceiveInventoryPopupUIPanel& card = ConfirmReceiveInventoryPopupUIPanel::instance();
    hud().onClickVictoryClose();
    ASSERT_TRUE(playUntil([&card] { return card.enabled(); }, 5));
    EXPECT_TRUE(inState(GameState::BountyCombat));
    card.map()
        ->getOrDefault({UIRouter::getRouteCode(0, "confirmButton"), UIRouter::tokenize("leftClickCallback")})
        .as<OnElementCallback>()(Value());
    ASSERT_TRUE(playUntil([] { return inState(GameState::UI_WorldMap); }, 5));
    EXPECT_FALSE(fight().sceneObject().activeSelf());
    EXPECT_THAT(fight().enemiesOnField(), IsEmpty());
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_THAT(log.errors(), IsEmpty());
}

// With nobody sent, every gloom walks to the line; only the first to arrive decides the fight.
TEST_F(BountyCombatTest, AGloomAtTheLineLosesTheFightOnceAndKeepsTheBounty) {
    postBounty();
    const BountyMissionPtr before = offered();
    const int gemsBefore = gems();
    startFight({});
    ASSERT_TRUE(playUntil([] { return fight().gameOver; }));
    EXPECT_TRUE(hud().defeatShown());
    EXPECT_FALSE(hud().victoryShown());

    play(10);  // the others reach the line too
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_EQ(offered(), before);
    EXPECT_EQ(gems(), gemsBefore);
    EXPECT_FALSE(hud().timerRunning());

    hud().onClickDefeatClose();
    frame();
    EXPECT_TRUE(inState(GameState::UI_WorldMap));
    EXPECT_THAT(log.errors(), IsEmpty());
}

// A gloom that is still playing its death when the player leaves goes back to its pool with the rest. Left alone it
// would report its death to the next fight, and win it.
TEST_F(BountyCombatTest, LeavingRecyclesTheGloomsThatAreStillDying) {
    postBounty();
    startFight({});
    ASSERT_TRUE(playUntil([] { return !fight().enemiesOnField().empty(); }));
    const Handle<EnemyController> dying = fight().enemiesOnField().front();
    const std::uint32_t life = dying->life();
    dying->instantKill();
    play(0.1);
    ASSERT_EQ(fight().dyingEnemies().size(), 1u);

    GameStateMachine::instance().goToState(GameState::UI_WorldMap);
    frame();
    EXPECT_THAT(fight().dyingEnemies(), IsEmpty());
    EXPECT_NE(dying->life(), life) << "it is back in its pool";

    startFight({});
    play(3);
    EXPECT_THAT(results, IsEmpty());
    EXPECT_FALSE(fight().gameOver);
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(BountyCombatTest, AskingToLeaveHoldsTheFightUntilThePlayerStays) {
    postBounty();
    startFight({hire("pip_0")});
    ASSERT_TRUE(playUntil([] { return !fight().enemiesOnField().empty(); }));
    hud().onClickCancel();
    EXPECT_TRUE(fight().pause);
    EXPECT_FALSE(hud().timerRunning());
    EXPECT_EQ(fight().tryGetTarget(), nullptr) << "nobody shoots while the question is open";
    EXPECT_TRUE(ConfirmationPopupUIPanel::instance().enabled());

    closeQuestion();
    EXPECT_FALSE(fight().pause);
    EXPECT_TRUE(hud().timerRunning());
    EXPECT_TRUE(inState(GameState::BountyCombat));
    EXPECT_THAT(results, IsEmpty());
}

// A lamplighter that the tables do not know, as after an update that took one out: the busy popup must not stay up
// for good with the back key off.
TEST_F(BountyCombatTest, AFailedSetUpTellsThePlayerAndGoesBackToTheMapWhenAnswered) {
    postBounty();
    enterFight({std::make_shared<AgentItem>(ItemID(900), "ghost_0")});
    ASSERT_TRUE(playUntil([] { return ConfirmationPopupUIPanel::instance().enabled(); }, 5));
    EXPECT_FALSE(LoadingPopupUIPanel::instance().enabled());
    EXPECT_TRUE(GameStateMachine::instance().allowBackButton);
    EXPECT_TRUE(inState(GameState::BountyCombatInitialization)) << "the map comes when the player has read it";
    EXPECT_THAT(log.exceptions(), testing::Contains(testing::HasSubstr("ghost_0")));

    closeQuestion();
    EXPECT_TRUE(inState(GameState::UI_WorldMap));
    EXPECT_THAT(results, IsEmpty());
}

}  // namespace
}  // namespace Kestin::Orvale
