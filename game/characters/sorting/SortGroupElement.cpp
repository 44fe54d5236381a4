/*
 * Keeps one button per order and remembers the chosen order and direction. A tap goes through
 * sortSelector, updates the button, stores the result and then tells the listener. forceSetSorting
 * takes a similar path but stays silent.
 */
#include "game/characters/sorting/SortGroupElement.h"

namespace Kestin::Orvale {

SortGroupElement::SortGroupElement() {
    std::vector<std::pair<std::string, Element>> buttons;
    for (const Sorting sorting : enumValues<Sorting>()) {
        const auto button = std::make_shared<SortButtonElement>();
        button->setLeftClick([this, sorting] { onClickSorting(sorting); });
        buttons.emplace_back(toText(sorting), button);
    }
    // The keys are the texts of the orders, and buttonOf relies on the same toText to find a
    // button again.
    setMap(buttons);
}

void SortGroupElement::setSortEnable(Sorting sorting, bool enable) {
    buttonOf(sorting)->setEnabled(enable);
}

void SortGroupElement::forceSetSorting(Sorting sorting, bool ascending) {
    const Element button = buttonOf(sorting);
    // Selecting puts a button at Down, so ascending needs one toggle to reach Up.
    if (sortSelector.select(button) && ascending)
        button->toggle();
    currentSort = sorting;
    currentAscending = ascending;
}

void SortGroupElement::onClickSorting(Sorting sorting) {
    const Element button = buttonOf(sorting);
    if (!sortSelector.select(button))
        button->toggle();
    currentSort = sorting;
    // Read after the select or toggle above, so it is the new direction. It is stored before the
    // callback, which can therefore already rely on current().
    currentAscending = button->currentState() == SortState::Up;
    if (onSortCallback)
        onSortCallback(currentSort, currentAscending);
}

SortGroupElement::Element SortGroupElement::buttonOf(Sorting sorting) const {
    return sourceMap()->at(toText(sorting));
}

}  // namespace Kestin::Orvale
