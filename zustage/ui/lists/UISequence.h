#pragma once

#include "zuengine/observable/containers/MutableSeq.h"
#include "zustage/ui/lists/ListEntries.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ZuStage {

// Elements that show a list of child elements. The list owns its rows, each of which is the root of a tree of its own.
// These headers are slow to compile: in a screen's header, include ElementSequencesFwd.h and hold references.

/// Keeps a list of items and publishes it as "list".
template <class Item>
class UISequenceBase : public UIElement {
public:
    /// Null while there is none.
    const ZuEngine::SeqPtr<Item>& sequence() const { return sequence_; }

    /// Shows a live list.
    virtual void setSequence(ZuEngine::SeqPtr<Item> seq) {
        sequence_ = seq;
        setListProperty(seq);
    }
    /// Shows these items, in a list of this element's own.
    void setSequence(const std::vector<Item>& items) {
        newSeq = ZuEngine::MutableSeq<Item>::create(items);
        setSequence(newSeq);
    }

    /// Forgets the list, and has the binders let go of their views.
    void release() {
        newSeq = nullptr;
        sequence_ = nullptr;
        setProperty(BinderProperty::list, nullptr);
    }
    /// Empties the list if it is this element's own.
    void clearSequence() {
        if (newSeq)
            newSeq->clear();
    }
    /// The same, and forgets the list; "list" stays.
    void clear() {
        clearSequence();
        newSeq = nullptr;
        sequence_ = nullptr;
    }

    void forEach(const std::function<void(const Item&)>& action) const {
        forEachIdx([&](int, const Item& item) { action(item); });
    }
    void forEachIdx(const std::function<void(int, const Item&)>& action) const {
        const auto walked = sequence_;
        for (int i = 0, count = walked ? walked->Count() : 0; i < count; ++i)
            action(i, walked->at(i));
    }

    /// A walk fails while there is no list.
    auto begin() const { return ZuEngine::begin(sequence_); }
    auto end() const { return ZuEngine::end(sequence_); }

protected:
    virtual void setListProperty(const ZuEngine::SeqPtr<Item>& seq) = 0;

private:
    ZuEngine::SeqPtr<Item> sequence_;
    std::shared_ptr<ZuEngine::MutableSeq<Item>> newSeq;
};

/// A list of rows of the class T.
template <class T>
class UISequence : public UISequenceBase<std::shared_ptr<T>> {
public:
    using Element = std::shared_ptr<T>;

    UISequence() = default;
    explicit UISequence(ZuEngine::SeqPtr<Element> seq) { this->setSequence(std::move(seq)); }
    explicit UISequence(const std::vector<Element>& rows) { this->setSequence(rows); }

protected:
    void setListProperty(const ZuEngine::SeqPtr<Element>& seq) override {
        this->setProperty(BinderProperty::list, ListEntries::plain(seq));
    }
};

/// A list of rows, each with a key that is read from it when it is added or updated.
template <class TElement, class TKey>
class UIKeyedSequenceBase : public UISequence<TElement> {
public:
    using Element = std::shared_ptr<TElement>;

    explicit UIKeyedSequenceBase(std::function<TKey(const TElement&)> keySelectFn)
        : keySelectFn(std::move(keySelectFn)) {}

protected:
    void setListProperty(const ZuEngine::SeqPtr<Element>& seq) override {
        this->setProperty(BinderProperty::list,
                          ListEntries::keyed<TKey>(seq, [keyOf = keySelectFn](const Element& row) {
                              PropertyMapPtr properties = ListEntries::mapOf(row);
                              return ZuEngine::ImmutablePair<TKey, PropertyMapPtr>(keyOf(*row), std::move(properties));
                          }));
    }

private:
    std::function<TKey(const TElement&)> keySelectFn;
};

/// A list of pairs of a key and a row. Binders get the key's text, such as an enumerator's name.
template <class TKey, class TValue>
class UIKeyValueSequence : public UISequenceBase<ZuEngine::ImmutablePair<TKey, std::shared_ptr<TValue>>> {
public:
    using Entry = ZuEngine::ImmutablePair<TKey, std::shared_ptr<TValue>>;

    UIKeyValueSequence() = default;
    explicit UIKeyValueSequence(ZuEngine::SeqPtr<Entry> seq) { this->setSequence(std::move(seq)); }
    explicit UIKeyValueSequence(const std::vector<Entry>& entries) { this->setSequence(entries); }

protected:
    void setListProperty(const ZuEngine::SeqPtr<Entry>& seq) override {
        this->setProperty(BinderProperty::list, ListEntries::keyedByText(seq));
    }
};

}  // namespace ZuStage
