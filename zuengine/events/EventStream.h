#pragma once

#include "zuengine/events/RegistrationGroup.h"
#include "zuengine/events/RegistrationMap.h"
#include "zuengine/events/SmartEvent.h"
#include "zuengine/foundation/core/Equality.h"
#include "zuengine/foundation/core/Exceptions.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ZuEngine {

template <class T>
class Generator;

/// Names one strong handler of one stream.
enum class StreamHandlerId : std::uint64_t { None };

using UnsubscribeAction = std::function<void()>;

/// The consumer side of a Generator: a shared handle from which further streams are derived. A strong handler is kept
/// by the stream until it is removed; a weak one lasts as long as its Registration. A derived stream is fed by a strong
/// handler, so it runs until its source is disposed.
template <class A>
class EventStream {
public:
    using ValueType = A;
    using Handler = typename Event<A>::Callback;
    using Condition = std::function<bool(const A&)>;

    /// A stream of derived objects serves as a stream of their base.
    template <std::convertible_to<A> Derived>
    EventStream(const EventStream<Derived>& other)
        : EventStream(other.map([](const Derived& value) -> A { return value; })) {}

    // Strong handlers

    /// An absent handler is ignored.
    StreamHandlerId handle(Handler handler) const {
        if (!handler)
            return StreamHandlerId::None;
        const StreamHandlerId id{++state->handlersAdded};
        state->source.emplace_back(id, std::make_shared<Handler>(std::move(handler)));
        return id;
    }

    void unhandle(StreamHandlerId id) const { remove(*state, id); }

    UnsubscribeAction handleWithFilter(Condition condition, Handler handler) const {
        const StreamHandlerId id = handle(when(std::move(condition), std::move(handler)));
        return [stream = std::weak_ptr(state), id] {
            if (const auto alive = stream.lock())
                remove(*alive, id);
        };
    }

    // Weak handlers

    Registration handleWeak(Handler handler) const { return state->smartEvent.register_(std::move(handler)); }

    Registration handleWeakWithFilter(Condition condition, Handler handler) const {
        return handleWeak(when(std::move(condition), std::move(handler)));
    }

    void registerIntoGroup(RegistrationGroup& group, Handler handler) const {
        group.addRegistration(handleWeak(std::move(handler)));
    }

    void registerIntoGroup(RegistrationGroup& group, Condition condition, Handler handler) const {
        group.addRegistration(handleWeakWithFilter(std::move(condition), std::move(handler)));
    }

    template <class K>
    void registerIntoGroupMap(RegistrationGroupMap<K>& map, const std::type_identity_t<K>& key, Handler handler) const {
        map.addRegistration(key, handleWeak(std::move(handler)));
    }

    // Derived streams

    template <std::invocable<const A&> F>
    auto map(F fn) const {
        const EventStream<ResultOf<F>> result;
        handle([result, fn = std::move(fn)](const A& value) mutable { result.push(fn(value)); });
        return result;
    }

    /// `fn` returns a stream, all of whose values are passed on, or a Future, whose value is passed on if it succeeds.
    template <std::invocable<const A&> F>
    auto flatmap(F fn) const {
        const EventStream<typename ResultOf<F>::ValueType> result;
        handle([forward = result.pusher(), fn = std::move(fn)](const A& value) mutable {
            if constexpr (requires { fn(value).onSuccess(forward); })
                fn(value).onSuccess(forward);
            else
                fn(value).handle(forward);
        });
        return result;
    }

    EventStream filter(Condition condition) const {
        const EventStream result;
        handle(when(std::move(condition), result.pusher()));
        return result;
    }

    /// Complete groups of `size` values.
    EventStream<std::vector<A>> grouped(int size) const {
        if (size < 0)
            throw ArgumentOutOfRangeException("A group's size must not be negative.");
        const EventStream<std::vector<A>> result;
        handle([result, size, buffer = std::vector<A>()](const A& value) mutable {
            if (size == 0)
                throw IndexOutOfRangeException();
            buffer.push_back(value);
            if (std::ssize(buffer) == size)
                result.push(std::exchange(buffer, {}));
        });
        return result;
    }

    /// Announces each new key with the stream of its values, in time for a listener to hear the first of them.
    template <std::invocable<const A&> F>
    auto groupBy(F classifier) const {
        using K = ResultOf<F>;
        const EventStream<std::pair<K, EventStream>> result;
        handle([result, classifier = std::move(classifier),
                groups = std::unordered_map<K, EventStream, Hash<K>, Equality<K>>()](const A& value) mutable {
            const K key = classifier(value);
            if (!groups.contains(key)) {
                groups.emplace(key, EventStream());
                result.push({key, groups.at(key)});
            }
            groups.at(key).push(value);
        });
        return result;
    }

    /// The values of this stream and of the others, whose type may be a base of this one's.
    template <class Base = A>
    EventStream<Base> join(const std::vector<EventStream<Base>>& others) const {
        const EventStream<Base> result;
        handle(result.pusher());
        for (const EventStream<Base>& other : others)
            other.handle(result.pusher());
        return result;
    }

    /// Calls `cleanUp` with each value once every handler of the result has had it.
    EventStream withCleanUp(Handler cleanUp) const {
        const EventStream result;
        handle([result, cleanUp = std::move(cleanUp)](const A& value) {
            result.push(value);
            cleanUp(value);
        });
        return result;
    }

private:
    template <class>
    friend class EventStream;
    friend class Generator<A>;

    template <class F>
    using ResultOf = std::decay_t<std::invoke_result_t<F&, const A&>>;

    struct State {
        std::vector<std::pair<StreamHandlerId, std::shared_ptr<Handler>>> source;
        SmartEvent<A> smartEvent;
        std::uint64_t handlersAdded = 0;
    };

    EventStream() : state(std::make_shared<State>()) {}

    /// The value, the state and the list are copies because a handler may change or destroy any of them.
    void push(const A value) const {
        const auto pinned = state;
        pinned->smartEvent.fire(value);
        for (const auto handlers = pinned->source; const auto& [id, handler] : handlers)
            (*handler)(value);
    }

    auto pusher() const {
        return [stream = *this](const A& value) { stream.push(value); };
    }

    void dispose() const {
        const auto handlers = std::exchange(state->source, {});
        state->smartEvent = SmartEvent<A>();
    }

    static void remove(State& stream, StreamHandlerId id) {
        const auto before = stream.source;  // so that the handler dies only once the list is in order again
        std::erase_if(stream.source, [id](const auto& entry) { return entry.first == id; });
    }

    static Handler when(Condition condition, Handler handler) {
        return [condition = std::move(condition), handler = std::move(handler)](const A& value) {
            if (condition(value))
                handler(value);
        };
    }

    std::shared_ptr<State> state;
};

}  // namespace ZuEngine
