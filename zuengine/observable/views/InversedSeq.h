/*
 * Presents a list backwards without storing elements: reads and announced changes have their index
 * mirrored against the source's current count, while the count and version are the source's own.
 */
#pragma once

#include "zuengine/observable/core/Seq.h"
#include "zuengine/observable/views/View.h"

#include <memory>
#include <utility>

namespace ZuEngine {

/// Shows a list from its end to its start.
template <class T>
class InversedSeq final : public AnnouncingView<Seq<T>> {
public:
    explicit InversedSeq(SeqPtr<T> source) : origCol(std::move(source)) {
        // The source has already changed when it announces. Removing index 0 of 4 leaves a count
        // of 3, so mirrored gives 2, and the added 1 yields the old position 3.
        this->follow(
            *origCol, [this](int index, const T& value) { this->events.onAdd(mirrored(index), value); },
            [this](int index, const T& old) { this->events.onRemove(mirrored(index) + 1, old); },
            [this](int index, const T& value, const T& old) { this->events.onUpdate(mirrored(index), value, old); });
    }

    int Count() const override { return origCol->Count(); }
    unsigned version() const override { return origCol->version(); }

    T at(int index) const override {
        // Checked before mirroring, so that the failure names the caller's index.
        if (index < 0 || index >= Count())
            ObservableFailure::indexOutOfRange(index, Count());
        return origCol->at(mirrored(index));
    }

private:
    int mirrored(int index) const { return Count() - 1 - index; }

    SeqPtr<T> origCol;
};

/// `source | inverse()`
inline auto inverse() {
    return ViewOperator{
        []<class T>(const SeqPtr<T>& source) -> SeqPtr<T> { return std::make_shared<InversedSeq<T>>(source); }};
}

}  // namespace ZuEngine
