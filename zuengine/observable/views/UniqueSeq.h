#pragma once

#include "zuengine/observable/containers/SetMembers.h"
#include "zuengine/observable/views/View.h"

#include <functional>
#include <memory>
#include <utility>

namespace ZuEngine {

/// Shows as a set what a function gives for the elements of a list. The results must be distinct: a repeated one fails
/// the change that brings it. Only membership is stored, so every read calls the function.
template <class From, class T>
class UniqueSeq final : public AnnouncingView<Set<T>> {
public:
    UniqueSeq(SeqPtr<From> source, std::function<T(const From&)> fn)
        : origCol(std::move(source)), mapFn(std::move(fn)) {
        for (const From& element : *origCol)
            hashSet.add(mapFn(element));
        this->follow(
            *origCol, [this](int index, const From& value) { handleOnAdded(index, mapFn(value)); },
            [this](int index, const From& old) { handleOnRemoved(index, mapFn(old)); },
            [this](int index, const From& value, const From& old) {
                const T result = mapFn(value);
                handleOnUpdated(index, result, mapFn(old));
            });
    }

    bool contains(const T& value) const override { return hashSet.contains(value); }
    int Count() const override { return origCol->Count(); }
    T at(int index) const override { return mapFn(origCol->at(index)); }
    unsigned version() const override { return origCol->version(); }

private:
    void handleOnAdded(int index, const T& value) {
        hashSet.add(value);
        this->events.onAdd(index, value);
    }

    void handleOnRemoved(int index, const T& old) {
        hashSet.remove(old);
        this->events.onRemove(index, old);
    }

    void handleOnUpdated(int index, const T& value, const T& old) {
        if (!areEqual(value, old)) {
            hashSet.remove(old);
            hashSet.add(value);
        }
        this->events.onUpdate(index, value, old);
    }

    SeqPtr<From> origCol;
    std::function<T(const From&)> mapFn;
    SetMembers<T> hashSet;
};

/// `source | asUniqueSet()`, or `source | asUniqueSet(mapFn)`.
template <class MapFn = std::identity>
auto asUniqueSet(MapFn mapFn = {}) {
    return ViewOperator{[mapFn]<class T>(const SeqPtr<T>& source) -> SetPtr<ResultOf<MapFn, T>> {
        return std::make_shared<UniqueSeq<T, ResultOf<MapFn, T>>>(source, mapFn);
    }};
}

}  // namespace ZuEngine
