/*
 * Builds a character's icon from a sprite name, a table row or an agent, through constructors that
 * delegate to one another and add a step each. All of them start white with `enabled` off, and
 * only those given a level go on to switch it on through setLevel.
 */
#include "game/flow/widgets/CharacterIconElement.h"

#include "game/characters/items/CharacterItem.h"
#include "game/config/tables/CharacterInfo.h"
#include "zustage/ui/lists/SubUIElement.h"

namespace Kestin::Orvale {

CharacterIconElement::CharacterIconElement() {
    setColor(1, 1, 1, 1);
    StateButtonElement::setEnabled(false);
}

CharacterIconElement::CharacterIconElement(std::string spriteName) : CharacterIconElement() {
    setSpriteName(std::move(spriteName));
}

CharacterIconElement::CharacterIconElement(const BaseCharacterInfo& info) : CharacterIconElement() {
    // A pointer is kept, so the row must outlive the icon. A later setInfo changes the picture and
    // the state but not this.
    info_ = &info;
    setInfo(info);
}

CharacterIconElement::CharacterIconElement(const BaseCharacterInfo& info, int level) : CharacterIconElement(info) {
    setLevel(level);
}

CharacterIconElement::CharacterIconElement(const AgentItem& agent) : CharacterIconElement(agent.info(), agent.level) {}

void CharacterIconElement::setInfo(const BaseCharacterInfo& info) {
    setSpriteName(info.iconName);
    setCurrentState(info.rarity);
}

void CharacterIconElement::setLevel(int level) {
    setEnabled(true);
    setProperty("level", level);
}

CharacterStateIconElement::CharacterStateIconElement() {
    attach<SubUIElement<CharacterIconElement>>("", icon_);
}

void CharacterStateButtonElement::setLeftClick(Action action) {
    // Both the button and the icon need the action, so it is copied here and moved only in the
    // last call.
    button.setLeftClick(action);
    CharacterStateIconElement::setLeftClick(std::move(action));
}

}  // namespace Kestin::Orvale
