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

    /// The bar after a frame in which the stage reports that much.
    float barAt(Stage& stage, float progress) {
        stage.progress = progress;
        frame();
        return loading.loadingProgress();
    }

    /// The bar after a frame in which the stage has ended.
    float barOnceDone(Stage& stage) {
        stage.promise.resolve();
        frame();
        return loading.loadingProgress();
    }

    LoadingUIPanel& loading = LoadingUIPanel::instance();
};

TEST_F(LoadingBarTest, EachStageFillsItsShareOfTheBarWhichNeverMovesBackUntilTheLoadingIsOver) {
    Stage scene;
    loading.monitorProgress(scene.promise.future(), 0.6f);
    EXPECT_FLOAT_EQ(barAt(scene, 0.5f), 0.325f);
    EXPECT_FLOAT_EQ(barOnceDone(scene), 0.6f);

    // The next stage starts where the last one ended, and a stage that reports less than it did moves nothing.
    Stage services;
    loading.monitorProgress(services.promise.future(), 1);
    EXPECT_FLOAT_EQ(barAt(services, 0), 0.6f);
    EXPECT_FLOAT_EQ(barAt(services, 0.5f), 0.8f);
    EXPECT_FLOAT_EQ(barAt(services, 0.25f), 0.8f);
    EXPECT_FLOAT_EQ(barOnceDone(services), 1.0f);

    // The next loading, such as a change of world, starts from an empty bar.
    loading.hidePanel();
    Stage world;
    loading.monitorProgress(world.promise.future());
    frame();
    EXPECT_FLOAT_EQ(loading.loadingProgress(), 0.05f);
}

}  // namespace
}  // namespace Kestin::Orvale
