#pragma once

#include "game/Prelude.h"
#include "game/characters/sorting/Sorting.h"
#include "zustage/ui/elements/SelectionHandlers.h"
#include "zustage/ui/elements/StateButtonElement.h"
#include "zustage/ui/lists/UIElementMap.h"

#include <functional>
#include <utility>

namespace Kestin::Orvale {

/// `Up` is ascending.
BOOST_DEFINE_ENUM_CLASS(SortState, Up, Down, Off)

/// The button of one order. Selecting it sorts descending.
class SortButtonElement : public StateButtonElement<SortState>, public ISelectableElement {
public:
    SortButtonElement() { SortButtonElement::setCurrentState(SortState::Off); }

    bool isSelected() const override { return currentState() != SortState::Off; }
    void setIsSelected(bool selected) override { setCurrentState(selected ? SortState::Down : SortState::Off); }
    void toggle() { setCurrentState(currentState() == SortState::Down ? SortState::Up : SortState::Down); }
};

/// The sort bar: a button for each order, under the order's name. Tapping the active one turns its direction round.
class SortGroupElement : public UIElementMap<SortButtonElement> {
public:
    using OnSort = std::function<void(Sorting sorting, bool ascending)>;

    SortGroupElement();

    void setOnSort(OnSort callback) { onSortCallback = std::move(callback); }
    std::pair<Sorting, bool> current() const { return {currentSort, currentAscending}; }

    void setSortEnable(Sorting sorting, bool enable);
    /// Without telling the listener.
    void forceSetSorting(Sorting sorting, bool ascending);
    /// Only the buttons forget the order.
    void clearSorting() { sortSelector.clear(); }

    void onClickSorting(Sorting sorting);

private:
    Element buttonOf(Sorting sorting) const;

    SelectionToggler<SortButtonElement> sortSelector;
    OnSort onSortCallback;
    Sorting currentSort = Sorting::LV;
    bool currentAscending = false;
};

}  // namespace Kestin::Orvale
