#pragma once

#include "zuengine/observable/containers/MutableMap.h"
#include "zustage/ui/lists/ListEntries.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ZuStage {

/// Shows a map of rows by name as a keyed "list".
template <class T>
class UIElementMap : public UIElement {
public:
    using Element = std::shared_ptr<T>;
    using Source = ZuEngine::MapPtr<std::string, Element>;

    UIElementMap() = default;
    explicit UIElementMap(Source source) { UIElementMap::setMap(std::move(source)); }

    /// Null while there is none.
    const Source& sourceMap() const { return source; }
    int Count() const { return source ? source->Count() : 0; }

    /// Shows a live map.
    virtual void setMap(Source shown) {
        if (!shown)
            throw ZuEngine::ArgumentNullException();
        source = std::move(shown);
        setProperty(BinderProperty::list, ListEntries::keyedByText(source->pairs()));
    }
    /// Shows these rows, in a map of this element's own. Fails on a repeated key.
    void setMap(const std::vector<std::pair<std::string, Element>>& entries) {
        newMap = ZuEngine::MutableMap<std::string, Element>::create(entries);
        setMap(newMap);
    }

    /// Forgets the map, and has the binders let go of their views.
    void release() {
        newMap = nullptr;
        source = nullptr;
        setProperty(BinderProperty::list, nullptr);
    }
    /// Empties the map if it is this element's own.
    void clearMap() {
        if (newMap)
            newMap->clear();
    }
    /// The same, and forgets the map; "list" stays.
    void clear() {
        clearMap();
        newMap = nullptr;
        source = nullptr;
    }

    void forEach(const std::function<void(const Element&)>& action) const {
        if (source)
            for (const Element& row : source->Values())
                action(row);
    }

    /// A walk fails while there is no map.
    auto begin() const { return ZuEngine::begin(source); }
    auto end() const { return ZuEngine::end(source); }

private:
    Source source;
    std::shared_ptr<ZuEngine::MutableMap<std::string, Element>> newMap;
};

}  // namespace ZuStage
