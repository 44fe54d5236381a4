/*
 * Presents one agent with its greeting and lets the player switch between its plain and its
 * awakened form. inquire puts away whatever was shown, fills the panel and returns a future that
 * answer resolves with true, from the OK button or the back key. One promise serves the single
 * panel, so a greeting must be answered or put away before the next can take its place. The form
 * buttons change only the portrait and its tint.
 */
#include "game/characters/gacha/screens/GachaAgentDetailPopupUIPanel.h"

#include "game/characters/gallery/GalleryController.h"
#include "game/characters/gallery/screens/PortraitPopupUIPanel.h"
#include "game/config/tables/AgentInfo.h"
#include "game/flow/events/EventManager.h"
#include "game/flow/events/TutorialEvents.h"
#include "game/flow/states/Registry.h"
#include "game/flow/tutorial/TutorialController.h"
#include "zuengine/concurrent/Futures.h"
#include "zuengine/observable/core/Seq.h"

namespace Kestin::Orvale {

REGISTER_PANEL(GachaAgentDetailPopupUIPanel, "UI/Gacha/gacha_agent_detail_popup_panel");

void GachaAgentDetailPopupUIPanel::AwakenModelIconElement::setLock(bool locked) {
    const Color tint = locked ? LockColor : NormalColor;
    model.setColor(tint.r, tint.g, tint.b, tint.a);
}

GachaAgentDetailPopupUIPanel& GachaAgentDetailPopupUIPanel::instance() {
    static auto& panel = *new GachaAgentDetailPopupUIPanel;
    return panel;
}

GachaAgentDetailPopupUIPanel::GachaAgentDetailPopupUIPanel() {
    dropCloseButton();
    // Until the first enquiry there is nobody to answer.
    okButton.setLeftClick([this] { AnimatedPopupUIPanelElement::hidePanel(); });
}

Future<bool> GachaAgentDetailPopupUIPanel::inquire(const AgentInfo& info, bool isNew) {
    // An open question that is still up keeps the panel, and the newcomer gets false at once. If
    // its panel is no longer up, the old question is the one answered with false, so that nobody
    // waits on a promise about to be replaced.
    if (!promise.isCompleted()) {
        if (isUp())
            return Futures::sFalse();
        promise.resolve(false);
    }
    // Ends a closing animation that may still be running, before the fields are filled for the
    // next agent.
    hidePanelImmediate();
    promise = Promise<bool>();
    setAgentInfo(info, isNew);
    showPanel();
    okButton.setLeftClick([this] { answer(); });
    return promise.future();
}

void GachaAgentDetailPopupUIPanel::onBackKey() {
    answer();
}

bool GachaAgentDetailPopupUIPanel::isUp() const {
    return enabled() && canvasGroup.interactable();
}

void GachaAgentDetailPopupUIPanel::answer() {
    // A greeting on its way out has had its answer, or was put away without one. One still coming in has not been
    // seen: a quick tap meant for the one before it must not pass it over.
    if (!isUp() || isShowing())
        return;
    // Hiding comes before resolving. Whoever waits may ask for the next greeting as soon as the
    // answer arrives, and a later hide would close that one.
    AnimatedPopupUIPanelElement::hidePanel();
    if (!promise.isCompleted())
        promise.resolve(true);
}

// The click handlers keep the address of info after this call, so it must be a lasting table row
// and not a temporary.
void GachaAgentDetailPopupUIPanel::setAgentInfo(const AgentInfo& info, bool isNew) {
    setUnlocked(true);
    showTexture(info.portraitPath);
    newEl.setEnabled(isNew);
    if (isNew)
        newElTween.startTween(TWEEN_SHOW_DETAIL);
    rarity.setCurrentState(info.rarity);
    setProperty("name", info.displayName);
    setProperty("greeting", info.greetingDisplay);
    // The panel is reused, so a dimmed icon from the previous agent has to be cleared. The
    // awakened branch below sets no lock of its own.
    UnlockAllModelIcon();

    const AgentInfoManager& agents = AgentInfoManager::instance();
    // An agent of index 14 and awaken 2 is paired with row (14, 0), and its awakened icon shows
    // awaken 2 itself. Both forms count as unlocked. Without a plain row that icon gets an empty
    // model path and its button leaves the portrait as it is.
    if (info.awaken != 0) {
        const AgentInfo* plain = agents.tryGetValue(info.index, 0);
        modelAwaken.setModel(info.uiModelPath);
        modelNonAwaken.setModel(plain ? plain->uiModelPath : std::string());
        nonAwakenButton.setLeftClick([this, plain] {
            setUnlocked(true);
            if (plain)
                showTexture(plain->portraitPath);
        });
        awakenButton.setLeftClick([this, own = &info] {
            setUnlocked(true);
            showTexture(own->portraitPath);
        });
    } else {
        // A plain agent is paired with awaken 1 of the same index, whatever higher levels exist.
        // That form is dimmed unless the collection has it.
        const AgentInfo* awakened = agents.tryGetValue(info.index, 1);
        const bool unlocked = awakened && GalleryController::instance().collectionSet()->contains(awakened->id);
        modelNonAwaken.setModel(info.uiModelPath);
        modelAwaken.setModel(awakened ? awakened->uiModelPath : std::string());
        modelAwaken.setLock(!unlocked);
        nonAwakenButton.setLeftClick([this, own = &info] {
            setUnlocked(true);
            showTexture(own->portraitPath);
        });
        // The lock state is the one found when the popup was filled. A locked form can still be
        // looked at, only dimmed.
        awakenButton.setLeftClick([this, awakened, unlocked] {
            setUnlocked(unlocked);
            if (awakened)
                showTexture(awakened->portraitPath);
            // Sent for a locked form too, since the tutorial waits for the tap and not for
            // ownership.
            if (TutorialController::isActive())
                EventManager::instance().triggerEvent(TutorialEvents::onGachaClickEvolved);
        });
    }
    // Nobody waits for the portrait: a close by the back key is no failure to report.
    infoButton.setLeftClick([own = &info] { PortraitPopupUIPanel::instance().inquire(*own).onFailure([] {}); });
}

void GachaAgentDetailPopupUIPanel::setUnlocked(bool unlocked) {
    unlockedColor.setCurrentState(unlocked);
    // Dimmed as its figure below is, so that the two show one form.
    texture.setColor(unlocked ? AwakenModelIconElement::NormalColor : AwakenModelIconElement::LockColor);
}

// Restarts the tween at each change of picture, so switching forms animates like the first
// showing.
void GachaAgentDetailPopupUIPanel::showTexture(const std::string& portraitPath) {
    texture.setTexture(portraitPath);
    textureTween.startTween(TWEEN_SHOW_DETAIL);
}

void GachaAgentDetailPopupUIPanel::UnlockAllModelIcon() {
    modelNonAwaken.setLock(false);
    modelAwaken.setLock(false);
}

}  // namespace Kestin::Orvale
