#include "game/world/map/screens/WorldTransitionPopupUIPanel.h"

#include "game/flow/states/GameStateMachine.h"
#include "game/flow/states/Registry.h"
#include "game/flow/states/screens/WorldMapState.h"
#include "zuengine/foundation/logging/Logging.h"
#include "zustage/services/assets/ResourceUnloader.h"

#include <utility>

namespace Kestin::Orvale {

REGISTER_PANEL(WorldTransitionPopupUIPanel, "UI/World/world_transition_popup_panel");

WorldTransitionPopupUIPanel& WorldTransitionPopupUIPanel::instance() {
    static auto& panel = *new WorldTransitionPopupUIPanel;
    return panel;
}

void WorldTransitionPopupUIPanel::onPanelShown(const StateParamPtr& param, int prevState) {
    const auto* transition = dynamic_cast<const WorldMapState::TransitionParam*>(param.get());
    if (!transition)
        throw ArgumentException("The curtain must be told what to do behind it.");
    transitionAction = transition->action;
    AnimatedPopupUIPanelElement::onPanelShown(param, prevState);
    GameStateMachine::instance().allowBackButton = false;
}

void WorldTransitionPopupUIPanel::onShowAnimationEnd() {
    AnimatedPopupUIPanelElement::onShowAnimationEnd();
    if (auto action = std::exchange(transitionAction, nullptr))
        action();

    // The curtain rises whatever the release gives: a failed one only leaves more in memory, while a curtain that
    // stays down would end the game for the player.
    assetGcFuture = ResourceUnloader::gcUnloadUnusedAssets();
    assetGcFuture.onComplete([this](const Validation<bool>& released) {
        if (released.hasException())
            Logging::logException(released.exception());
        GameStateMachine::instance().allowBackButton = true;
        hidePanel();
    });
}

void WorldTransitionPopupUIPanel::onHideAnimationEnd() {
    // Also when something else takes every popup down before the curtain has shut: its change is dropped, and the
    // back key must not stay off.
    transitionAction = nullptr;
    GameStateMachine::instance().allowBackButton = true;
    AnimatedPopupUIPanelElement::onHideAnimationEnd();
}

}  // namespace Kestin::Orvale
