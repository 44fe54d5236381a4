#pragma once

#include "game/characters/items/CharacterItem.h"
#include "game/characters/sorting/Sorting.h"
#include "zuengine/observable/views/SortedSeq.h"

#include <algorithm>
#include <concepts>
#include <functional>
#include <string>
#include <utility>
#include <vector>

/// Puts characters into the order that the player picked. Managers have no order by level or damage: asking for one
/// logs an error and gives the list back as it is.
namespace Kestin::Orvale::CharacterSortHelper {

/// The parts that an order does not use stay empty. It ends with the item id, so no two characters have the same key.
struct SortKey {
    BigIntFloat dps;
    int first = 0;
    int second = 0;
    std::string id;
    ItemID itemID = 0;

    auto operator<=>(const SortKey&) const = default;
};

SortKey agentSortKey(const AgentItem& agent, Sorting sorting);
SortKey characterSortKey(const CharacterItem& character, Sorting sorting);
/// The order of `sortList`.
bool precedes(const CharacterItem& a, const CharacterItem& b, Sorting sorting, bool ascending);

// These log what is not supported.
bool supportsAgents(Sorting sorting);
bool supportsCharacters(Sorting sorting, const std::string& complaint);

// Live views. Descending reverses the whole order, tie-breaks included.

/// Of any elements that each show an agent.
template <class T, std::invocable<const T&> AgentOf>
SeqPtr<T> sortBy(const SeqPtr<T>& source, AgentOf agentOf, Sorting sorting, bool ascending) {
    if (!supportsAgents(sorting))
        return source;
    return source |
           ZuEngine::sortBy([=](const T& element) { return agentSortKey(*std::invoke(agentOf, element), sorting); },
                            ascending);
}

SeqPtr<AgentPtr> sortBy(const SeqPtr<AgentPtr>& agents, Sorting sorting, bool ascending);
SeqPtr<AgentPtr> sortBy(const SeqPtr<AgentPtr>& agents, std::pair<Sorting, bool> order);

template <std::derived_from<CharacterItem> Item>
SeqPtr<std::shared_ptr<const Item>> sortBy(const SeqPtr<std::shared_ptr<const Item>>& characters, Sorting sorting,
                                           bool ascending) {
    if (!supportsCharacters(sorting, "Sorting Case not handled: "))
        return characters;
    return characters |
           ZuEngine::sortBy(
               [sorting](const std::shared_ptr<const Item>& item) { return characterSortKey(*item, sorting); },
               ascending);
}

// Sorting once. These are stable, and their tie-break always ascends.

std::vector<AgentPtr> SortBy(std::vector<AgentPtr> agents, Sorting sorting, bool ascending);

template <std::derived_from<CharacterItem> Item>
std::vector<std::shared_ptr<const Item>> sortList(std::vector<std::shared_ptr<const Item>> characters, Sorting sorting,
                                                  bool ascending) {
    if (supportsCharacters(sorting, "Case not handled: "))
        std::ranges::stable_sort(characters,
                                 [=](const auto& a, const auto& b) { return precedes(*a, *b, sorting, ascending); });
    return characters;
}

}  // namespace Kestin::Orvale::CharacterSortHelper
