#pragma once

#include "zuengine/foundation/core/Exceptions.h"

#include <memory>
#include <utility>

namespace Platform {

/// Where the game finds an outside service: `Service<ISharing>::get().share(link)`. The program installs each before
/// the first scene starts. Main thread only.
template <class Interface>
class Service {
public:
    static void install(std::shared_ptr<Interface> service) { installed() = std::move(service); }
    static bool isInstalled() { return installed() != nullptr; }

    /// Throws InvalidOperationException if none is installed.
    static Interface& get() {
        if (!isInstalled())
            throw ZuEngine::InvalidOperationException("An outside service is used before it is installed.");
        return *installed();
    }

private:
    static std::shared_ptr<Interface>& installed() {
        static auto& service = *new std::shared_ptr<Interface>;
        return service;
    }
};

}  // namespace Platform
