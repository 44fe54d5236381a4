/*
 * Varies when a highlight shows: on selection, click or hover, with or without a sound. The
 * overrides gate the base handlers or call them by name to get past a gate.
 */
#include "zustage/ui/binders/selection/SelectionGraphics.h"

#include "platform/assets/ComponentRegistry.h"
#include "zustage/services/audio/WidgetAudioManager.h"
#include "zustage/ui/binders/input/WidgetButtonBinder.h"

using namespace Platform;

namespace ZuStage {

REGISTER_COMPONENT(SelectedGraphic);
REGISTER_COMPONENT(SelectedTweenGraphic);
REGISTER_COMPONENT(ButtonSelectedGraphic);
REGISTER_COMPONENT(HoverGraphic);

// The base calls this virtual from onEnable and onDisable too, so the flag also holds back those
// hides.
void SelectedGraphic::hide() {
    if (!dontDisableOnDeselect)
        HighlightGraphic::hide();
}

void SoundingHighlightGraphic::show() {
    HighlightGraphic::show();
    if (!onSelectSoundEvent.empty())
        WidgetAudioManager::playOneShot(onSelectSoundEvent);
}

void SoundingHighlightGraphic::showAgain() {
    if (selected && enabled())
        show();
}

void ButtonSelectedGraphic::onSelect() {
    // The exchange reads and sets the shared flag: the first call gets false and goes on, later
    // ones get true and stop until ResetFirstSelected.
    if (!std::exchange(firstSelected, true))
        HighlightGraphic::onSelect();
}

void ButtonSelectedGraphic::onDeselect() {
    selected = false;
    if (!dontDisableOnDeselect)
        hide();
}

void ButtonSelectedGraphic::onPointerClick(PointerEvent&) {
    const auto* buttonBinder = getComponent<WidgetButtonBinder>();
    if (buttonBinder && buttonBinder->isInteractable())
        HighlightGraphic::onSelect();
}

void ButtonSelectedGraphic::onDisable() {
    HighlightGraphic::onDisable();
    ResetFirstSelected();
}

void HoverGraphic::onSelect() {
    if (handleSelect)
        HighlightGraphic::onSelect();
}

void HoverGraphic::onDeselect() {
    if (handleSelect)
        HighlightGraphic::onDeselect();
}

void HoverGraphic::onPointerExit(PointerEvent&) {
    // A highlight that selection has shown stays when the pointer leaves.
    if (!selected)
        hide();
}

}  // namespace ZuStage
