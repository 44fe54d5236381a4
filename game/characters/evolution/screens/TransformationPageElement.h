#pragma once

#include "game/Prelude.h"
#include "game/characters/evolution/screens/CharacterSelectionItemElement.h"
#include "game/characters/sorting/Sorting.h"
#include "game/config/core/Decoded.h"
#include "game/flow/widgets/SoulItemElement.h"
#include "zuengine/events/Registration.h"
#include "zuengine/observable/ObservableFwd.h"
#include "zustage/ui/elements/AnimationElements.h"
#include "zustage/ui/elements/ButtonElement.h"
#include "zustage/ui/elements/PageElements.h"
#include "zustage/ui/elements/ScrollRectElement.h"
#include "zustage/ui/elements/SelectionHandlers.h"
#include "zustage/ui/elements/StateButtonElement.h"
#include "zustage/ui/lists/ElementSequencesFwd.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Kestin::Orvale {

class SortGroupElement;

/// Turns up to ten free agents into their souls: 5 to the power of its awaken level for each, of its own kind.
class TransformationPageElement final : public SubPageElement {
public:
    static constexpr int MAX_SELECTION = 10;

    using Item = CharacterSelectionItemElement::Item;
    using Order = std::pair<Sorting, bool>;  // ascending

    TransformationPageElement();

    void start() override;
    void reset() override;
    /// Drops the sorted lists, which would follow the inventory through a reload before the stats they sort by.
    void forgetOrders();

private:
    void showList(Order order);
    SeqPtr<Item> sortedItems(Order order);
    void onItemClicked(const Item& item);
    void autoSelect();
    void clearSelection();
    void refreshSelection();
    void transform();
    void finish(std::vector<RewardPtr> rewards);

    ButtonElement& blocker = attach<ButtonElement>("blocker");
    UISequence<SubUIElement<SoulItemElement>>& souls;
    TriggerElement& soulsTrigger;
    SortGroupElement& sortGroup;
    ButtonElement& autoSelectButton = attach<ButtonElement>("autoSelectButton");
    ButtonElement& clearButton = attach<ButtonElement>("clearButton");
    SelectToggleButtonElement& transformButton;
    ScrollRectElement& scrollRect = attach<ScrollRectElement>();
    AutoExpandingUISequence<CharacterSelectionItemElement>& characterList;
    UIElement& emptyIcon = attach<UIElement>("emptyIcon");

    SelectionList<CharacterSelectionItemElement> selection{MAX_SELECTION};
    std::map<Order, SeqPtr<Item>> cacheSortedSeqs;
    Registration soulsReg;
};

}  // namespace Kestin::Orvale
