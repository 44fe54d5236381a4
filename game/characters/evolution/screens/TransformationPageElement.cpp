/*
 * Shows the player's agents in a chosen order, keeps the picked ones and exchanges them for souls
 * through the inventory. An order chosen in sortGroup reaches showList, which puts the picked
 * items ahead of the cached sequence for that order. Clicks on the items go back into selection,
 * which also feeds the row of souls, and refreshSelection then brings the button up to date.
 * transform makes the exchange first and animates it afterwards. finish runs from the trigger's
 * callback or from a tap on the blocker, whichever comes first, and rebuilds the list.
 */
#include "game/characters/evolution/screens/TransformationPageElement.h"

#include "game/characters/inventory/InventoryController.h"
#include "game/characters/sorting/CharacterSortHelper.h"
#include "game/characters/sorting/SortGroupElement.h"
#include "game/config/tables/AgentInfo.h"
#include "game/flow/popups/ConfirmationPopupUIPanel.h"
#include "game/flow/popups/GridRewardPopupUIPanel.h"
#include "game/flow/widgets/SoulItemElement.h"
#include "zuengine/observable/core/Map.h"
#include "zuengine/observable/views/MappedSeq.h"
#include "zustage/ui/lists/ExpandingUISequence.h"
#include "zustage/ui/lists/UISequence.h"

#include <set>

namespace Kestin::Orvale {

namespace {

// The cast is not checked at run time, so only characters known to be agents may be passed.
// sortedItems takes its characters from the inventory's map of agents.
AgentPtr asAgent(const CharacterPtr& character) {
    return std::static_pointer_cast<const AgentItem>(character);
}

/// The souls that one agent turns into.
std::shared_ptr<SubUIElement<SoulItemElement>> soulsOf(const AgentItem& agent) {
    const auto holder = std::make_shared<SubUIElement<SoulItemElement>>(
        std::make_shared<SoulItemElement>(SoulType::Specific, agent.agentInfo().index));
    // Starting at 1 gives one soul for awaken 0, where the loop does not run. Awaken 3 runs it
    // three times: 5, 25, 125.
    int count = 1;
    for (int awaken = 0; awaken < agent.agentInfo().awaken; ++awaken)
        count *= 5;
    holder->setProperty("count", count);
    return holder;
}

}  // namespace

TransformationPageElement::TransformationPageElement()
    : souls(attach<UISequence<SubUIElement<SoulItemElement>>>("souls")), soulsTrigger(souls.attach<TriggerElement>()),
      sortGroup(attach<SortGroupElement>("SortGroup")),
      transformButton(attach<SelectToggleButtonElement>("transformButton", ToggleInteracterableMode::Enable)),
      characterList(attach<AutoExpandingUISequence<CharacterSelectionItemElement>>("characterList")) {
    blocker.setEnabled(false);
    transformButton.setProperty("max", toText(MAX_SELECTION));
    transformButton.setProperty("selected", std::string("0"));
    transformButton.setLeftClick([this] { transform(); });
    autoSelectButton.setLeftClick([this] { autoSelect(); });
    clearButton.setLeftClick([this] { clearSelection(); });
    sortGroup.setOnSort([this](Sorting sorting, bool ascending) { showList({sorting, ascending}); });
    // Bound once to the selection's own sequence. No other method sets the contents of this row.
    souls.setSequence(selection.getSelection() |
                      ZuEngine::map([](const Item& item) { return soulsOf(*item->item()); }));
}

void TransformationPageElement::start() {
    SubPageElement::start();
    // The picks go before showList, which would otherwise put them at the top of the new list.
    selection.clear();
    refreshSelection();
    sortGroup.clearSorting();
    sortGroup.forceSetSorting(Sorting::DPS, false);
    showList(sortGroup.current());
}

void TransformationPageElement::reset() {
    SubPageElement::reset();
    selection.clear();
    refreshSelection();
}

void TransformationPageElement::forgetOrders() {
    characterList.release();
    cacheSortedSeqs.clear();
}

void TransformationPageElement::showList(Order order) {
    const SeqPtr<Item> sorted = sortedItems(order);
    std::vector<Item> shown = selection.getSelection()->toList();
    // Each order has items of its own: an agent picked under another order is already among those shown.
    std::set<ItemID> picked;
    for (const Item& item : shown)
        picked.insert(item->item()->itemID);
    // With agents 3, 7 and 9 in order and 7 picked, the list reads 7, 3, 9. isSelected catches the
    // picked item itself, the set of IDs its twin from another order.
    for (const Item& item : *sorted)
        if (!item->isSelected() && !picked.contains(item->item()->itemID))
            shown.push_back(item);
    characterList.setSequence(shown);
    scrollRect.scrollToTop();
    emptyIcon.setEnabled(shown.empty());
}

SeqPtr<TransformationPageElement::Item> TransformationPageElement::sortedItems(Order order) {
    // The direction is part of the key, so ascending and descending by the same sorting are two
    // entries, each with its own items.
    if (const auto cached = cacheSortedSeqs.find(order); cached != cacheSortedSeqs.end())
        return cached->second;
    const auto agents = InventoryController::instance().getCharacterMap(CharacterType::Agent, true)->values();
    const SeqPtr<Item> items = CharacterSortHelper::sortBy(agents, asAgent, order.first, order.second) |
                               ZuEngine::map([this](const CharacterPtr& character) {
                                   return CharacterSelectionItemElement::create(
                                       asAgent(character), [this](const Item& clicked) { onItemClicked(clicked); });
                               });
    cacheSortedSeqs.emplace(order, items);
    return items;
}

void TransformationPageElement::onItemClicked(const Item& item) {
    if (selection.select(item))
        refreshSelection();
}

void TransformationPageElement::autoSelect() {
    pickUntilFull(characterList, selection);
    refreshSelection();
}

void TransformationPageElement::clearSelection() {
    selection.clear();
    refreshSelection();
}

void TransformationPageElement::refreshSelection() {
    const int picked = numberPicks(selection);
    transformButton.setProperty("selected", toText(picked));
    transformButton.setIsSelected(picked > 0);
}

void TransformationPageElement::transform() {
    std::vector<ItemID> ids;
    for (const Item& item : *selection.getSelection())
        ids.push_back(item->item()->itemID);
    // The exchange is complete before anything moves on screen. If it fails, the selection and the
    // list stay as they were and the blocker is not raised.
    const auto granted = InventoryController::instance().transformAgents(ids);
    if (granted.hasException()) {
        ConfirmationPopupUIPanel::instance().showException(granted.exception());
        return;
    }
    for (const Item& item : *selection.getSelection())
        item->dissolve();
    blocker.setEnabled(true);
    // Both ways to the end hold their own copy of the rewards, so a tap can cut the animation
    // short without losing them.
    const auto done = [this, rewards = granted.value()] { finish(rewards); };
    soulsTrigger.setTriggerCallback(done);
    blocker.setLeftClick(done);
    soulsTrigger.trigger(true);
}

// The rewards come by value because clearing the two callbacks below destroys the closures that
// hold them. A reference into a closure would dangle by the time the popup needs it.
void TransformationPageElement::finish(std::vector<RewardPtr> rewards) {
    soulsTrigger.clearTrigger();
    soulsTrigger.setTriggerCallback(nullptr);
    blocker.setLeftClick(nullptr);
    // The selection must be empty before showList, which would otherwise list the dissolved items
    // first.
    selection.clear();
    refreshSelection();
    showList(sortGroup.current());
    blocker.setEnabled(false);
    GridRewardPopupUIPanel::instance().inquire(rewards);
}

}  // namespace Kestin::Orvale
