#pragma once

#include "zuengine/events/Event.h"
#include "zuengine/observable/core/Observable.h"

#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace ZuEngine {

namespace Detail {
template <class From, class To>
using ConvertedTo = std::conditional_t<true, To, From>;
}

/// Shows a change event whose values are Os as one whose values are Bs: `ConvertibleEvent<K, B, O>` over `onAdded` or
/// `onRemoved`, `ConvertibleEvent<K, B, O, O>` over `onUpdated`. Listeners subscribe to the original event, and every
/// delivery converts afresh, the new value before the old.
template <class K, class B, class... Os>
class ConvertibleEvent final : public Event<K, Detail::ConvertedTo<Os, B>...> {
public:
    using typename Event<K, Detail::ConvertedTo<Os, B>...>::Callback;
    using Convert = std::function<B(const std::common_type_t<Os...>&)>;

    /// `originEvent` must outlive the adapter. Subscriptions keep `owner` alive, so `convert` may refer to it.
    ConvertibleEvent(const Event<K, Os...>& originEvent, Convert convert, const Observable* owner = nullptr)
        : originEvent(originEvent), convert(std::move(convert)), owner(owner) {}

    Registration register_(Callback callback) const override {
        return originEvent.register_(converting(std::move(callback)));
    }
    Registration registerOnce(Callback callback) const override {
        return originEvent.registerOnce(converting(std::move(callback)));
    }

private:
    auto converting(Callback callback) const {
        return [callback = std::move(callback), convert = convert,
                alive = owner ? owner->pin() : nullptr](const K& key, const Os&... values) {
            // Braces fix the order of the conversions.
            std::apply(callback, std::tuple<const K&, Detail::ConvertedTo<Os, B>...>{key, convert(values)...});
        };
    }

    const Event<K, Os...>& originEvent;
    Convert convert;
    const Observable* owner;
};

}  // namespace ZuEngine
