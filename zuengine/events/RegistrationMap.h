#pragma once

#include "zuengine/events/Registration.h"
#include "zuengine/events/RegistrationGroup.h"
#include "zuengine/foundation/core/Equality.h"
#include "zuengine/foundation/core/Exceptions.h"

#include <memory>
#include <unordered_map>
#include <utility>

namespace ZuEngine {

/// One subscription per key, for subscriptions that are replaced or ended one key at a time.
template <class K>
class RegistrationMap final : public IRegistration {
public:
    /// Throws DuplicateKeyException, and keeps the first subscription, if the key is taken.
    void addRegistration(const K& key, Registration registration) {
        if (!regs.try_emplace(key, std::move(registration)).second)
            throw DuplicateKeyException();
    }

    bool isRegistered(const K& key) const { return regs.contains(key); }

    void unregister(const K& key) {
        if (const auto entry = regs.extract(key))
            entry.mapped().unregister();
    }

    void unregister() override {
        for (const auto& [key, registration] : std::exchange(regs, {}))
            registration.unregister();
    }

private:
    std::unordered_map<K, Registration, Hash<K>, Equality<K>> regs;
};

/// Any number of subscriptions per key.
template <class K>
class RegistrationGroupMap final : public IRegistration {
public:
    void addRegistration(const K& key, Registration registration) {
        if (registration)
            regs[key].addRegistration(std::move(registration));
    }

    void unregister(const K& key) {
        if (const auto entry = regs.extract(key))
            entry.mapped().unregister();
    }

    void unregister() override {
        for (auto& [key, group] : std::exchange(regs, {}))
            group.unregister();
    }

private:
    std::unordered_map<K, RegistrationGroup, Hash<K>, Equality<K>> regs;
};

}  // namespace ZuEngine
