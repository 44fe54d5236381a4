/*
 * Keeps one stored value per key, so position i of this list belongs to position i of the key set.
 * Changes of the map rewrite a value in place, while changes of the set insert, remove or replace
 * at the announced index. A key that leaves the map keeps its position and shows a default value.
 */
#pragma once

#include "zuengine/observable/core/Map.h"
#include "zuengine/observable/views/SeqMutation.h"

#include <memory>
#include <utility>

namespace ZuEngine {

/// For each key of a set, in the set's order, the value that a map holds for it, or `V{}`.
template <class K, class V>
class LookUpSeq final : public SeqMutation<V> {
public:
    LookUpSeq(MapPtr<K, V> source, SetPtr<K> keySet) : origCol(std::move(source)), keys(std::move(keySet)) {
        requireSource(origCol);
        for (const K& key : *keys)
            this->seq.add(origCol->getOrDefault(key));
        const auto written = [this](const K& key, const V& value, const auto&...) { show(key, value); };
        this->follow(
            *origCol, written, [this](const K& key, const V&) { show(key, V{}); }, written);
        this->follow(
            *keys, [this](int index, const K& key) { this->seq.insert(index, origCol->getOrDefault(key)); },
            [this](int index, const K&) { this->seq.removeAt(index); },
            [this](int index, const K& key, const K& old) {
                // An equal key looks up the same value, which is already shown.
                if (!areEqual(key, old))
                    this->seq.update(index, origCol->getOrDefault(key));
            });
    }

private:
    void show(const K& key, const V& value) {
        // A change of an unlisted key ends here, before the linear walk.
        if (!keys->contains(key))
            return;
        // A set holds a key once, so the walk can stop at the first match.
        for (int index = 0; index < keys->Count(); ++index)
            if (areEqual(keys->at(index), key))
                return this->seq.update(index, value);
    }

    MapPtr<K, V> origCol;
    SetPtr<K> keys;
};

/// `keys | lookup(values)`
template <class Values>
auto lookup(std::shared_ptr<Values> values) {
    using V = typename Values::mapped_type;
    return ViewOperator{[values]<class K>(const SetPtr<K>& keys) -> SeqPtr<V> {
        return std::make_shared<LookUpSeq<K, V>>(values, keys);
    }};
}

}  // namespace ZuEngine
