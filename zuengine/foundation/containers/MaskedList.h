#pragma once

#include "zuengine/foundation/helpers/ListExtension.h"

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

namespace ZuEngine {

/// A live view of a list in which the items that fail a condition read as the default value. The list must outlive it.
template <class T>
class MaskedList {
public:
    using Iterator = PositionIterator<MaskedList, T>;

    MaskedList(const std::vector<T>& list, std::function<bool(const T&)> condition)
        : list(&list), condition(std::move(condition)) {}
    MaskedList(std::vector<T>&&, std::function<bool(const T&)>) = delete;

    /// Masked items count too.
    int Count() const { return countOf(*list); }

    T operator[](int position) const {
        T item = elementAt(*list, position);
        return condition(item) ? item : T{};
    }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    int IndexOf(const T& item) const { return condition(item) ? ListExtension::indexOf(*list, item) : -1; }

    /// Copies the items unmasked.
    void CopyTo(std::span<T> array, int arrayIndex) const { ListExtension::copyTo(*list, array, arrayIndex); }

    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, Count()}; }

private:
    friend Iterator;
    std::size_t version() const { return list->size(); }

    const std::vector<T>* list;
    std::function<bool(const T&)> condition;
};

}  // namespace ZuEngine
