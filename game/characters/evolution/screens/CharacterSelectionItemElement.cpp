#include "game/characters/evolution/screens/CharacterSelectionItemElement.h"

namespace Kestin::Orvale {

CharacterSelectionItemElement::CharacterSelectionItemElement(AgentPtr item)
    : item_(item ? std::move(item) : throw ArgumentNullException()),
      icon(std::make_shared<CharacterIconElement>(*item_)) {
    setContent(icon);
    tween.resetTween(TWEEN_DISSOLVE);
    setIsSelected(false);
}

void CharacterSelectionItemElement::setIsSelected(bool selected) {
    setEnabled(selected);
    if (selected)
        icon->setColor(0.5f, 0.5f, 0.5f, 1);
    else
        icon->setColor(1, 1, 1, 1);
}

int CharacterSelectionItemElement::CompareTo(const CharacterSelectionItemElement& other) const {
    return (item_->level > other.item_->level) - (item_->level < other.item_->level);
}

}  // namespace Kestin::Orvale
