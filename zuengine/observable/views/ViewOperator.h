#pragma once

// Lets a chain of views read from left to right: `agents->values() | filterBy(isIdle) | countBy(isRare)`.

#include "zuengine/observable/core/Observable.h"

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>

namespace ZuEngine {

template <class T>
using Predicate = std::function<bool(const T&)>;

/// What a selector gives: a lambda, a function or a pointer to a member.
template <class Selector, class... Args>
using ResultOf = std::remove_cvref_t<std::invoke_result_t<Selector&, const Args&...>>;

/// The collection that a view is to follow; fails if there is none.
template <class Collection>
Collection& requireSource(const std::shared_ptr<Collection>& source) {
    if (!source)
        ObservableFailure::absentCollection();
    return *source;
}

/// A view that still lacks its source. It is made of one lambda for each kind of source that it takes, written against
/// an interface (`[]<class T>(const SeqPtr<T>& source) {...}`); `|` picks the one for the narrowest interface.
template <class... Makers>
struct ViewOperator : Makers... {
    using Makers::operator()...;
};

template <class... Makers>
ViewOperator(Makers...) -> ViewOperator<Makers...>;

template <std::derived_from<Observable> Source, class... Makers>
[[nodiscard]] auto operator|(const std::shared_ptr<Source>& source, const ViewOperator<Makers...>& makeView) {
    using Interface = typename Source::Interface;
    requireSource(source);
    if constexpr (std::invocable<decltype(makeView), const std::shared_ptr<Interface>&> ||
                  !requires { typename Interface::WiderInterface; })
        return makeView(std::shared_ptr<Interface>(source));
    else
        return makeView(std::shared_ptr<typename Interface::WiderInterface>(source));
}

}  // namespace ZuEngine
