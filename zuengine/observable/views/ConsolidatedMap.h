#pragma once

#include "zuengine/observable/views/MapMutation.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace ZuEngine {

/// One total for each group of a map's entries. A change costs one step, however many members there are: totals are
/// adjusted and never computed again. A group stays when its last member leaves.
template <class GroupKey, class Total, class K, class V>
class ConsolidatedMap final : public MapMutation<GroupKey, Total> {
public:
    using Step = std::function<Total(const Total&, const K&, const V&)>;

    struct Rules {
        std::function<GroupKey(const K&, const V&)> groupFn;
        std::function<Total(const K&, const V&)> valueSelector;  // the total of a group's first member
        Step combineFn;
        Step splitFn;  // undoes combineFn
    };

    ConsolidatedMap(Map<K, V>& source, Rules rules) : rules(std::move(rules)) {
        for (const auto& [key, value] : source)
            handleOnAdded(key, value);
        this->follow(
            source, [this](const K& key, const V& value) { handleOnAdded(key, value); },
            [this](const K& key, const V& old) { handleOnRemoved(key, old); },
            [this](const K& key, const V& value, const V& old) { handleOnUpdated(key, value, old); });
    }

private:
    void handleOnAdded(const K& key, const V& value) {
        const GroupKey group = rules.groupFn(key, value);
        this->map.upsert(group, totalWith(group, key, value));
    }

    void handleOnRemoved(const K& key, const V& old) {
        const GroupKey group = rules.groupFn(key, old);
        this->map.update(group, totalWithout(group, key, old));
    }

    void handleOnUpdated(const K& key, const V& value, const V& old) {
        const GroupKey oldGroup = rules.groupFn(key, old);
        const GroupKey newGroup = rules.groupFn(key, value);
        Total rest = totalWithout(oldGroup, key, old);
        if (areEqual(oldGroup, newGroup)) {
            this->map.update(oldGroup, rules.combineFn(rest, key, value));
        } else {
            Total joined = totalWith(newGroup, key, value);
            this->map.update(oldGroup, std::move(rest));
            this->map.upsert(newGroup, std::move(joined));
        }
    }

    Total totalWith(const GroupKey& group, const K& key, const V& value) const {
        const std::optional<Total> total = this->map.TryGetValue(group);
        return total ? rules.combineFn(*total, key, value) : rules.valueSelector(key, value);
    }

    Total totalWithout(const GroupKey& group, const K& key, const V& value) const {
        return rules.splitFn(this->map.at(group), key, value);
    }

    Rules rules;
};

/// `source | consolidate(keyFn, valueFn, addFn, subtractFn)`. The first two take (key, value), the others (total, key,
/// value).
template <class KeyFn, class ValueFn, class AddFn, class SubtractFn>
auto consolidate(KeyFn keyFn, ValueFn valueFn, AddFn addFn, SubtractFn subtractFn) {
    return ViewOperator{
        [=]<class K, class V>(const MapPtr<K, V>& source) -> MapPtr<ResultOf<KeyFn, K, V>, ResultOf<ValueFn, K, V>> {
            using Totals = ConsolidatedMap<ResultOf<KeyFn, K, V>, ResultOf<ValueFn, K, V>, K, V>;
            return std::make_shared<Totals>(*source, typename Totals::Rules{keyFn, valueFn, addFn, subtractFn});
        }};
}

/// `source | consolidate(keyFn, valueFn)`: for each group, the sum of `valueFn(key, value)`.
template <class KeyFn, class ValueFn>
auto consolidate(KeyFn keyFn, ValueFn valueFn) {
    return consolidate(
        keyFn, valueFn,
        [valueFn](const auto& sum, const auto& key, const auto& value) { return sum + valueFn(key, value); },
        [valueFn](const auto& sum, const auto& key, const auto& value) { return sum - valueFn(key, value); });
}

/// `source | consolidate(keyFn)`: for each group, the sum of the values.
template <class KeyFn>
auto consolidate(KeyFn keyFn) {
    return consolidate(
        keyFn, [](const auto&, const auto& value) -> const auto& { return value; });
}

}  // namespace ZuEngine
