#pragma once

#include "zuengine/observable/views/MapMutation.h"

#include <functional>
#include <memory>
#include <utility>

namespace ZuEngine {

/// The elements of a collection under a key computed from each. Keys must be distinct, and always the same for the same
/// element: an entry is found again by the key of its old value.
template <class K, class V>
class IndexedCollection : public MapMutation<K, V> {
public:
    using IndexFn = std::function<K(const V&)>;

protected:
    /// Subscribes; the subclass adds the present elements.
    template <class SourceKey>
    IndexedCollection(ChangeEvents<SourceKey, V>& source, IndexFn fn) : indexFn(std::move(fn)) {
        this->follow(
            source, [this](const SourceKey&, const V& value) { handleAdded(value); },
            [this](const SourceKey&, const V& old) { this->map.remove(indexFn(old)); },
            [this](const SourceKey&, const V& value, const V& old) { handleUpdated(value, old); });
    }

    void handleAdded(const V& value) { this->map.add(indexFn(value), value); }

private:
    void handleUpdated(const V& value, const V& old) {
        const K oldKey = indexFn(old);
        const K newKey = indexFn(value);
        if (areEqual(oldKey, newKey)) {
            this->map.update(oldKey, value);
        } else {
            this->map.remove(oldKey);
            this->map.add(newKey, value);
        }
    }

    IndexFn indexFn;
};

/// An index of a list. Its `values` are that list itself.
template <class K, class V>
class IndexedSeq final : public IndexedCollection<K, V> {
public:
    IndexedSeq(SeqPtr<V> source, std::function<K(const V&)> indexFn)
        : IndexedCollection<K, V>(*source, std::move(indexFn)), origCol(std::move(source)) {
        for (const V& value : *origCol)
            this->handleAdded(value);
    }

    SeqPtr<V> values() override { return origCol; }
    Enumerable<V> Values() const override { return Enumerable<V>::over(origCol); }

private:
    SeqPtr<V> origCol;
};

/// An index of a map's values. Its `values` are those of that map.
template <class From, class K, class V>
class ReIndexedMap final : public IndexedCollection<K, V> {
public:
    ReIndexedMap(MapPtr<From, V> source, std::function<K(const V&)> indexFn)
        : IndexedCollection<K, V>(*source, std::move(indexFn)), origCol(std::move(source)) {
        for (const auto& entry : *origCol)
            this->handleAdded(entry.second);
    }

    SeqPtr<V> values() override { return origCol->values(); }
    Enumerable<V> Values() const override { return origCol->Values(); }

private:
    MapPtr<From, V> origCol;
};

/// `list | indexBy(indexFn)`
template <class IndexFn>
auto indexBy(IndexFn indexFn) {
    return ViewOperator{[indexFn]<class T>(const SeqPtr<T>& source) -> MapPtr<ResultOf<IndexFn, T>, T> {
        return std::make_shared<IndexedSeq<ResultOf<IndexFn, T>, T>>(source, indexFn);
    }};
}

/// `records | reIndexBy(indexFn)`
template <class IndexFn>
auto reIndexBy(IndexFn indexFn) {
    return ViewOperator{[indexFn]<class K, class V>(const MapPtr<K, V>& source) -> MapPtr<ResultOf<IndexFn, V>, V> {
        return std::make_shared<ReIndexedMap<K, ResultOf<IndexFn, V>, V>>(source, indexFn);
    }};
}

}  // namespace ZuEngine
