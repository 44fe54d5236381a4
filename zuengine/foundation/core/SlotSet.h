#pragma once

#include "zuengine/foundation/core/SlotDictionary.h"

#include <initializer_list>
#include <iterator>
#include <utility>
#include <variant>

namespace ZuEngine {

/// A hash set with the order and the rules of SlotDictionary, except that null is an element like any other.
template <class T>
class SlotSet {
    struct Element {
        T value;

        bool operator==(const Element& other) const { return areEqual(value, other.value); }
        std::size_t hash() const { return Hash<T>{}(value); }
    };
    using Elements = SlotDictionary<Element, std::monostate>;

public:
    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        iterator() = default;
        explicit iterator(typename Elements::const_iterator position) : position(position) {}

        const T& operator*() const { return position->first.value; }
        const T* operator->() const { return std::addressof(**this); }
        iterator& operator++() {
            ++position;
            return *this;
        }
        iterator operator++(int) { return iterator(position++); }
        bool operator==(const iterator&) const = default;

    private:
        typename Elements::const_iterator position;
    };
    using const_iterator = iterator;
    using value_type = T;

    SlotSet() = default;
    SlotSet(std::initializer_list<T> values) : SlotSet(values.begin(), values.end()) {}
    template <std::input_iterator From>
    SlotSet(From first, From last) {
        for (; first != last; ++first)
            add(*first);
    }

    std::size_t size() const { return elements.size(); }
    bool empty() const { return elements.empty(); }
    bool contains(const T& value) const { return elements.contains({value}); }

    /// False if it was there already.
    bool add(T value) { return elements.tryAdd({std::move(value)}, {}); }
    bool remove(const T& value) { return elements.remove({value}); }
    void clear() { elements.clear(); }

    iterator begin() const { return iterator(elements.begin()); }
    iterator end() const { return iterator(elements.end()); }

private:
    Elements elements;
};

}  // namespace ZuEngine
