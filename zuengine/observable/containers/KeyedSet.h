#pragma once

#include "zuengine/foundation/core/Equality.h"
#include "zuengine/foundation/core/Exceptions.h"
#include "zuengine/observable/containers/ForwardingMap.h"

#include <concepts>
#include <functional>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace ZuEngine {

namespace Detail {

/// Makes the copy through which a stored value is changed.
template <class V>
struct EditableCopy {
    using Record = V;

    explicit EditableCopy(V original) : stored(std::move(original)) {}
    Record& record() { return stored; }

    V stored;
};

template <class R>
struct EditableCopy<std::shared_ptr<R>> {
    using Record = std::remove_const_t<R>;

    explicit EditableCopy(const std::shared_ptr<R>& original) {
        if (!original)
            throw NullReferenceException("The record is absent.");
        if constexpr (requires { original->Clone(); }) {
            // A base class's Clone may name the base as its result.
            using Cloned = std::remove_reference_t<decltype(*original->Clone())>;
            stored = std::dynamic_pointer_cast<Record>(std::shared_ptr<Cloned>(original->Clone()));
            if (!stored)
                throw InvalidCastException("The clone of the record is of another type.");
        } else {
            static_assert(!std::is_polymorphic_v<Record>, "a record with subclasses needs a virtual Clone()");
            stored = std::make_shared<Record>(*original);
        }
    }
    Record& record() { return *stored; }

    std::shared_ptr<Record> stored;
};

}  // namespace Detail

/// The state container of the controllers: records, each stored under a key that is computed from it. A stored record
/// is only ever replaced, so listeners get both the old and the new one. See also RecordSet.
template <class K, class V>
class KeyedSet final : public ForwardingMap<K, V> {
public:
    using KeyFn = std::function<K(const V&)>;
    /// V, or what V points to.
    using Record = typename Detail::EditableCopy<V>::Record;

    explicit KeyedSet(KeyFn keyFn) : keyFn(std::move(keyFn)) {}

    static std::shared_ptr<KeyedSet> create(KeyFn keyFn) { return std::make_shared<KeyedSet>(std::move(keyFn)); }

    template <class Range = std::initializer_list<V>>
    static std::shared_ptr<KeyedSet> create(Range&& init, KeyFn keyFn) {
        auto set = create(std::move(keyFn));
        set->addRange(init);
        return set;
    }

    K keyOf(const V& value) const { return keyFn(value); }

    // Changing one record. `add` fails on a present key, `update` and `remove` on an absent one.

    void add(const V& value) { this->map.add(keyOf(value), value); }
    void update(const V& value) { this->map.update(keyOf(value), value); }
    void upsert(const V& value) { this->map.upsert(keyOf(value), value); }
    void remove(const K& key) { this->map.remove(key); }
    void remove(const V& value) requires(!std::same_as<K, V>) { this->map.remove(keyOf(value)); }

    /// Replaces the record under `key` by a copy (its `Clone()`, if it has one) that `change` has edited. The key must
    /// stay. With a null `change` listeners still hear an update, and so read the record again.
    void update(K key, const std::function<void(Record&)>& change) {
        const auto alive = this->pin();
        Detail::EditableCopy<V> copy(this->at(key));
        if (change)
            change(copy.record());
        const V changed = std::move(copy.stored);
        if (!areEqual(keyOf(changed), key))
            throw InvalidOperationException("KeyedSet value is updated with different key");
        update(changed);
    }

    // Changing many

    template <class Range = std::initializer_list<V>>
    void addRange(Range&& values) {
        const auto alive = this->pin();
        for (auto&& value : values)
            add(value);
    }

    template <class Range = std::initializer_list<V>>
    void upsertRange(Range&& values) {
        const auto alive = this->pin();
        for (auto&& value : values)
            upsert(value);
    }

    template <class Range = std::initializer_list<K>>
    void removeRange(Range&& keys) {
        const auto alive = this->pin();
        for (auto&& key : keys)
            this->map.remove(key);
    }

    /// `predicate` has seen every record before the first is removed.
    void removeWhere(const std::function<bool(const V&)>& predicate) {
        std::vector<K> matching;
        for (const K& key : this->keys())
            if (predicate(this->at(key)))
                matching.push_back(key);
        removeRange(matching);
    }

    void clear() { this->map.clear(); }

private:
    KeyFn keyFn;
};

}  // namespace ZuEngine
