#pragma once

#include "zuengine/foundation/core/Exceptions.h"
#include "zuengine/foundation/core/SlotDictionary.h"
#include "zuengine/foundation/core/SlotSet.h"

#include <algorithm>
#include <functional>
#include <mutex>
#include <vector>

namespace ZuEngine {

/// Records which clients hold which targets. A target that nobody holds any more stays until a purge hands it over.
template <class Client, class Target>
class ReferenceCount {
public:
    /// Unlike everything else here it takes no lock.
    const SlotDictionary<Target, SlotSet<Client>>& record() const { return holders; }

    int getReferenceCount(const Target& target) const {
        const std::scoped_lock lock(writeLock);
        const auto* clients = holders.find(target);
        return clients ? static_cast<int>(clients->size()) : 0;
    }

    /// A client counts once, however often it takes the same target.
    void makeReference(const Client& client, const std::vector<Target>& targets) {
        const std::scoped_lock lock(writeLock);
        for (const Target& target : targets)
            holders[target].add(client);
    }

    void removeReference(const Client& client, const std::vector<Target>& targets) {
        const std::scoped_lock lock(writeLock);
        for (const Target& target : targets) {
            if (auto* clients = holders.find(target))
                clients->remove(client);
        }
    }

    void removeAllReferences() {
        const std::scoped_lock lock(writeLock);
        for (auto& clients : holders.values())
            clients.clear();
    }

    /// How many targets a purge would hand over.
    int purgeCount() const {
        const std::scoped_lock lock(writeLock);
        return static_cast<int>(std::ranges::count_if(holders.values(), &SlotSet<Client>::empty));
    }

    /// Forgets the targets without clients, then passes them on, even if there are none. The callback runs under the
    /// lock and may call back in.
    void purge(const std::function<void(const SlotSet<Target>&)>& onPurge) {
        if (!onPurge)
            throw ArgumentNullException("A purge needs a callback.");
        const std::scoped_lock lock(writeLock);
        SlotSet<Target> unused;
        for (const auto& [target, clients] : holders) {
            if (clients.empty())
                unused.add(target);
        }
        for (const Target& target : unused)
            holders.remove(target);
        onPurge(unused);
    }

private:
    mutable std::recursive_mutex writeLock;
    SlotDictionary<Target, SlotSet<Client>> holders;
};

}  // namespace ZuEngine
