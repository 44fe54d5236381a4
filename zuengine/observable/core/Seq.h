#pragma once

#include "zuengine/observable/core/ChangeEvents.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

namespace ZuEngine {

/// A read-only observable list. Elements are handed out by value, so none dangles when a listener changes the list.
template <class T>
class Seq : public ChangeEvents<int, T> {
public:
    /// Holds the list and a copy of its current element. The step after a change of the list fails.
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using iterator_category = std::input_iterator_tag;

        Iterator() = default;
        explicit Iterator(const Seq& walked) : seq(walked.share(walked)), version(walked.version()) { load(); }

        const T& operator*() const {
            if (!current)
                seq->failPastTheEnd();
            return *current;
        }
        const T* operator->() const { return &**this; }

        Iterator& operator++() {
            if (!current)
                return *this;
            if (seq->version() != version)
                ObservableFailure::changedDuringWalk();
            ++index;
            load();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }

        bool operator==(const Iterator& other) const {
            return current && other.current ? index == other.index : !current && !other.current;
        }

    private:
        void load() {
            if (index < seq->Count())
                current.emplace(seq->at(index));
            else
                current.reset();
        }

        std::shared_ptr<const Seq> seq;
        unsigned version = 0;
        int index = 0;
        std::optional<T> current;
    };

    using value_type = T;
    using const_iterator = Iterator;
    using Interface = Seq;

    virtual int Count() const = 0;
    /// Fails on an index out of range.
    virtual T at(int index) const = 0;
    /// Differs after every change that a walk must not step across.
    virtual unsigned version() const { return 0; }
    /// What reading the element of a walk that has ended throws.
    [[noreturn]] virtual void failPastTheEnd() const { ObservableFailure::noCurrentElement(); }

    T operator[](int index) const { return at(index); }
    bool empty() const { return Count() == 0; }

    Iterator begin() const { return Iterator(*this); }
    Iterator end() const { return {}; }

    /// A copy of the content, for a walk that changes the list.
    std::vector<T> toList() const { return std::vector<T>(begin(), end()); }

protected:
    using ChangeEvents<int, T>::ChangeEvents;
};

/// An observable optional value: a list of at most one element, whose events all carry index 0. `at` reads the
/// content whatever the index.
template <class T>
class SingleSeq : public Seq<T> {
public:
    using Interface = SingleSeq;
    using WiderInterface = Seq<T>;

    bool hasContent() const { return this->Count() > 0; }

    /// Fails with "value not set" while there is none.
    T content() const { return this->at(0); }

    std::optional<T> tryGetContent() const {
        return hasContent() ? std::optional<T>(std::in_place, content()) : std::nullopt;
    }

    /// The content as an object of a derived class; null if there is none or it is of another class.
    template <class Derived>
    std::shared_ptr<Derived> tryGetContent() const {
        return hasContent() ? std::dynamic_pointer_cast<Derived>(content()) : nullptr;
    }

protected:
    using Seq<T>::Seq;
};

/// A read-only observable list of distinct values with a quick test of membership.
template <class T>
class Set : public Seq<T> {
public:
    using Interface = Set;
    using WiderInterface = Seq<T>;

    virtual bool contains(const T& value) const = 0;

protected:
    using Seq<T>::Seq;
};

}  // namespace ZuEngine
