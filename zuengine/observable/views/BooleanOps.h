#pragma once

// Live answers to "does any element pass?" and "do all?".

#include "zuengine/observable/views/Filter.h"
#include "zuengine/observable/views/SingleSeqMutation.h"

#include <concepts>
#include <functional>
#include <memory>

namespace ZuEngine {

/// A list whose every element decides a test: those that pass for "any", those that fail for "all".
template <class T>
struct Witnesses {
    SeqPtr<T> seq;
};

/// A test that one element decides. The value is `deciding` while there is such an element, and else its opposite.
template <bool deciding>
class TruthSingleSeq final : public SingleSeqMutation<bool> {
public:
    /// Any flag that equals `deciding` decides.
    explicit TruthSingleSeq(Seq<bool>& flags);

    template <class T>
    explicit TruthSingleSeq(const Witnesses<T>& witnesses) {
        const auto recount = [this, &seq = *witnesses.seq] { singleSeq.setContent(seq.empty() != deciding); };
        recount();
        followAnyChange(*witnesses.seq, recount);
    }

private:
    void refresh(const Seq<bool>& flags);
};

extern template class TruthSingleSeq<true>;
extern template class TruthSingleSeq<false>;

using AnyTrueSingleSeq = TruthSingleSeq<true>;
using AllTrueSingleSeq = TruthSingleSeq<false>;

/// `source | any(selector)`: whether some element passes.
template <class Selector>
auto any(Selector selector) {
    return ViewOperator{[selector]<class T>(const SeqPtr<T>& source) -> SingleSeqPtr<bool> {
        return std::make_shared<AnyTrueSingleSeq>(Witnesses<T>{source | filterBy(selector)});
    }};
}

/// `flags | any()`: whether some flag is true. Over any other elements: whether there is one.
inline auto any() {
    return ViewOperator{[]<class T>(const SeqPtr<T>& source) -> SingleSeqPtr<bool> {
        if constexpr (std::same_as<T, bool>)
            return std::make_shared<AnyTrueSingleSeq>(*source);
        else
            return std::make_shared<AnyTrueSingleSeq>(Witnesses<T>{source});
    }};
}

/// `source | all(selector)`: whether no element fails.
template <class Selector>
auto all(Selector selector) {
    return ViewOperator{[selector]<class T>(const SeqPtr<T>& source) -> SingleSeqPtr<bool> {
        return std::make_shared<AllTrueSingleSeq>(Witnesses<T>{source | filterBy(std::not_fn(selector))});
    }};
}

/// `flags | all()`: whether no flag is false.
inline auto all() {
    return ViewOperator{[]<std::same_as<bool> Flag>(const SeqPtr<Flag>& flags) -> SingleSeqPtr<bool> {
        return std::make_shared<AllTrueSingleSeq>(*flags);
    }};
}

}  // namespace ZuEngine
