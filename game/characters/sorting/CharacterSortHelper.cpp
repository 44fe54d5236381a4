/*
 * Orders agents and other characters in two ways. The live views compare SortKey values, while the
 * one-time sorts compare the items directly or through precomputed keys. Both first check that the
 * order is supported and otherwise hand the input back. They differ on ties: a descending live
 * view reverses them too, a one-time sort does not.
 */
#include "game/characters/sorting/CharacterSortHelper.h"

#include "game/config/tables/AgentInfo.h"
#include "zuengine/foundation/logging/Logging.h"

namespace Kestin::Orvale::CharacterSortHelper {

// SortKey compares its fields from top to bottom, so DPS falls back to level, and STAR to the
// table index. Fields left at their defaults are equal for all agents and decide nothing.
SortKey agentSortKey(const AgentItem& agent, Sorting sorting) {
    SortKey key;
    key.itemID = agent.itemID;
    if (sorting == Sorting::DPS)
        key.dps = agent.dpsSortKey();
    if (sorting == Sorting::STAR)
        key.first = agent.agentInfo().rarity;
    key.second = sorting == Sorting::LV || sorting == Sorting::DPS ? agent.level : agent.agentInfo().index;
    return key;
}

// For ID the rarity slot is 0 for everyone, so the id text decides. For STAR the id only breaks
// ties.
SortKey characterSortKey(const CharacterItem& character, Sorting sorting) {
    return {{}, sorting == Sorting::STAR ? character.info().rarity : 0, 0, character.id, character.itemID};
}

bool precedes(const CharacterItem& a, const CharacterItem& b, Sorting sorting, bool ascending) {
    if (sorting == Sorting::ID)
        return ascending ? a.id < b.id : b.id < a.id;
    // Equal rarities must leave before the comparison below. When descending, false == false would
    // say that each precedes the other, which is not a valid order for sorting.
    if (a.info().rarity == b.info().rarity)
        return a.id < b.id;
    // Descending with rarities 3 and 5: (3 < 5) == false is false, so the 3 does not go first.
    return (a.info().rarity < b.info().rarity) == ascending;
}

bool supportsAgents(Sorting sorting) {
    if (!isEnumDefined(sorting))
        Logging::logError("Sorting type not handled: " + toText(sorting));
    return isEnumDefined(sorting);
}

bool supportsCharacters(Sorting sorting, const std::string& complaint) {
    const bool supported = sorting == Sorting::STAR || sorting == Sorting::ID;
    if (!supported)
        Logging::logError(complaint + toText(sorting));
    return supported;
}

SeqPtr<AgentPtr> sortBy(const SeqPtr<AgentPtr>& agents, Sorting sorting, bool ascending) {
    return sortBy(agents, std::identity(), sorting, ascending);
}

SeqPtr<AgentPtr> sortBy(const SeqPtr<AgentPtr>& agents, std::pair<Sorting, bool> order) {
    return sortBy(agents, order.first, order.second);
}

// Computes each agent's key once, sorts the pairs of key and agent, then writes the agents back.
// With STAR descending, two agents of rarity 5 with indexes 2 and 7 stay in the order 2, 7.
std::vector<AgentPtr> SortBy(std::vector<AgentPtr> agents, Sorting sorting, bool ascending) {
    if (!supportsAgents(sorting))
        return agents;

    struct Keyed {
        // One wide type holds level, rarity, index or damage, so a single comparison serves every
        // order.
        BigIntFloat key;
        int tieBreak;
        AgentPtr agent;
    };
    const auto keyed = [sorting](const AgentPtr& agent) -> Keyed {
        switch (sorting) {
        case Sorting::LV: return {agent->level, 0, agent};
        case Sorting::STAR: return {agent->agentInfo().rarity, agent->agentInfo().index, agent};
        case Sorting::ID: return {agent->agentInfo().index, 0, agent};
        // Only DPS gets here, since supportsAgents has already turned away undefined values.
        default: return {agent->getDps(), 0, agent};
        }
    };

    std::vector<Keyed> entries;
    std::ranges::transform(agents, std::back_inserter(entries), keyed);
    std::ranges::stable_sort(entries, [ascending](const Keyed& a, const Keyed& b) {
        return a.key == b.key ? a.tieBreak < b.tieBreak : (a.key < b.key) == ascending;
    });
    std::ranges::transform(entries, agents.begin(), &Keyed::agent);
    return agents;
}

}  // namespace Kestin::Orvale::CharacterSortHelper
