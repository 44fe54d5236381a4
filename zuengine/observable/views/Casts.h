#pragma once

// Lists and maps seen with another element type. Nothing is copied: every read and every delivery converts afresh.

#include "zuengine/foundation/core/Exceptions.h"
#include "zuengine/observable/core/ConvertibleEvent.h"
#include "zuengine/observable/core/Map.h"
#include "zuengine/observable/views/MappedSeq.h"
#include "zuengine/observable/views/ReferencedSeq.h"

#include <concepts>
#include <memory>
#include <optional>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace ZuEngine {

/// Gives a collection the events of a source, converted. Listeners subscribe to the source itself, so `unregister` only
/// refuses new ones.
template <class Shown, class From>
class Converting : public Shown {
    using K = typename Shown::EventKey;
    using To = typename Shown::EventValue;

public:
    using Convert = To (*)(const From&);

    const Event<K, To>& onAdded() const final { return whileLive(added); }
    const Event<K, To>& onRemoved() const final { return whileLive(removed); }
    const Event<K, To, To>& onUpdated() const final { return whileLive(updated); }
    void unregister() final { retired = true; }

protected:
    /// The subclass holds the source.
    Converting(const ChangeEvents<K, From>& source, Convert convert)
        : convert(convert), added(source.onAdded(), convert, this), removed(source.onRemoved(), convert, this),
          updated(source.onUpdated(), convert, this) {}

    Convert convert;

private:
    template <class E>
    const E& whileLive(const E& event) const {
        if (retired)
            ObservableFailure::unregistered();
        return event;
    }

    ConvertibleEvent<K, To, From> added;
    ConvertibleEvent<K, To, From> removed;
    ConvertibleEvent<K, To, From, From> updated;
    bool retired = false;
};

template <class From, class To>
class ConvertibleSeq final : public Converting<Seq<To>, From> {
public:
    ConvertibleSeq(SeqPtr<From> source, To (*convert)(const From&))
        : Converting<Seq<To>, From>(*source, convert), seq(std::move(source)) {}

    int Count() const override { return seq->Count(); }
    To at(int index) const override { return this->convert(seq->at(index)); }
    unsigned version() const override { return seq->version(); }

private:
    SeqPtr<From> seq;
};

template <class K, class From, class To>
class ConvertibleMap final : public Converting<Map<K, To>, From> {
public:
    using Entry = std::pair<K, To>;

    ConvertibleMap(MapPtr<K, From> source, To (*convert)(const From&))
        : Converting<Map<K, To>, From>(*source, convert), origCol(std::move(source)) {}

    int Count() const override { return origCol->Count(); }
    bool ContainsKey(const K& key) const override { return origCol->ContainsKey(key); }
    To at(const K& key) const override { return this->convert(origCol->at(key)); }

    std::optional<To> TryGetValue(const K& key) const override {
        const std::optional<From> value = origCol->TryGetValue(key);
        return value ? std::optional<To>(std::in_place, this->convert(*value)) : std::nullopt;
    }

    Enumerable<Entry> entries() const override {
        return origCol->entries().template select<Entry>([convert = this->convert](const std::pair<K, From>& entry) {
            return Entry(entry.first, convert(entry.second));
        });
    }
    Enumerable<K> Keys() const override { return origCol->Keys(); }
    Enumerable<To> Values() const override { return Enumerable<To>::over(convertedValues()); }

    SeqPtr<To> values() override { return convertedValues(); }
    SeqPtr<K> keys() override {
        return lazyKeys.get(*this, [this] { return origCol->keys(); });
    }
    SeqPtr<ImmutablePair<K, To>> pairs() override {
        return lazyPairs.get(*this, [this] {
            return origCol->pairs() | map([convert = this->convert](const ImmutablePair<K, From>& pair) {
                       return ImmutablePair<K, To>(pair.a(), convert(pair.b()));
                   });
        });
    }

private:
    SeqPtr<To> convertedValues() const {
        return lazyValues.get(
            *this, [this] { return std::make_shared<ConvertibleSeq<From, To>>(origCol->values(), this->convert); });
    }

    MapPtr<K, From> origCol;
    mutable LazyReferencedSeq<To> lazyValues;
    LazyReferencedSeq<K> lazyKeys;
    LazyReferencedSeq<ImmutablePair<K, To>> lazyPairs;
};

namespace Detail {

[[noreturn]] void failCast(const std::type_info& actual, const std::type_info& wanted);

struct Widening {
    template <class From, class To>
    static To convert(const From& value) {
        return value;
    }
};

struct Narrowing {
    template <class From, class To>
    static To convert(const From& value) {
        To narrowed = std::dynamic_pointer_cast<typename To::element_type>(value);
        if (value && !narrowed)
            failCast(typeid(*value), typeid(typename To::element_type));
        return narrowed;
    }
};

/// A pointer to `Class`, constant if `Pointer` is.
template <class Class, class Pointer>
using Repointed =
    std::shared_ptr<std::conditional_t<std::is_const_v<typename Pointer::element_type>, const Class, Class>>;

template <class Class, class Cast>
auto casting() {
    return ViewOperator{[]<class T>(const SeqPtr<T>& source) -> SeqPtr<Repointed<Class, T>> {
                            using To = Repointed<Class, T>;
                            return std::make_shared<ConvertibleSeq<T, To>>(source, &Cast::template convert<T, To>);
                        },
                        []<class K, class V>(const MapPtr<K, V>& source) -> MapPtr<K, Repointed<Class, V>> {
                            using To = Repointed<Class, V>;
                            return std::make_shared<ConvertibleMap<K, V, To>>(source, &Cast::template convert<V, To>);
                        }};
}

}  // namespace Detail

/// `agents | castTo<Item>()`: a list or a map of objects as one of a base class. Constant objects stay constant.
template <class Base>
auto castTo() {
    return Detail::casting<Base, Detail::Widening>();
}

/// `items | castToCovariant<Agent>()`: a list or a map of objects as one of a derived class. Reading or delivering an
/// object of another class throws InvalidCastException; null stays null.
template <class Derived>
auto castToCovariant() {
    return Detail::casting<Derived, Detail::Narrowing>();
}

/// A list as one of elements that its own convert to: itself, if they are the same.
template <class To, class List>
SeqPtr<To> widenedTo(const std::shared_ptr<List>& list) {
    using From = typename List::value_type;
    requireSource(list);
    if constexpr (std::same_as<From, To>)
        return list;
    else
        return std::make_shared<ConvertibleSeq<From, To>>(list, &Detail::Widening::convert<From, To>);
}

}  // namespace ZuEngine
