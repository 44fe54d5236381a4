#pragma once

#include "game/Prelude.h"
#include "zuengine/concurrent/Future.h"
#include "zuengine/concurrent/TaskCancelAction.h"
#include "zustage/ui/core/panels/UIPanelElement.h"
#include "zustage/ui/elements/SpriteElement.h"

#include <string>

namespace Kestin::Orvale {

/// The full screen behind which the game boots, changes worlds and resets the player.
class LoadingUIPanel final : public UIPanelElement {
public:
    static constexpr char templatePath[] = "LocalUI/LoadingUI";
    // How far each stage of the start takes the bar. The world's assets fill it, and are all that a change of world
    // loads.
    static constexpr float interfaceLoaded = 0.3f;
    static constexpr float sceneLoaded = 0.6f;
    static constexpr float servicesAnswered = 0.7f;
    static constexpr float tutorialLoaded = 0.8f;

    static LoadingUIPanel& instance();

    /// An empty key shows no status.
    void showPanel(bool withProgress, const std::string& statusKey);
    /// Says that the loading has stopped for good.
    void showFailure();
    void hidePanel() override;

    /// From 0 to 1.
    float loadingProgress() const { return filled; }
    void setLoadingProgress(float progress);
    /// The bar follows the future from where it stands to `upTo`, until it completes or another is monitored. A
    /// loading runs through several stages, each with its share of the bar, so the bar only moves forward until the
    /// panel is hidden.
    void monitorProgress(const Future<>& future, float upTo = 1);

private:
    LoadingUIPanel();

    bool destructibleInLowSpec() const override { return true; }
    void show(bool withProgress, std::string status);
    void follow(const Future<>& future, float from, float upTo);

    SpriteElement& loadingBar = attach<SpriteElement>("loadingBar");
    TaskCancelAction cancelAction;
    float filled = 0;
    bool wanted = false;  // a hide may overtake the load of the template
};

}  // namespace Kestin::Orvale
