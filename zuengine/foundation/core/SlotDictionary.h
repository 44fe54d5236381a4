#pragma once

#include "zuengine/foundation/core/Equality.h"
#include "zuengine/foundation/core/Exceptions.h"
#include "zuengine/foundation/core/Text.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <ranges>
#include <utility>
#include <vector>

namespace ZuEngine {

/// A hash map whose order does not depend on hashes. Entries sit in a table of slots and are walked from the first
/// slot to the last; a new key takes the slot freed most recently, or else a new one at the end.
///
/// Stepping an iterator after any change (an overwrite too) throws InvalidOperationException. Adding moves the
/// entries, so pointers to values do not survive it. A null pointer as key throws ArgumentNullException.
template <class K, class V, class KeyHash = Hash<K>, class KeyEquality = Equality<K>>
class SlotDictionary {
    template <class Owner, class Entry>
    class Iterator;

public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using iterator = Iterator<SlotDictionary, value_type>;
    using const_iterator = Iterator<const SlotDictionary, const value_type>;

    SlotDictionary() = default;
    SlotDictionary(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries)
            add(key, value);
    }
    SlotDictionary(const SlotDictionary&) = default;
    SlotDictionary(SlotDictionary&& other) noexcept { swap(other); }
    SlotDictionary& operator=(SlotDictionary other) noexcept {
        swap(other);
        return *this;
    }

    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    bool contains(const K& key) const { return slotOf(key) != none; }

    /// Null if the key is absent.
    const V* find(const K& key) const {
        const int slot = slotOf(key);
        return slot == none ? nullptr : std::addressof(slots[slot].entry->second);
    }
    V* find(const K& key) { return const_cast<V*>(std::as_const(*this).find(key)); }

    /// Throws KeyNotFoundException if the key is absent.
    const V& at(const K& key) const {
        if (const V* value = find(key))
            return *value;
        throw KeyNotFoundException("The key '" + toText(key) + "' was not found.");
    }
    V& at(const K& key) { return const_cast<V&>(std::as_const(*this).at(key)); }

    /// Adds a default value first if the key is absent.
    V& operator[](const K& key) {
        V* value = find(key);
        return value ? *value : insert(key, V{});
    }

    /// Throws DuplicateKeyException if the key is present.
    V& add(K key, V value) {
        if (contains(key))
            throw DuplicateKeyException("The key '" + toText(key) + "' is already present.");
        return insert(std::move(key), std::move(value));
    }

    /// False, with nothing changed, if the key is present.
    bool tryAdd(K key, V value) {
        if (contains(key))
            return false;
        insert(std::move(key), std::move(value));
        return true;
    }

    /// Adds the entry, or overwrites the value in its slot.
    void set(K key, V value) {
        if (V* present = find(key)) {
            ++version;
            std::swap(*present, value);
        } else {
            insert(std::move(key), std::move(value));
        }
    }

    /// Removes the entry and hands over its value. As in `set` and `clear`, the old value dies only once the
    /// dictionary is in order again, so its destructor may use the dictionary.
    std::optional<V> take(const K& key) {
        const int index = slotOf(key);
        if (index == none)
            return std::nullopt;
        Slot& slot = slots[index];
        int* link = &buckets[bucketOf(slot.hash)];
        while (*link != index)
            link = &slots[*link].next;
        *link = std::exchange(slot.next, std::exchange(lastFreed, index));
        --count;
        ++version;
        value_type removed = std::move(*slot.entry);
        slot.entry.reset();
        return std::optional<V>(std::in_place, std::move(removed.second));
    }

    bool remove(const K& key) { return take(key).has_value(); }
    void clear() { SlotDictionary().swap(*this); }

    void swap(SlotDictionary& other) noexcept {
        slots.swap(other.slots);
        buckets.swap(other.buckets);
        std::swap(lastFreed, other.lastFreed);
        std::swap(count, other.count);
        ++version;
        ++other.version;
    }

    iterator begin() { return {this, 0}; }
    iterator end() { return {this, none}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, none}; }

    /// Live views, not copies.
    auto keys() const { return std::views::keys(*this); }
    auto values() const { return std::views::values(*this); }
    auto values() { return std::views::values(*this); }

private:
    static constexpr int none = -1;

    struct Slot {
        Slot() = default;
        Slot(const Slot&) = default;
        Slot(Slot&&) noexcept = default;  // or a growing table would copy the values along with the constant keys

        std::optional<value_type> entry;
        std::uint32_t hash = 0;
        int next = none;  // in the same bucket or, for a free slot, the one freed before it
    };

    template <class Owner, class Entry>
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::remove_const_t<Entry>;
        using difference_type = std::ptrdiff_t;
        using pointer = Entry*;
        using reference = Entry&;

        Iterator() = default;
        Iterator(Owner* owner, int slot) : owner(owner), version(owner->version), slot(owner->occupiedFrom(slot)) {}

        Entry& operator*() const {
            checkUnchanged();
            return *owner->slots[slot].entry;
        }
        Entry* operator->() const { return std::addressof(**this); }

        Iterator& operator++() {
            checkUnchanged();
            slot = owner->occupiedFrom(slot + 1);
            return *this;
        }
        Iterator operator++(int) { return std::exchange(*this, std::next(*this)); }

        bool operator==(const Iterator& other) const { return slot == other.slot; }

    private:
        void checkUnchanged() const {
            if (version != owner->version)
                throw InvalidOperationException("The collection was changed during a walk.");
        }

        Owner* owner = nullptr;
        std::uint32_t version = 0;
        int slot = none;
    };

    /// Mixed, because the standard hashes of integers and pointers are the values themselves.
    static std::uint32_t hashKey(const K& key) {
        if constexpr (std::is_pointer_v<K> || requires { typename K::weak_type; }) {
            if (!key)
                throw ArgumentNullException("A key cannot be null.");
        }
        return static_cast<std::uint32_t>(std::uint64_t{KeyHash{}(key)} * 0x9E3779B97F4A7C15 >> 32);
    }

    std::size_t bucketOf(std::uint32_t hash) const { return hash * buckets.size() >> 32; }

    int slotOf(const K& key) const {
        const std::uint32_t hash = hashKey(key);
        int index = buckets.empty() ? none : buckets[bucketOf(hash)];
        while (index != none && !(slots[index].hash == hash && KeyEquality{}(slots[index].entry->first, key)))
            index = slots[index].next;
        return index;
    }

    int occupiedFrom(int index) const {
        for (; index != none && index < std::ssize(slots); ++index) {
            if (slots[index].entry)
                return index;
        }
        return none;
    }

    V& insert(K key, V value) {
        if (lastFreed == none)
            addFreeSlot();
        Slot& slot = slots[lastFreed];
        slot.hash = hashKey(key);
        slot.entry.emplace(std::move(key), std::move(value));
        link(std::exchange(lastFreed, slot.next));
        ++count;
        ++version;
        return slot.entry->second;
    }

    /// Only called while every slot is occupied.
    void addFreeSlot() {
        const int end = static_cast<int>(slots.size());
        if (slots.size() * 2 >= buckets.size()) {
            buckets.assign(std::max<std::size_t>(buckets.size() * 2, 8), none);
            for (int index = 0; index < end; ++index)
                link(index);
        }
        slots.emplace_back();
        lastFreed = end;
    }

    void link(int index) { slots[index].next = std::exchange(buckets[bucketOf(slots[index].hash)], index); }

    std::vector<Slot> slots;
    std::vector<int> buckets;
    int lastFreed = none;
    std::uint32_t count = 0;
    std::uint32_t version = 0;
};

}  // namespace ZuEngine
