#pragma once

#include "zuengine/events/Registration.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>

namespace ZuEngine {

/// Purges every RegistrationCache, in the order in which they were made.
class RegistrationHelper {
public:
    static RegistrationHelper& instance() {
        static auto* helper = new RegistrationHelper;
        return *helper;
    }

    void purge() {
        for (std::size_t i = 0; i < onPurge.size(); ++i)
            onPurge[i]();
    }

    std::deque<std::function<void()>> onPurge;  // may grow in mid-purge
};

/// Holds subscriptions to events of T on behalf of objects, until a purge finds those objects dead.
template <class T>
class RegistrationCache {
public:
    static RegistrationCache& instance() {
        static auto* cache = new RegistrationCache;
        return *cache;
    }

    void purge() {
        const auto before = weakRefCache;  // so that no handler dies in mid-walk
        std::erase_if(weakRefCache, [](const auto& entry) { return entry.first.expired(); });
    }

    std::map<std::weak_ptr<const void>, Registration, std::owner_less<>> weakRefCache;

private:
    RegistrationCache() {
        RegistrationHelper::instance().onPurge.push_back([this] { purge(); });
    }
};

}  // namespace ZuEngine
