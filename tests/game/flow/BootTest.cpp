#include "game/config/text/LocalizationInfo.h"
#include "game/flow/loading/LoadingPopupUIPanel.h"
#include "game/flow/loading/LoadingUIPanel.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/flow/states/Registry.h"
#include "platform/local/ads/LocalAds.h"
#include "platform/local/backend/LocalBackend.h"
#include "platform/local/recording/RecordingServices.h"
#include "platform/local/store/LocalStore.h"
#include "platform/services/Service.h"
#include "tests/game/support/GameFixture.h"

#include <gmock/gmock.h>

namespace Kestin::Orvale {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// Puts the game's own state of that id into the machine before the fixture fills the rest with plain ones.
struct RealState {
    explicit RealState(GameState id) {
        for (const Registry::StateGetter getState : Registry::states()) {
            if (const auto state = getState(); state->stateId() == id)
                GameStateMachine::instance().registerState(state, "Bootstrapping");
        }
    }
};

/// The boot's last step, over the local services, with none of the game's files: nothing can be loaded.
class BootTest : private RealState, public GameFixture {
protected:
    BootTest() : RealState(GameState::Initialization), GameFixture(Start::Unloaded) {
        using namespace Platform;
        Service<IBackend>::install(std::make_shared<LocalBackend>(dataDirectory.path() / "backend.sqlite",
                                                                  [] { return std::vector<int>(11); }));
        Service<IAdMediation>::install(std::make_shared<LocalAds>([](auto) {}));
        Service<IStore>::install(std::make_shared<LocalStore>([](auto&&...) {}, [](auto&&) { return 1.0; }));
        Service<IAnalytics>::install(std::make_shared<LocalAnalytics>());
        Service<IAttribution>::install(std::make_shared<LocalAttribution>());
        Service<INotificationCenter>::install(std::make_shared<LocalNotifications>());
        LoadingPopupUIPanel::instance().initialize(LoadingPopupUIPanel::templatePath);
    }
};

// Without its atlas and scene the world has nothing to be built in, so the boot must stop where it is and say so.
TEST_F(BootTest, AWorldThatCannotBeLoadedStopsTheBootOnTheLoadingScreen) {
    goTo(GameState::Initialization);
    play(5);
    EXPECT_EQ(GameStateMachine::instance().currentState(), GameState::Initialization);
    EXPECT_THAT(log.exceptions(), Contains(HasSubstr("Atlas/map_1")));
    EXPECT_EQ(LoadingUIPanel::instance().getProperty("state", std::string()),
              LocalizationInfoManager::instance().getString("Loading_Failed"));
}

}  // namespace
}  // namespace Kestin::Orvale
