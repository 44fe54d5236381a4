#pragma once

#include "zuengine/observable/views/MappedSeq.h"
#include "zustage/ui/core/UIElement.h"
#include "zustage/ui/lists/ElementSequencesFwd.h"

#include <memory>
#include <string>

namespace ZuStage {

/// Turn a live list of elements into the value of "list", which follows it change for change.
namespace ListEntries {

template <class T>
PropertyMapPtr mapOf(const std::shared_ptr<T>& element) {
    if (!element)
        throw ZuEngine::NullReferenceException("A list holds no element at one of its places.");
    return element->map();
}

template <class T>
ElementList plain(const ZuEngine::SeqPtr<std::shared_ptr<T>>& elements) {
    return elements | ZuEngine::map(&mapOf<T>);
}

/// `entryOf` gives the pair of a key and a property map.
template <class TKey, class Item, class EntryOf>
ZuEngine::SeqPtr<ZuEngine::ImmutablePair<TKey, PropertyMapPtr>> keyed(const ZuEngine::SeqPtr<Item>& items,
                                                                      EntryOf entryOf) {
    return items | ZuEngine::map(std::move(entryOf));
}

/// Each entry is keyed by the text of its pair's key.
template <class TKey, class T>
KeyedElementList keyedByText(const ZuEngine::SeqPtr<ZuEngine::ImmutablePair<TKey, std::shared_ptr<T>>>& pairs) {
    return keyed<std::string>(pairs, [](const ZuEngine::ImmutablePair<TKey, std::shared_ptr<T>>& pair) {
        return KeyedElementEntry(ZuEngine::toText(pair.a()), mapOf(pair.b()));
    });
}

}  // namespace ListEntries

}  // namespace ZuStage
