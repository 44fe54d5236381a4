#pragma once

#include "zuengine/observable/core/Seq.h"
#include "zuengine/observable/views/View.h"

#include <memory>
#include <utility>

namespace ZuEngine {

/// Shows a list unchanged, but tells of an insertion or a removal as updates of the positions that shifted and one
/// addition or removal at the end. It serves listeners whose output depends on positions.
template <class T>
class OrderEnforcedSeq final : public AnnouncingView<Seq<T>> {
public:
    explicit OrderEnforcedSeq(SeqPtr<T> source) : origCol(std::move(source)) {
        this->follow(
            *origCol, [this](int index, const T&) { handleOnAdded(index); },
            [this](int index, const T& old) { handleOnRemoved(index, old); },
            [this](int index, const T& value, const T& old) { this->events.onUpdate(index, value, old); });
    }

    int Count() const override { return origCol->Count(); }
    T at(int index) const override { return origCol->at(index); }
    unsigned version() const override { return origCol->version(); }

private:
    void handleOnAdded(int index) {
        const int last = Count() - 1;
        for (int shifted = index; shifted < last; ++shifted)
            this->events.onUpdate(shifted, at(shifted), at(shifted + 1));
        this->events.onAdd(last, at(last));
    }

    void handleOnRemoved(int index, const T& old) {
        const int count = Count();
        const auto formerlyAt = [&](int position) { return position == index ? old : at(position - 1); };
        this->events.onRemove(count, formerlyAt(count));
        for (int shifted = count - 1; shifted >= index; --shifted)
            this->events.onUpdate(shifted, at(shifted), formerlyAt(shifted));
    }

    SeqPtr<T> origCol;
};

/// `source | enforceOrder()`
inline auto enforceOrder() {
    return ViewOperator{
        []<class T>(const SeqPtr<T>& source) -> SeqPtr<T> { return std::make_shared<OrderEnforcedSeq<T>>(source); }};
}

}  // namespace ZuEngine
