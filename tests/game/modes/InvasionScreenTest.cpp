#include "game/flow/loading/LoadingPopupUIPanel.h"
#include "game/flow/popups/ConfirmationPopupUIPanel.h"
#include "game/modes/invasion/screens/InvasionUIPanel.h"
#include "game/persistence/save/AutoSaveController.h"
#include "game/persistence/statistics/StatisticController.h"
#include "tests/game/support/GameFixture.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace Kestin::Orvale {
namespace {

class InvasionScreenTest : public GameFixture {
protected:
    InvasionScreenTest() {
        ConfirmationPopupUIPanel::instance().initialize("UI/Popup/confirmation_popup_panel");
        LoadingPopupUIPanel::instance().initialize(LoadingPopupUIPanel::templatePath);
        screen().initialize("UI/Invasion/invasion_panel");
        LoadingPopupUIPanel::instance().inquire("LoadingLabel_Connecting", true);
    }

    static InvasionUIPanel& screen() { return InvasionUIPanel::instance(); }

    /// A directory where the save writes its next copy, so that the write fails.
    void blockTheSave() const {
        std::filesystem::create_directories(dataDirectory.path() / "temp");
        std::ofstream(dataDirectory.path() / "temp" / "keep") << "x";
    }
};

TEST_F(InvasionScreenTest, AnAcceptedNameOpensTheHelpPagesOnceSaved) {
    screen().onDisplayNameAccepted("Lanternjack");
    frame();
    frame();
    EXPECT_EQ(StatisticController::instance().getStatistic(StatisticController::USERNAME), "Lanternjack");
    EXPECT_FALSE(LoadingPopupUIPanel::instance().enabled());
    EXPECT_EQ(screen().currentView(), InvasionUIState::tutorial);
    EXPECT_FALSE(ConfirmationPopupUIPanel::instance().enabled());
}

// The name is the backend's already: a save that fails must neither leave the busy popup up for good nor pass for a
// success.
TEST_F(InvasionScreenTest, AFailedSaveAfterAnAcceptedNameStillOpensTheHelpPagesAndTellsTheFailure) {
    blockTheSave();
    screen().onDisplayNameAccepted("Lanternjack");
    frame();
    // The failed write of the statistic parks the writer; the next automatic save wakes it for this one.
    (void)AutoSaveController::instance().Save();
    for (int frames = 0; frames < 3; ++frames)
        frame();
    EXPECT_FALSE(LoadingPopupUIPanel::instance().enabled());
    EXPECT_EQ(screen().currentView(), InvasionUIState::tutorial);
    EXPECT_TRUE(ConfirmationPopupUIPanel::instance().enabled());
    EXPECT_THAT(log.warnings(), testing::Not(testing::Contains("saving worked")));
}

}  // namespace
}  // namespace Kestin::Orvale
