#pragma once

#include "game/Prelude.h"
#include "game/characters/items/CharacterItem.h"
#include "game/flow/widgets/CharacterIconElement.h"
#include "zustage/ui/elements/ISelectableElement.h"
#include "zustage/ui/elements/TweenElement.h"
#include "zustage/ui/lists/SubUIElement.h"

#include <memory>
#include <string>

namespace Kestin::Orvale {

/// An agent in the lists of the awaken and transformation pages, which the player picks by tapping. "enable" tells
/// whether it is picked, and "index" its place among those picked.
class CharacterSelectionItemElement final : public SubUIElement<CharacterIconElement>, public ISelectableElement {
public:
    static constexpr char TWEEN_DISSOLVE[] = "dissolve";

    explicit CharacterSelectionItemElement(AgentPtr item);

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

}  // namespace Kestin::Orvale
