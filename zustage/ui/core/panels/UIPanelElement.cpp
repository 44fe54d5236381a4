/*
 * Shows and hides a panel whose template loads asynchronously. A show enables the panel and
 * records its frame and input state, then reaches onPanelShown inside the call or once the atlas
 * and template have arrived. A hide disables it, gives back the buttons it covered and, for a
 * destructible panel, also drops the instance, so that the next show loads again.
 */
#include "zustage/ui/core/panels/UIPanelElement.h"

#include "platform/canvas/EventSystem.h"
#include "platform/scene/Time.h"
#include "zuengine/concurrent/Futures.h"
#include "zustage/services/assets/SpriteAtlasManager.h"
#include "zustage/ui/core/panels/UIRoot.h"
#include "zustage/ui/elements/ButtonElement.h"

#include <filesystem>

using namespace ZuEngine;

namespace ZuStage {

UIPanelElement::UIPanelElement() {
    UIElement::setEnabled(false);
}

void UIPanelElement::showPanel(StateParamPtr param, int prevState) {
    setEnabled(true);
    shownInFrame = Platform::Time::frameCount();
    askedAtInput_ = Platform::EventSystem::instance().handlingInput();
    if (trimmed(panelPath_).empty())
        throw Exception(formatText("UI panel has not been loaded or initialized. Panel: {0}", typeName(typeid(*this))));
    // A destructible panel takes the loading path at every show, even while its template is still
    // up.
    if (loaded && !destructible()) {
        onPanelShown(param, prevState);
        return;
    }

    const std::string atlas = atlasPath();
    const Future<bool> atlasLoad = atlas.empty() ? Futures::sTrue() : SpriteAtlasManager::instance().loadAtlas(atlas);
    scopeSetter.setFuture(
        atlasLoad.flatmap([path = panelPath_] { return UIRoot::instance().getPanelFuture(path, true).asAny(); }),
        [this, param = std::move(param), prevState] {
            loaded = true;
            // A hide during the wait has disabled the panel, so the late template must not bring
            // it up.
            if (enabled())
                onPanelShown(param, prevState);
        },
        // The asset layer has logged the failure, and the next show loads again.
        [this] {
            showBeneath();
            onShowFailed();
        });
}

bool UIPanelElement::shownInThisFrame() const {
    return shownInFrame == Platform::Time::frameCount();
}

void UIPanelElement::hidePanel() {
    // Comes first, because the waiting show and the atlas removal below both test enabled().
    setEnabled(false);
    showBeneath();
    if (!destructible())
        return;
    if (const std::filesystem::path atlas = atlasPath(); !atlas.empty()) {
        // An atlas that is not loaded now may arrive only for a later show, which needs it.
        SpriteAtlasManager::instance()
            .getSpriteAtlas(atlas.filename())
            .onSuccess(whileAlive([this](const SpriteAtlasManager::AtlasPtr& unused) {
                if (!enabled())
                    SpriteAtlasManager::instance().removeAtlas(unused);
            }));
    }
    UIRoot::instance().removeUI(panelPath_);
    // Whoever needs to know whether the template was up reads templateLoaded() before this hide,
    // as PopupPanelElement::hidePanel does.
    loaded = false;
}

void UIPanelElement::hideWhileShown(ButtonElement& beneath) {
    // Recording a hidden button would make showBeneath switch on one that something else had
    // hidden.
    if (!beneath.enabled())
        return;
    beneath.setEnabled(false);
    hiddenBeneath.push_back(&beneath);
}

void UIPanelElement::keepBeneath(std::vector<ButtonElement*> beneath) {
    hiddenBeneath.insert(hiddenBeneath.end(), beneath.begin(), beneath.end());
}

void UIPanelElement::showBeneath() {
    // The list is emptied before the loop, so a hide after a failed show enables nothing twice.
    for (ButtonElement* beneath : std::exchange(hiddenBeneath, {}))
        beneath->setEnabled(true);
}

}  // namespace ZuStage
