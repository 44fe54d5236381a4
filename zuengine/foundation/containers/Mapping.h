#pragma once

#include "zuengine/foundation/core/SlotDictionary.h"

#include <concepts>
#include <memory>
#include <utility>
#include <vector>

namespace ZuEngine {

/// A read-only one-to-one table over a shared dictionary. Reading an absent key fails.
template <class L, class R>
class Mapping {
public:
    using Forward = std::shared_ptr<const SlotDictionary<L, R>>;
    using Backward = std::shared_ptr<const SlotDictionary<R, L>>;

    /// Fails if a value occurs twice.
    explicit Mapping(const Forward& dict) : Mapping(dict, reverse(dict)) {}
    /// The two are trusted to mirror each other.
    Mapping(Forward dict, Backward reverseDict) : dict(std::move(dict)), reverseDict(std::move(reverseDict)) {
        if (!this->dict || !this->reverseDict)
            throw ArgumentNullException();
    }

    const R& rightOf(const L& l) const { return dict->at(l); }
    const L& leftOf(const R& r) const { return reverseDict->at(r); }
    const R& operator[](const L& l) const { return rightOf(l); }
    const L& operator[](const R& r) const requires(!std::same_as<L, R>) { return leftOf(r); }

    auto lefts() const { return dict->keys(); }
    auto rights() const { return reverseDict->keys(); }

private:
    static Backward reverse(const Forward& dict) {
        if (!dict)
            return nullptr;
        auto reversed = std::make_shared<SlotDictionary<R, L>>();
        for (const auto& [l, r] : *dict)
            reversed->add(r, l);
        return reversed;
    }

    Forward dict;
    Backward reverseDict;
};

namespace Mappings {

/// Pairs each item with its position.
template <class T>
Mapping<int, T> fromList(const std::vector<T>& values) {
    auto dict = std::make_shared<SlotDictionary<int, T>>();
    for (const T& value : values)
        dict->add(static_cast<int>(dict->size()), value);
    return Mapping<int, T>(dict);
}

}  // namespace Mappings

}  // namespace ZuEngine
