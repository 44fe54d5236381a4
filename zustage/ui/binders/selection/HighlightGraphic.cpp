/*
 * Shows, hides and places a highlight object as its widget is selected, enabled, started or
 * disabled. Selection sets a flag that lets onStart place the highlight and onLateUpdate follow
 * the widget, while enabling and disabling ask the event system which object is selected.
 */
#include "zustage/ui/binders/selection/HighlightGraphic.h"

#include "platform/canvas/EventSystem.h"

using namespace Platform;

namespace ZuStage {

namespace {

constexpr float negligibleMove = 1e-5f;

}  // namespace

void HighlightGraphic::onSelect() {
    selected = true;
    show();
}

void HighlightGraphic::onDeselect() {
    selected = false;
    hide();
}

void HighlightGraphic::onEnable() {
    const SceneObject* chosen = EventSystem::instance().selectedObject();
    if (chosen == &sceneObject()) {
        onSelect();
        return;
    }
    selected = false;
    // If the selected widget uses this same highlight object, hiding it here would take it from
    // its present holder.
    const auto* holder = chosen ? chosen->getComponent<HighlightGraphic>() : nullptr;
    if (!holder || holder->graphic != graphic)
        hide();
}

// Only now are the widgets of a new screen all in their places.
void HighlightGraphic::onStart() {
    if (selected)
        place();
}

void HighlightGraphic::onDisable() {
    if (EventSystem::instance().selectedObject() == &sceneObject())
        hide();
}

void HighlightGraphic::hide() {
    if (graphic)
        graphic->setActive(false);
}

void HighlightGraphic::doPositionFix() {
    if (graphic)
        graphic->transform().setPosition(transform().position());
}

void HighlightGraphic::onLateUpdate() {
    if (!relocate || !selected || glm::distance(transform().position(), lastPosition) < negligibleMove)
        return;
    lastPosition = transform().position();
    doPositionFix();
}

void HighlightGraphic::place() {
    if (!graphic)
        return;
    graphic->setActive(true);
    if (relocate) {
        // Recording the position here keeps the next onLateUpdate from seeing a move and cutting
        // short a doRelocate that glides.
        lastPosition = transform().position();
        doRelocate();
    }
}

}  // namespace ZuStage
