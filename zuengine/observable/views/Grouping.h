#pragma once

#include "zuengine/observable/views/Filter.h"
#include "zuengine/observable/views/ValueMappedMap.h"

#include <functional>
#include <memory>
#include <utility>

namespace ZuEngine {

/// The list of one key in a grouping. It follows the source by itself, so it may outlive the grouping.
template <class V>
class GroupedSeq final : public AnnouncingView<Seq<V>> {
public:
    /// `onEmptied` is called before the removal of the last element is announced.
    GroupedSeq(SeqPtr<V> members, std::function<void()> onEmptied) : filtered(std::move(members)) {
        this->follow(
            *filtered, [this](int index, const V& value) { this->events.onAdd(index, value); },
            [this, onEmptied = std::move(onEmptied)](int index, const V& old) {
                if (filtered->empty())
                    onEmptied();
                this->events.onRemove(index, old);
            },
            [this](int index, const V& value, const V& old) { this->events.onUpdate(index, value, old); });
    }

    int Count() const override { return filtered->Count(); }
    V at(int index) const override { return filtered->at(index); }
    unsigned version() const override { return filtered->version(); }

private:
    SeqPtr<V> filtered;
};

/// The elements of a list by key, each key's in the list's order. A key is in the map while it has elements. Every key
/// ever seen or asked for examines every change of the source, so it suits few keys.
template <class K, class V>
class GroupImpl final : public GroupMutation<K, V> {
public:
    using Selector = std::function<K(const V&)>;

    GroupImpl(SeqPtr<V> source, Selector keyFn) : origCol(std::move(source)), selector(std::move(keyFn)) {
        for (int index = 0; index < origCol->Count(); ++index)
            handleOnAdded(origCol->at(index));
        // Removals arrive through the group that they empty.
        this->follow(
            *origCol, [this](int, const V& value) { handleOnAdded(value); }, nullptr,
            [this](int, const V& value, const V& old) {
                if (!areEqual(selector(old), selector(value)))
                    handleOnAdded(value);
            });
    }

    void unregister() override {
        onEmptied = nullptr;
        GroupMutation<K, V>::unregister();
    }

private:
    using Report = std::function<void(const K&)>;

    SeqPtr<V> newGroup(const K& key) const override {
        return std::make_shared<GroupedSeq<V>>(
            origCol | filterBy([selector = selector, key](const V& value) { return areEqual(selector(value), key); }),
            [key, grouping = std::weak_ptr(onEmptied)] {
                if (const auto report = grouping.lock())
                    (*report)(key);
            });
    }

    void handleOnAdded(const V& value) {
        const K key = selector(value);
        if (!this->map.ContainsKey(key))
            this->show(key);
    }

    void handleOnEmptied(const K& key) {
        if (this->map.ContainsKey(key))
            this->park(key);
    }

    SeqPtr<V> origCol;
    Selector selector;
    // The groups hold this weakly, so they neither keep the grouping alive nor report to one that has ended.
    std::shared_ptr<Report> onEmptied =
        std::make_shared<Report>(this->pinnedDuring(Report([this](const K& key) { handleOnEmptied(key); })));
};

/// `source | groupBy(selector)`. The selector must always give the same key for the same element.
template <class Selector>
auto groupBy(Selector selector) {
    return ViewOperator{[selector]<class T>(const SeqPtr<T>& source) -> GroupPtr<ResultOf<Selector, T>, T> {
        return std::make_shared<GroupImpl<ResultOf<Selector, T>, T>>(source, selector);
    }};
}

}  // namespace ZuEngine
