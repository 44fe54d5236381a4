#pragma once

#include "game/Prelude.h"
#include "game/characters/items/CharacterItem.h"
#include "game/flow/widgets/CharacterIconElement.h"
#include "zustage/ui/elements/ISelectableElement.h"
#include "zustage/ui/elements/SelectionHandlers.h"
#include "zustage/ui/elements/TweenElement.h"
#include "zustage/ui/lists/SubUIElement.h"

#include <functional>
#include <memory>
#include <string>

namespace Kestin::Orvale {

/// An agent in the lists of the awaken and transformation pages, which the player picks by tapping. "enable" tells
/// whether it is picked, and "index" its place among those picked.
class CharacterSelectionItemElement final : public SubUIElement<CharacterIconElement>, public ISelectableElement {
public:
    static constexpr char TWEEN_DISSOLVE[] = "dissolve";

    using Item = std::shared_ptr<CharacterSelectionItemElement>;

    explicit CharacterSelectionItemElement(AgentPtr item);
    /// An item that hands its taps to `onTap`; it holds itself only weakly there, since its list owns it.
    static Item create(AgentPtr item, std::function<void(const Item&)> onTap);

    const AgentPtr& item() const { return item_; }
    void setLeftClick(Action action) { icon->setLeftClick(std::move(action)); }

    bool isSelected() const override { return enabled(); }
    void setIsSelected(bool selected) override;
    void setIndex(int index) { setProperty("index", toText(index)); }

    void dissolve() { tween.startTween(TWEEN_DISSOLVE); }

    /// By level.
    int CompareTo(const CharacterSelectionItemElement& other) const;

private:
    AgentPtr item_;
    std::shared_ptr<CharacterIconElement> icon;
    TweenElement& tween = attach<TweenElement>();
};

/// The agents picked on a page, in the order they were picked.
using CharacterSelection = SelectionList<CharacterSelectionItemElement>;

/// Picks the agents of `shown` that are not picked yet, in the order shown, until the selection is full.
template <class List>
void pickUntilFull(List& shown, CharacterSelection& selection) {
    shown.forEach([&selection](const CharacterSelectionItemElement::Item& item) {
        if (!item->isSelected() && !selection.isFull())
            selection.select(item);
    });
}

/// Numbers the picked agents from 1 in the order they were picked, and gives how many there are.
int numberPicks(const CharacterSelection& selection);

}  // namespace Kestin::Orvale
