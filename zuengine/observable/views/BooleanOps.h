#pragma once

// Live answers to "does any element pass?" and "do all?".

#include "zuengine/observable/views/Filter.h"
#include "zuengine/observable/views/SingleSeqMutation.h"

#include <concepts>
#include <functional>
#include <memory>

namespace ZuEngine {

/// Whether a list holds a witness: an element that passes, which makes "any" true, or one that fails, which makes
/// "all" false. `verdict` is the value while there is one.
class WitnessSingleSeq final : public SingleSeqMutation<bool> {
public:
    /// Every element of `witnesses` is one.
    template <class T>
    WitnessSingleSeq(Seq<T>& witnesses, bool verdict) {
        const auto refresh = [this, &witnesses, verdict] { singleSeq.setContent(witnesses.empty() != verdict); };
        refresh();
        followAnyChange(witnesses, refresh);
    }
};

/// Whether any, or all, of a list of flags are true.
class FlagsSingleSeq final : public SingleSeqMutation<bool> {
public:
    /// One flag that equals `deciding` makes that the value: true for "any", false for "all".
    FlagsSingleSeq(Seq<bool>& flags, bool deciding);

private:
    void refresh(const Seq<bool>& flags);

    bool deciding;
};

/// `source | any(selector)`: whether some element passes.
template <class Selector>
auto any(Selector selector) {
    return ViewOperator{[selector]<class T>(const SeqPtr<T>& source) -> SingleSeqPtr<bool> {
        return std::make_shared<WitnessSingleSeq>(*(source | filterBy(selector)), true);
    }};
}

/// `flags | any()`: whether some flag is true. Over any other elements: whether there is one.
inline auto any() {
    return ViewOperator{[]<class T>(const SeqPtr<T>& source) -> SingleSeqPtr<bool> {
        if constexpr (std::same_as<T, bool>)
            return std::make_shared<FlagsSingleSeq>(*source, true);
        else
            return std::make_shared<WitnessSingleSeq>(*source, true);
    }};
}

/// `source | all(selector)`: whether no element fails.
template <class Selector>
auto all(Selector selector) {
    return ViewOperator{[selector]<class T>(const SeqPtr<T>& source) -> SingleSeqPtr<bool> {
        return std::make_shared<WitnessSingleSeq>(*(source | filterBy(std::not_fn(selector))), false);
    }};
}

/// `flags | all()`: whether no flag is false.
inline auto all() {
    return ViewOperator{[](const SeqPtr<bool>& flags) -> SingleSeqPtr<bool> {
        return std::make_shared<FlagsSingleSeq>(*flags, false);
    }};
}

}  // namespace ZuEngine
