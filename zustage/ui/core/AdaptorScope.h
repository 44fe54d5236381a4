#pragma once

#include "zustage/ui/core/OnElementCallback.h"
#include "zustage/ui/core/PropertyMap.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ZuStage {

/// A flat set of properties by name, outside any element tree, that reports each write to its owner.
class AdaptorScope {
public:
    using ChangeAction = std::function<void(const std::string& key, const Value& value)>;

    explicit AdaptorScope(ChangeAction onPropertyChange);

    ZuEngine::MapPtr<std::string, Value> map() const;

    /// An empty value is ignored.
    void setProperty(const std::string& key, const Value& value);
    /// Here an empty value removes its key. Keys that are not named stay.
    void setProperty(const ZuEngine::SlotDictionary<std::string, Value>& properties);
    void removeProperty(const std::string& key);
    void removeAllProperties();
    void dispose() { removeAllProperties(); }

    Value getProperty(const std::string& key) const;
    OnElementCallback getCallback(const std::string& key) const;
    std::vector<std::string> getKeys() const;
    bool contains(const std::string& key) const;

private:
    std::shared_ptr<ZuEngine::MutableMap<std::string, Value>> mutableMap;
    ChangeAction onPropertyChange;
};

}  // namespace ZuStage
