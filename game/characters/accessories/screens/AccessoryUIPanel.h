#pragma once

#include "game/Prelude.h"
#include "game/characters/accessories/AccessoryItem.h"
#include "game/characters/accessories/screens/AccessoryItemElement.h"
#include "zuengine/events/Registration.h"
#include "zuengine/observable/ObservableFwd.h"
#include "zustage/ui/core/panels/AnimatedUIPanelElement.h"
#include "zustage/ui/elements/SelectionHandlers.h"
#include "zustage/ui/elements/StateButtonElement.h"
#include "zustage/ui/elements/TweenElement.h"
#include "zustage/ui/lists/ElementSequencesFwd.h"
#include "zustage/ui/lists/SubUIElement.h"

#include <boost/describe/enum.hpp>
#include <map>
#include <memory>

namespace Kestin::Orvale {

BOOST_DEFINE_ENUM_CLASS(AccessoriesItemState, locked, unlocked, selected, activated)

/// The accessories of one slot at a time: a tab for each slot, the one in focus at length, and a list of all of them
/// from which the player makes one the slot's active accessory.
class AccessoryUIPanel final : public AnimatedUIPanelElement {
public:
    /// The tab of a slot. Its tween loops while it is selected.
    class AccessoryTabButton final : public SelectToggleButtonElement {
    public:
        AccessoryTabButton();

        void setIsSelected(bool selected) override;

    private:
        TweenElement& tween = attach<TweenElement>();
    };

    /// A row of the list.
    class AccessorySelectionItemElement final : public StateButtonElement<AccessoriesItemState>,
                                                public ISelectableElement {
    public:
        explicit AccessorySelectionItemElement(AccessoryPtr accessory);

        const AccessoryPtr& accessory() const { return item; }
        bool isSelected() const override { return currentState() == AccessoriesItemState::selected; }
        void setIsSelected(bool selected) override;

        /// Called by every tap, before the tap selects the row: the second tap of a double tap wears the accessory
        /// only when the row was already selected before the first.
        void noteTap() { selectedBeforeTap = isSelected(); }

    private:
        void updateItem();
        void activate();

        AccessoryPtr item;
        SubUIElement<AccessoryItemElement>& display = attach<SubUIElement<AccessoryItemElement>>("item");
        TweenElement& tween = attach<TweenElement>();
        Registration activeWeaponReg;
        bool selectedBeforeTap = false;
    };

    static AccessoryUIPanel& instance();

    void hidePanel() override;
    void selectCategory(AccessoryType type);
    void setDisplayInfo(const AccessoryItem& item);

private:
    AccessoryUIPanel();

    void onPanelShown(const StateParamPtr& param, int prevState) override;
    bool destructibleInLowSpec() const override { return true; }

    StateControl<AccessoryType>& accessoryType = attach<StateControl<AccessoryType>>();
    SubUIElement<AccessoryItemElement>& selectedItem = attach<SubUIElement<AccessoryItemElement>>("selected");
    UIElement& bonusLine = selectedItem.attach<UIElement>("bonus");
    UIElement& noBonusLine = selectedItem.attach<UIElement>("noBonus");
    UISequence<AccessorySelectionItemElement>& accessoryList;
    std::map<AccessoryType, AccessoryTabButton*> tabs;
    SelectionToggler<AccessoryTabButton> tabSelector;
    SelectionToggler<AccessorySelectionItemElement> accessorySelector;
};

}  // namespace Kestin::Orvale
