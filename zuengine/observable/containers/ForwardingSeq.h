#pragma once

#include "zuengine/observable/containers/MutableSeq.h"

namespace ZuEngine {

/// The base of lists that keep their content in a private writable list and show its reads and events as their own.
template <class T, class Shown = Seq<T>>
class ForwardingSeq : public Shown {
public:
    const Event<int, T>& onAdded() const final { return seq.onAdded(); }
    const Event<int, T>& onRemoved() const final { return seq.onRemoved(); }
    const Event<int, T, T>& onUpdated() const final { return seq.onUpdated(); }
    void unregister() override { seq.unregister(); }

    int Count() const final { return seq.Count(); }
    T at(int index) const final { return seq.at(index); }
    unsigned version() const final { return seq.version(); }

protected:
    using Shown::Shown;

    MutableSeq<T> seq{PartOf{*this}};
};

}  // namespace ZuEngine
