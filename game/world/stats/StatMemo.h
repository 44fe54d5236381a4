#pragma once

#include "game/Prelude.h"
#include "zuengine/events/SmartEvent.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace Kestin::Orvale {

/// The entries of one kind of adjusted stat that have been worked out since the last `clear`. There are only a handful
/// of groups (worlds, or classes of agents), and their floors or levels are numbered densely, so a lookup is a short
/// search and an index: it neither hashes nor allocates.
template <class Info, class GroupKey>
class StatMemo {
public:
    using Ptr = std::shared_ptr<const Info>;

    static StatMemo& instance() {
        static auto& memo = *new StatMemo;
        return memo;
    }

    /// A missing entry is constructed from `arguments`, and must throw if there is no such `number`.
    template <class... Arguments>
    Ptr get(const GroupKey& key, int number, const Arguments&... arguments) {
        const auto index = static_cast<std::size_t>(number);
        if (const auto& entries = entriesOf(key); index < entries.size() && entries[index])
            return entries[index];

        Ptr built = std::make_shared<Info>(arguments...);
        auto& entries = entriesOf(key);
        entries.resize(std::max(entries.size(), index + 1));
        return entries[index] = std::move(built);
    }

    void clear() {
        groups.clear();
        cleared.fire();
    }

    const Event<>& onCleared() const { return cleared; }

private:
    struct Group {
        GroupKey key;
        std::vector<Ptr> entries;
    };

    std::vector<Ptr>& entriesOf(const GroupKey& key) {
        const auto found = std::ranges::find(groups, key, &Group::key);
        return found != groups.end() ? found->entries : groups.emplace_back(Group{key, {}}).entries;
    }

    std::vector<Group> groups;
    SmartEvent<> cleared;
};

}  // namespace Kestin::Orvale
