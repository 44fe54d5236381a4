#pragma once

#include "zuengine/observable/core/Seq.h"
#include "zuengine/observable/views/View.h"

#include <memory>
#include <utility>

namespace ZuEngine {

/// Shows another list unchanged, as a part of an owner: whoever holds it, or listens to it, keeps the owner alive. Map
/// views without a content of their own hand out their `values`, `keys` and `pairs` in this form.
template <class T>
class ReferencedSeq final : public AnnouncingView<Seq<T>> {
public:
    /// `origCol` must not hold the owner, or neither is ever freed.
    ReferencedSeq(SeqPtr<T> origCol, PartOf owner) : AnnouncingView<Seq<T>>(owner), origCol(std::move(origCol)) {
        this->repeat(*this->origCol);
    }

    int Count() const override { return origCol->Count(); }
    T at(int index) const override { return origCol->at(index); }
    unsigned version() const override { return origCol->version(); }

private:
    SeqPtr<T> origCol;
};

/// A member of a view that becomes a ReferencedSeq when it is first asked for.
template <class T>
class LazyReferencedSeq {
public:
    template <class MakeSeq>
    SeqPtr<T> get(const Observable& owner, MakeSeq makeSeq) {
        if (!seq)
            seq = std::make_unique<ReferencedSeq<T>>(makeSeq(), PartOf{owner});
        return owner.share<Seq<T>>(*seq);
    }

private:
    std::unique_ptr<ReferencedSeq<T>> seq;
};

}  // namespace ZuEngine
