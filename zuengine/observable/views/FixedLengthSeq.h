#pragma once

#include "zuengine/observable/views/SeqMutation.h"

#include <functional>
#include <memory>
#include <utility>

namespace ZuEngine {

/// A fixed number of slots that show the elements of a list, and defaults past its end. A change touches only the slot
/// at its index, so it is exact for lists that grow and shrink at their end.
template <class T>
class FixedLengthSeq final : public SeqMutation<T> {
public:
    FixedLengthSeq(Seq<T>& source, int length, std::function<T(int slot)> fn) : defaultFn(std::move(fn)) {
        for (int slot = 0; slot < length; ++slot)
            this->seq.add(elementOrDefault(source, slot));
        const auto written = [this](int slot, const T& value, const auto&...) {
            if (slot < this->Count())
                this->seq.update(slot, value);
        };
        const auto removed = [this, &source](int slot, const T&) {
            if (slot < this->Count())
                this->seq.update(slot, elementOrDefault(source, slot));
        };
        this->follow(source, written, removed, written);
    }

private:
    T elementOrDefault(const Seq<T>& source, int slot) const {
        return slot < source.Count() ? source[slot] : defaultFn(slot);
    }

    std::function<T(int slot)> defaultFn;
};

/// `source | toFixedLength(length, defaultFn)`
template <class DefaultFn>
auto toFixedLength(int length, DefaultFn defaultFn) {
    return ViewOperator{[length, defaultFn]<class T>(const SeqPtr<T>& source) -> SeqPtr<T> {
        return std::make_shared<FixedLengthSeq<T>>(*source, length, defaultFn);
    }};
}

}  // namespace ZuEngine
