#include "game/characters/gallery/screens/PortraitPopupUIPanel.h"

#include "game/characters/evolution/screens/EvolutionUIPanel.h"
#include "game/characters/gallery/GalleryController.h"
#include "game/characters/inventory/InventoryController.h"
#include "game/config/tables/AgentInfo.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/flow/states/Registry.h"
#include "game/flow/tutorial/TutorialController.h"
#include "platform/scene/Time.h"
#include "zuengine/observable/core/Map.h"
#include "zuengine/observable/core/Seq.h"
#include "zustage/services/audio/AudioController.h"
#include "zustage/services/audio/IAudioSystem.h"

namespace Kestin::Orvale {

namespace {

constexpr char greetingEvent[] = "event:/Character_greetings/{0}";
constexpr float shortTouch = 0.1f;  // seconds

bool isCollected(const std::string& agentId) {
    return GalleryController::instance().collectionSet()->contains(agentId);
}

bool ownsAgent(const std::string& agentId) {
    const auto copies = InventoryController::instance().sortedAgentIdGroup()->TryGetValue(agentId);
    return copies && *copies && (*copies)->Count() > 0;
}

}  // namespace

REGISTER_PANEL(PortraitPopupUIPanel, "UI/Gallery/portrait_popup_panel");

PortraitPopupUIPanel& PortraitPopupUIPanel::instance() {
    static auto& panel = *new PortraitPopupUIPanel;
    return panel;
}

PortraitPopupUIPanel::PortraitPopupUIPanel() {
    detailTween.spliceSubMap(rarity);
    bottom.spliceSubMap(rarity, "rarity");
    pinch.spliceSubMap(rarity);
    awakenSelectionElementList = {&awaken0, &awaken1};
    textureButton.setLeftClick([this] { onPortraitClicked(); });
    inspectButton.setLeftClick([this] { onInspectButtonClicked(); });
    pinchButton.setPointerDown([this] { pinchPressedAt = Platform::Time::unscaledTime(); });
    pinchButton.setPointerUp(
        [this] { handlePinchState(static_cast<float>(Platform::Time::unscaledTime() - pinchPressedAt)); });
    detailTween.setTweenFinishCallback([this](const std::string& tweenId) { onDetailTweenFinish(tweenId); });
    bottomTween.setTweenFinishCallback(nullptr);
    pinch.setEnabled(false);
    setEnabled(false);
}

Future<bool> PortraitPopupUIPanel::inquire(const AgentInfo& info) {
    return enquire(&info);
}

Future<bool> PortraitPopupUIPanel::inquire(const std::vector<const AgentInfo*>& infos) {
    return enquire(infos, false).map([](const std::vector<bool>&) { return true; });
}

void PortraitPopupUIPanel::setData(const AgentInfo* const& info) {
    cleanUp();
    const bool collected = isCollected(info->id);

    closeButton.setEnabled(true);
    pinch.setEnabled(false);
    showingPinch = false;
    detailTween.setEnabled(true);
    bottom.setCurrentState(BottomState::greeting);

    texture.setTexture(info->portraitPath);
    pinch.setTexture(info->portraitPath);
    texture.setColor(collected ? Color::white() : Color::black());
    pinch.setColor(collected ? Color::white() : Color::black());

    rarity.setCurrentState(info->rarity);
    awaken.setCurrentState(info->awaken);
    detailTween.setProperty("name", info->displayName);
    rarity.setProperty("greeting", info->greetingDisplay);
    model.setModel(info->uiModelPath);

    setupEvolveButton(*info, collected);
    playGreeting(info->greetingSound);

    for (int level = 0; level < std::ssize(awakenSelectionElementList); ++level) {
        AwakenSelectionElement& selector = *awakenSelectionElementList[level];
        const AgentInfo* form = AgentInfoManager::instance().tryGetValue(info->index, level);
        selector.setEnabled(form != nullptr);
        if (!form)
            continue;
        selector.setSpriteName(form->iconName);
        selector.setIsUnlock(isCollected(form->id));
        selector.setLeftClick([this, form] { showNext(*form); });
    }
}

void PortraitPopupUIPanel::setupEvolveButton(const AgentInfo& info, bool collected) {
    const AgentInfo* plain = info.awaken == 1 ? AgentInfoManager::instance().tryGetValue(info.index, 0) : nullptr;
    const bool offered = !collected && plain && ownsAgent(plain->id);
    evolveButton.setEnabled(offered);
    if (!offered)
        return;
    const bool open = GalleryController::instance().unlockedAwakenVar().getValue() > 0;
    evolveButton.setInteractable(open);
    evolveButton.setCurrentState(open ? ActiveInactiveState::active : ActiveInactiveState::inactive);
    evolveButton.setLeftClick([this, plain, open] {
        if (!open)
            return;
        hidePanel();
        GameStateMachine::instance().goToStateSafe(
            GameState::UI_Evolution,
            std::make_shared<EvolutionUIPanel::Param>(EvolutionUIPanel::UIState::Awaken, plain));
    });
}

void PortraitPopupUIPanel::playGreeting(const std::string& sound) {
    voPath = sound;
    IAudioSystem* audio = AudioController::instance();
    if (!audio || sound.empty())
        return;
    audio->loadBankAudio(sound).onComplete([event = formatText(greetingEvent, sound)](const Validation<bool>&) {
        if (IAudioSystem* loaded = AudioController::instance())
            loaded->play(AudioChannels::VO, event);
    });
}

void PortraitPopupUIPanel::onPanelShown(const StateParamPtr& param, int prevState) {
    AnimatedAsyncPopupUIPanelElement::onPanelShown(param, prevState);
    detailTween.startTween(TWEEN_SHOW_DETAIL);
    bottomTween.startTween(TWEEN_SHOW_BOTTOM);
}

void PortraitPopupUIPanel::onClickClose() {
    hideAndResolve(true);
}

void PortraitPopupUIPanel::cleanUp() {
    if (IAudioSystem* audio = AudioController::instance())
        audio->stop(AudioChannels::VO);
    for (const std::string_view tween : {TWEEN_SHOW_DETAIL, TWEEN_HIDE_DETAIL})
        detailTween.resetTween(tween);
    for (const std::string_view tween : {TWEEN_SHOW_BOTTOM, TWEEN_HIDE_BOTTOM})
        bottomTween.resetTween(tween);
    bottomTween.setTweenFinishCallback(nullptr);
    showingPinch = false;
    // A switch of form whose "hide_detail" was reset above will never end, and would keep the portrait from zooming.
    showNextInfo = nullptr;
    textureButton.setInteractable(true);
}

void PortraitPopupUIPanel::onHideAnimationEnd() {
    AnimatedAsyncPopupUIPanelElement::onHideAnimationEnd();
    if (IAudioSystem* audio = AudioController::instance(); audio && !voPath.empty())
        audio->unloadSound(voPath);
}

void PortraitPopupUIPanel::showNext(const AgentInfo& info) {
    detailTween.resetTween(TWEEN_SHOW_DETAIL);
    detailTween.startTween(TWEEN_HIDE_DETAIL);
    bottomTween.resetTween(TWEEN_SHOW_BOTTOM);
    bottomTween.startTween(TWEEN_HIDE_BOTTOM);
    showNextInfo = [this, next = &info] {
        setData(next);
        showPanel(std::make_shared<EnquiryParam>(true), noPreviousState);
    };
}

void PortraitPopupUIPanel::onDetailTweenFinish(const std::string& tweenId) {
    if (tweenId != TWEEN_HIDE_DETAIL)
        return;
    if (const auto next = std::exchange(showNextInfo, nullptr))
        next();
    detailTween.setEnabled(!showingPinch);
    pinch.setEnabled(showingPinch);
}

void PortraitPopupUIPanel::onInspectButtonClicked() {
    bottomTween.setTweenFinishCallback([this](const std::string& tweenId) { toggleBottomState(tweenId); });
    bottomTween.startTween(TWEEN_HIDE_BOTTOM);
    textureButton.setInteractable(false);
}

void PortraitPopupUIPanel::toggleBottomState(const std::string& tweenId) {
    if (tweenId != TWEEN_HIDE_BOTTOM)
        return;
    bottom.setCurrentState(bottom.currentState() == BottomState::greeting ? BottomState::model : BottomState::greeting);
    bottomTween.setTweenFinishCallback([this](const std::string&) { textureButton.setInteractable(true); });
    bottomTween.startTween(TWEEN_SHOW_BOTTOM);
}

void PortraitPopupUIPanel::onPortraitClicked() {
    portraitClick.fire();
    // The tutorial's next hint points at the close button, which the zoomed portrait hides.
    if (!TutorialController::isActive())
        showPinch();
}

void PortraitPopupUIPanel::showPinch() {
    if (showingPinch || showNextInfo)
        return;
    showingPinch = true;
    closeButton.setEnabled(false);
    textureButton.setInteractable(false);
    // The end of "hide_detail" swaps the detail, bottom panel and all, for the zoomed portrait. The bottom panel's
    // tweens are left alone: its flip plays "hide_bottom" from where they stand.
    detailTween.resetTween(TWEEN_SHOW_DETAIL);
    detailTween.startTween(TWEEN_HIDE_DETAIL);
}

void PortraitPopupUIPanel::handlePinchState(float pressSeconds) {
    if (pressSeconds > shortTouch)
        return;
    showingPinch = false;
    pinchButton.setEnabled(false);
    detailTween.setEnabled(true);
    closeButton.setEnabled(true);
    textureButton.setInteractable(true);
    detailTween.startTween(TWEEN_SHOW_DETAIL);
    bottomTween.startTween(TWEEN_SHOW_BOTTOM);
}

}  // namespace Kestin::Orvale
