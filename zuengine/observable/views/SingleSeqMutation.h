#pragma once

#include "zuengine/observable/containers/MutableSingleSeq.h"
#include "zuengine/observable/views/View.h"

#include <optional>
#include <utility>

namespace ZuEngine {

/// Keeps its content in a private writable value and shows its reads and events as its own.
template <class T>
class ForwardingSingleSeq : public SingleSeq<T> {
public:
    const Event<int, T>& onAdded() const final { return singleSeq.onAdded(); }
    const Event<int, T>& onRemoved() const final { return singleSeq.onRemoved(); }
    const Event<int, T, T>& onUpdated() const final { return singleSeq.onUpdated(); }
    void unregister() override { singleSeq.unregister(); }

    int Count() const final { return singleSeq.Count(); }
    T at(int index) const final { return singleSeq.at(index); }

protected:
    using SingleSeq<T>::SingleSeq;

    void showOrUnset(std::optional<T> value) {
        if (value)
            singleSeq.setContent(std::move(*value));
        else
            singleSeq.unSet();
    }

    MutableSingleSeq<T> singleSeq{PartOf{*this}};
};

/// The base of views that are one value. They set `singleSeq`, which announces only real changes.
template <class T>
using SingleSeqMutation = View<ForwardingSingleSeq<T>>;

}  // namespace ZuEngine
