#pragma once

#include "zuengine/foundation/containers/Pair.h"
#include "zuengine/foundation/core/Exceptions.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>

namespace ZuEngine {

/// Hands values out lowest priority first, and first in, first out among equal priorities.
template <class TKey, class TVal>
class PriorityQueue {
public:
    virtual ~PriorityQueue() = default;

    int count() const { return static_cast<int>(values.size()); }

    bool contains(const TVal& value) const {
        return std::ranges::any_of(values, [&](const auto& entry) { return areEqual(entry.second, value); });
    }

    /// The first value, or the default value if the queue is empty.
    TVal peek() const { return values.empty() ? TVal{} : values.begin()->second; }

    std::optional<ImmutablePair<TKey, TVal>> peekPair() const {
        if (values.empty())
            return std::nullopt;
        return ImmutablePair<TKey, TVal>(values.begin()->first.a(), values.begin()->second);
    }

    /// A walk yields ((priority, sequence number), value) in the order of leaving.
    auto begin() const { return values.begin(); }
    auto end() const { return values.end(); }

    virtual void enqueue(TKey priority, TVal val) {
        if (!values.try_emplace({std::move(priority), taskId}, std::move(val)).second)
            throw DuplicateKeyException();
        taskId = static_cast<int>(static_cast<std::uint32_t>(taskId) + 1);
    }

    /// Takes the first value out; the default value if the queue is empty.
    TVal dequeue() { return values.empty() ? TVal{} : std::move(values.extract(values.begin()).mapped()); }

    void removeAllValueOfKey(TKey key) {
        std::erase_if(values, [&](const auto& entry) { return areEqual(entry.first.a(), key); });
    }

    void clear() {
        values.clear();
        taskId = firstTaskId;
    }

protected:
    std::map<ComparablePair<TKey, int>, TVal> values;

private:
    static constexpr int firstTaskId = std::numeric_limits<int>::min();

    int taskId = firstTaskId;
};

/// A priority queue that, when full, drops its lowest entry to make room, even for a lower one.
template <class TKey, class TVal>
class FixedSizePriorityQueue : public PriorityQueue<TKey, TVal> {
public:
    explicit FixedSizePriorityQueue(int size) : size(size) {}

    void enqueue(TKey priority, TVal val) override {
        if (size < 1)
            throw InvalidOperationException("The queue has no room for any entry.");
        if (this->count() >= size)
            this->values.erase(this->values.begin());
        PriorityQueue<TKey, TVal>::enqueue(std::move(priority), std::move(val));
    }

private:
    int size;
};

}  // namespace ZuEngine
