#include "game/flow/loading/LoadingUIPanel.h"
#include "tests/game/support/GameFixture.h"
#include "zuengine/concurrent/Promise.h"

#include <gmock/gmock.h>

namespace Kestin::Orvale {
namespace {

class LoadingBarTest : public GameFixture {
protected:
    /// A stage whose progress the test sets.
    struct Stage {
        Stage() : promise([this] { return progress; }) {}

        float progress = 0;
        Promise<void> promise;
    };

    LoadingUIPanel& loading = LoadingUIPanel::instance();
};

TEST_F(LoadingBarTest, EachStageFillsItsShareOfTheBarWhichNeverMovesBackUntilTheLoadingIsOver) {
    Stage scene;
    loading.monitorProgress(scene.promise.future(), 0.6f);
    scene.progress = 0.5f;
    frame();
    EXPECT_FLOAT_EQ(loading.loadingProgress(), 0.325f);
    scene.promise.resolve();
    frame();
    EXPECT_FLOAT_EQ(loading.loadingProgress(), 0.6f);

    // The next stage starts where the last one ended, and a stage that reports less than it did moves nothing.
    Stage services;
    loading.monitorProgress(services.promise.future(), 1);
    frame();
    EXPECT_FLOAT_EQ(loading.loadingProgress(), 0.6f);
    services.progress = 0.5f;
    frame();
    EXPECT_FLOAT_EQ(loading.loadingProgress(), 0.8f);
    services.progress = 0.25f;
    frame();
    EXPECT_FLOAT_EQ(loading.loadingProgress(), 0.8f);
    services.promise.resolve();
    frame();
    EXPECT_FLOAT_EQ(loading.loadingProgress(), 1.0f);

    // The next loading, such as a change of world, starts from an empty bar.
    loading.hidePanel();
    Stage world;
    loading.monitorProgress(world.promise.future());
    frame();
    EXPECT_FLOAT_EQ(loading.loadingProgress(), 0.05f);
}

}  // namespace
}  // namespace Kestin::Orvale
