/*
 * Opens the gallery for a page and hands the chosen agent to onCharacterSelected(), or leaves the
 * page if asked to.
 */
#include "game/characters/evolution/screens/AgentPageElement.h"

#include "game/characters/gallery/screens/GalleryPopupUIPanel.h"
#include "game/config/tables/AgentInfo.h"

namespace Kestin::Orvale {

AgentPageElement::AgentPageElement(Action cancelAction, bool showTabs)
    : cancelAction(std::move(cancelAction)), showTabs(showTabs) {}

void AgentPageElement::chooseAgent(bool cancelOnClose) {
    GalleryPopupUIPanel::instance()
        .inquire(0, 1, showTabs)
        .onComplete(whileAlive([this, cancelOnClose](const Validation<const AgentInfo*>& chosen) {
            // An exception and a null choice both count as no choice. A page no longer selected is
            // not cancelled by a late close.
            if (!chosen.hasException() && chosen.value()) {
                onCharacterSelected(*chosen.value());
            } else if (cancelOnClose && isSelected()) {
                resetTween(TWEEN_SHOW);
                cancelAction();
            }
        }));
}

}  // namespace Kestin::Orvale
