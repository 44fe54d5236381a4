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

    static LoadingUIPanel& instance();

    /// An empty key shows no status.
    void showPanel(bool withProgress, const std::string& statusKey);
    /// Says that the loading has stopped for good.
    void showFailure();
    void hidePanel() override;

    /// From 0 to 1.
    void setLoadingProgress(float progress);
    /// The bar follows the future until it completes, or another is monitored.
    void monitorProgress(const Future<>& future);

private:
    LoadingUIPanel();

    bool destructibleInLowSpec() const override { return true; }
    void show(bool withProgress, std::string status);

    SpriteElement& loadingBar = attach<SpriteElement>("loadingBar");
    TaskCancelAction cancelAction;
    bool wanted = false;  // a hide may overtake the load of the template
};

}  // namespace Kestin::Orvale
