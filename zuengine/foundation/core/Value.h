#pragma once

#include "zuengine/foundation/core/Equality.h"
#include "zuengine/foundation/core/Text.h"

#include <concepts>
#include <cstddef>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace ZuEngine {

/// One copyable value of any type, or nothing. Casts are strict: an int is not a float, and a pointer to a derived
/// class is not a pointer to its base. Every kind of text is held as std::string. Values as small as a string are
/// held in place, without an allocation.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}

    template <class T>
    requires(!std::same_as<std::decay_t<T>, Value> && !std::is_null_pointer_v<std::decay_t<T>>) Value(T&& value) {
        using Plain = std::decay_t<T>;
        if constexpr (std::same_as<Plain, const char*> || std::same_as<Plain, char*> ||
                      std::same_as<Plain, std::string_view>)
            hold<std::string>(toText(value));
        else
            hold<Plain>(std::forward<T>(value));
    }

    Value(const Value& other);
    Value(Value&& other) noexcept { takeFrom(other); }
    Value& operator=(Value other) noexcept;
    ~Value() {
        if (kind)
            kind->destroy(*this);
    }

    bool empty() const { return !kind; }
    bool hasValue() const { return kind; }
    /// That of void when empty.
    const std::type_info& type() const { return kind ? kind->type : typeid(void); }

    template <class T>
    bool is() const {
        return kind == &kindOf<std::remove_cv_t<T>>;
    }

    /// Null unless it holds exactly a T.
    template <class T>
    const T* tryAs() const {
        return is<T>() ? &held<T>() : nullptr;
    }

    /// Throws InvalidCastException unless it holds exactly a T. Asking for a Value gives the value itself.
    template <class T>
    const T& as() const {
        if constexpr (std::same_as<T, Value>) {
            return *this;
        } else {
            if (!is<T>())
                failCast(typeid(T));
            return held<T>();
        }
    }

    /// See toText; "" when empty.
    std::string toString(std::string_view pattern = {}) const;

    /// Equal when both are empty, or hold the same type and Equality says so.
    bool operator==(const Value& other) const;

private:
    static constexpr std::size_t capacity = sizeof(std::string);

    struct Kind {
        const std::type_info& type;
        void (*copy)(const Value& from, Value& to);
        void (*relocate)(Value& from, Value& to) noexcept;
        void (*destroy)(Value&) noexcept;
        bool (*equal)(const Value&, const Value&);
        std::string (*text)(const Value&, std::string_view pattern);
    };

    template <class T>
    static constexpr bool fitsInPlace = sizeof(T) <= capacity &&
                                        alignof(T) <= alignof(void*) && std::is_nothrow_move_constructible_v<T>;

    /// What the storage holds for a T. Held values never change, so copies may share a large one.
    template <class T>
    using Stored = std::conditional_t<fitsInPlace<T>, T, std::shared_ptr<const T>>;

    template <class T>
    struct Operations {
        static Stored<T>& stored(Value& value) { return *std::launder(reinterpret_cast<Stored<T>*>(value.storage)); }
        static const Stored<T>& stored(const Value& value) { return stored(const_cast<Value&>(value)); }

        static void copy(const Value& from, Value& to) { ::new (to.storage) Stored<T>(stored(from)); }
        static void relocate(Value& from, Value& to) noexcept {
            ::new (to.storage) Stored<T>(std::move(stored(from)));
            destroy(from);
        }
        static void destroy(Value& value) noexcept { std::destroy_at(std::addressof(stored(value))); }
        static bool equal(const Value& a, const Value& b) { return areEqual(a.held<T>(), b.held<T>()); }
        static std::string text(const Value& value, std::string_view pattern) {
            return toText(value.held<T>(), pattern);
        }
    };

    template <class T>
    static inline const Kind kindOf{
        typeid(T),          Operations<T>::copy, Operations<T>::relocate, Operations<T>::destroy, Operations<T>::equal,
        Operations<T>::text};

    template <class T, class From>
    void hold(From&& value) {
        if constexpr (fitsInPlace<T>)
            ::new (storage) T(std::forward<From>(value));
        else
            ::new (storage) Stored<T>(std::make_shared<const T>(std::forward<From>(value)));
        kind = &kindOf<T>;
    }

    template <class T>
    const T& held() const {
        if constexpr (fitsInPlace<T>)
            return Operations<std::remove_cv_t<T>>::stored(*this);
        else
            return *Operations<std::remove_cv_t<T>>::stored(*this);
    }

    void takeFrom(Value& other) noexcept {
        kind = std::exchange(other.kind, nullptr);
        if (kind)
            kind->relocate(other, *this);
    }

    [[noreturn]] void failCast(const std::type_info& wanted) const;

    const Kind* kind = nullptr;
    alignas(void*) std::byte storage[capacity];
};

}  // namespace ZuEngine
