#pragma once

#include "zuengine/observable/views/Filter.h"
#include "zuengine/observable/views/OrderEnforcedSeq.h"
#include "zuengine/observable/views/SeqMutation.h"
#include "zuengine/observable/views/SingleSeqMutation.h"

#include <functional>
#include <memory>
#include <utility>

namespace ZuEngine {

/// The result of a function for each element of a list. Results are stored: the function sees an element when it is
/// added or updated, and at no other time.
template <class From, class To>
class MappedSeq final : public SeqMutation<To> {
public:
    using MapFn = std::function<To(int index, const From&)>;

    MappedSeq(Seq<From>& source, MapFn fn) : mapFn(std::move(fn)) {
        for (int index = 0; index < source.Count(); ++index)
            this->seq.add(mapFn(index, source[index]));
        this->follow(
            source, [this](int index, const From& value) { this->seq.insert(index, mapFn(index, value)); },
            [this](int index, const From&) { this->seq.removeAt(index); },
            [this](int index, const From& value, const From&) { this->seq.update(index, mapFn(index, value)); });
    }

private:
    MapFn mapFn;
};

/// The result of a function for a single value. A result equal to the one before is not announced.
template <class From, class To>
class MappedSingleSeq final : public SingleSeqMutation<To> {
public:
    MappedSingleSeq(SingleSeq<From>& source, std::function<To(const From&)> fn) : mapFn(std::move(fn)) {
        if (source.hasContent())
            show(source.content());
        this->follow(
            source, [this](int, const From& value) { show(value); },
            [this](int, const From&) { this->singleSeq.unSet(); },
            [this](int, const From& value, const From&) { show(value); });
    }

private:
    void show(const From& value) { this->singleSeq.setContent(mapFn(value)); }

    std::function<To(const From&)> mapFn;
};

/// `source | map(mapFn)`: a list of results from a list, a single result from a single value.
template <class MapFn>
auto map(MapFn mapFn) {
    return ViewOperator{[mapFn]<class T>(const SeqPtr<T>& source) -> SeqPtr<ResultOf<MapFn, T>> {
                            return std::make_shared<MappedSeq<T, ResultOf<MapFn, T>>>(
                                *source, [fn = mapFn](int, const T& value) mutable { return std::invoke(fn, value); });
                        },
                        [mapFn]<class T>(const SingleSeqPtr<T>& source) -> SingleSeqPtr<ResultOf<MapFn, T>> {
                            return std::make_shared<MappedSingleSeq<T, ResultOf<MapFn, T>>>(*source, mapFn);
                        }};
}

/// `source | mapWithIndex(mapFn)`: `mapFn(index, element)`, run again for every element whose position shifts.
template <class MapFn>
auto mapWithIndex(MapFn mapFn) {
    return ViewOperator{[mapFn]<class T>(const SeqPtr<T>& source) -> SeqPtr<ResultOf<MapFn, int, T>> {
        return std::make_shared<MappedSeq<T, ResultOf<MapFn, int, T>>>(*(source | enforceOrder()), mapFn);
    }};
}

/// `source | mapWithFilter(filter, mapFn)`: the results for the elements that pass.
template <class Filter, class MapFn>
auto mapWithFilter(Filter filter, MapFn mapFn) {
    return ViewOperator{
        [filter, mapFn]<class T>(const SeqPtr<T>& source) { return source | filterBy(filter) | map(mapFn); }};
}

}  // namespace ZuEngine
