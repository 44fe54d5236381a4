#include "game/flow/idle/IdleSummaryUIPanel.h"
#include "game/flow/menu/MenuUIPanel.h"
#include "game/flow/states/screens/IdleSummaryState.h"
#include "game/persistence/save/ProfileData.h"
#include "game/world/progress/UserProfileController.h"
#include "tests/game/support/GameFixture.h"
#include "zustage/services/assets/AssetManager.h"
#include "zustage/ui/core/panels/UIRoot.h"

#include <gtest/gtest.h>

namespace Kestin::Orvale {
namespace {

UserProfileController& worlds() {
    return UserProfileController::instance();
}

/// The welcome-back's state over plain ones, before an empty tower; its panels never arrive, which its state does not
/// wait for.
class WelcomeBack : public GameFixture {
protected:
    WelcomeBack() : GameFixture(Start::NewPlayer, {IdleSummaryState::shared()}) {
        openBundles();
        const Future<> tower =
            AssetManager::instance().loadSceneAsync("battle", LoadSceneMode::Additive, AssetLoadOption::ForceLoadLocal);
        for (int frames = 0; frames < 100 && !tower.isCompleted(); ++frames)
            play(0.05);
        EXPECT_TRUE(tower.isCompleted());
        UIRoot::instance().attachUI(MenuUIPanel::templatePath, MenuUIPanel::instance());
        UIRoot::instance().attachUI("UI/IdleSummary/idle_summary_panel", IdleSummaryUIPanel::instance());
    }

    static void welcomeBack() {
        GameStateMachine::instance().goToState(GameState::UI_IdleSummary,
                                               std::make_shared<IdleSummaryState::Param>("1"));
    }
};

// A welcome-back left for another screen belongs to the player who was reset, even where the next one has earnings in
// the same world: the next player's earnings start anew when the world is left, and none comes back at the tower.
TEST_F(WelcomeBack, ANewPlayerInheritsNoWaitingWelcomeBack) {
    worlds().getWorldRecord("1");
    worlds().gainWorldIdleCash("1", 5);
    load(profile());
    welcomeBack();
    ASSERT_EQ(GameStateMachine::instance().currentState(), GameState::UI_IdleSummary);
    goTo(GameState::UI_Referral);

    resetUser();
    ASSERT_EQ(worlds().getWorldRecord("1")->savedIdleCash, 5);
    IdleSummaryState::instance().restartIdleEarnings("1");
    EXPECT_EQ(worlds().getWorldRecord("1")->savedIdleCash, 0);
    worlds().gainWorldIdleCash("1", 5);
    EXPECT_FALSE(IdleSummaryState::instance().resumeWaiting("1"));
    EXPECT_EQ(GameStateMachine::instance().currentState(), GameState::Battle);
}

}  // namespace
}  // namespace Kestin::Orvale
