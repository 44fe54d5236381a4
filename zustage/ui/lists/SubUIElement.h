#pragma once

#include "zuengine/observable/containers/MutableSingleSeq.h"
#include "zustage/ui/lists/ListEntries.h"

#include <memory>
#include <utility>

namespace ZuStage {

/// Holds one exchangeable child or none, as a "list" of at most one entry. A new child takes over the old one's view.
template <class T>
class SubUIElement : public UIElement {
public:
    using Element = std::shared_ptr<T>;

    explicit SubUIElement(Element content = nullptr) {
        setProperty(BinderProperty::list, ListEntries::plain<T>(single));
        setContent(std::move(content));
    }

    /// Null while empty.
    Element content() const { return single->tryGetContent().value_or(nullptr); }
    void setContent(Element element) {
        if (element)
            single->setContent(std::move(element));
        else
            single->unSet();
    }

private:
    std::shared_ptr<ZuEngine::MutableSingleSeq<Element>> single = ZuEngine::MutableSingleSeq<Element>::create();
};

/// The same with a key. The keyed binders pick a template by it, if it is a text.
template <class TKey, class TValue>
class SubUIKeyedElement : public UIElement {
public:
    using Entry = ZuEngine::ImmutablePair<TKey, std::shared_ptr<TValue>>;

    SubUIKeyedElement() {
        setProperty(BinderProperty::list, ListEntries::keyed<TKey, Entry>(single, [](const Entry& entry) {
                        return ZuEngine::ImmutablePair<TKey, PropertyMapPtr>(entry.a(), ListEntries::mapOf(entry.b()));
                    }));
    }

    /// The default key and null while empty.
    Entry content() const { return single->tryGetContent().value_or(Entry()); }
    void set(TKey key, std::shared_ptr<TValue> value) { single->setContent({std::move(key), std::move(value)}); }
    void unset() { single->unSet(); }

private:
    std::shared_ptr<ZuEngine::MutableSingleSeq<Entry>> single = ZuEngine::MutableSingleSeq<Entry>::create();
};

}  // namespace ZuStage
