#include "zustage/ui/core/PropertyChangeBroadcaster.h"

#include <algorithm>

namespace ZuStage {

void PropertyChangeBroadcaster::monitorProperty(RouteKey key, PropertyWatcher watcher) {
    auto& watchers = propertyListenerDict[key];
    if (!watchers)
        watchers = std::make_shared<Watchers>();
    watchers->push_back(std::move(watcher));
}

void PropertyChangeBroadcaster::stopMonitoring(RouteKey key, const PropertyWatcher& watcher) {
    const auto entry = propertyListenerDict.find(key);
    if (entry == propertyListenerDict.end())
        return;
    Watchers& watchers = *entry->second;
    if (const auto found = std::ranges::find(watchers, watcher); found != watchers.end())
        found->reset();

    const bool beingWalked = entry->second.use_count() > 1;
    if (!beingWalked)
        std::erase(watchers, nullptr);
    if (std::ranges::count(watchers, nullptr) == std::ssize(watchers))
        propertyListenerDict.erase(entry);
}

void PropertyChangeBroadcaster::issueChange(RouteKey key, const Value& value) {
    const auto entry = propertyListenerDict.find(key);
    if (entry == propertyListenerDict.end())
        return;
    const std::shared_ptr<Watchers> watchers = entry->second;
    for (std::size_t i = 0; i < watchers->size(); ++i)
        if (const PropertyWatcher watcher = (*watchers)[i])
            (*watcher)(value);
}

std::vector<RouteKey> PropertyChangeBroadcaster::monitoredKeys() const {
    std::vector<RouteKey> keys;
    for (const auto& [key, watchers] : propertyListenerDict)
        keys.push_back(key);
    return keys;
}

void PropertyChangeBroadcaster::dispose() {
    for (const auto& [key, watchers] : propertyListenerDict)
        watchers->clear();
    propertyListenerDict.clear();
}

}  // namespace ZuStage
