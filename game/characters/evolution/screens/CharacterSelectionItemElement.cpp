/*
 * Builds a tappable list entry for one agent, greys it while it is picked, and numbers the entries
 * of a selection.
 */
#include "game/characters/evolution/screens/CharacterSelectionItemElement.h"

namespace Kestin::Orvale {

// item_ is declared before icon, so the null check throws before icon dereferences the agent.
CharacterSelectionItemElement::CharacterSelectionItemElement(AgentPtr item)
    : item_(item ? std::move(item) : throw ArgumentNullException()),
      icon(std::make_shared<CharacterIconElement>(*item_)) {
    setContent(icon);
    tween.resetTween(TWEEN_DISSOLVE);
    setIsSelected(false);
}

CharacterSelectionItemElement::Item CharacterSelectionItemElement::create(AgentPtr item,
                                                                          std::function<void(const Item&)> onTap) {
    const auto created = std::make_shared<CharacterSelectionItemElement>(std::move(item));
    created->setLeftClick([onTap = std::move(onTap), self = std::weak_ptr(created)] {
        if (const Item tapped = self.lock())
            onTap(tapped);
    });
    return created;
}

void CharacterSelectionItemElement::setIsSelected(bool selected) {
    setEnabled(selected);
    if (selected)
        icon->setColor(0.5f, 0.5f, 0.5f, 1);
    else
        icon->setColor(1, 1, 1, 1);
}

// Gives 1, 0 or -1: level 30 against 20 is 1 - 0 = 1, and 20 against 30 is 0 - 1 = -1.
int CharacterSelectionItemElement::CompareTo(const CharacterSelectionItemElement& other) const {
    return (item_->level > other.item_->level) - (item_->level < other.item_->level);
}

// To be run again after each change: when B leaves A, B, C, C keeps 3 until this makes it 2.
int numberPicks(const CharacterSelection& selection) {
    const auto picked = selection.getSelection();
    for (int index = 0; index < picked->Count(); ++index)
        picked->at(index)->setIndex(index + 1);
    return picked->Count();
}

}  // namespace Kestin::Orvale
