#pragma once

#include "game/Prelude.h"
#include "zuengine/concurrent/Future.h"
#include "zustage/ui/core/panels/AnimatedPopupUIPanelElement.h"

#include <functional>

namespace Kestin::Orvale {

/// The curtain that falls over every change of world and over the way between the map and the tower. The change runs
/// while the screen is covered, and the curtain rises once the memory that nothing uses any more has been let go.
class WorldTransitionPopupUIPanel final : public AnimatedPopupUIPanelElement {
public:
    static WorldTransitionPopupUIPanel& instance();

private:
    WorldTransitionPopupUIPanel() { dropCloseButton(); }

    /// Takes a `WorldMapState::TransitionParam`.
    void onPanelShown(const StateParamPtr& param, int prevState) override;
    void onShowAnimationEnd() override;
    void onHideAnimationEnd() override;
    /// It holds the back key back while a world changes, from itself too; a question over it takes the key.
    bool busy() const override { return true; }

    std::function<void()> transitionAction;  // run once, when the curtain is shut
    Future<bool> assetGcFuture;
};

}  // namespace Kestin::Orvale
