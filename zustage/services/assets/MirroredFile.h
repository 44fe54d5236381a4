#pragma once

#include "zuengine/concurrent/Futures.h"
#include "zuengine/foundation/logging/LogUtil.h"
#include "zustage/services/storage/FileLoadException.h"

#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace ZuStage {

/// A file that several servers have. They are tried in order, and every failure is logged.
template <class T>
struct MirroredFile {
    std::string kind;  // "bundle"; this and the name are for the failures
    std::string name;
    std::vector<std::string> addresses;
    std::function<ZuEngine::Future<T>(const std::string& address)> fetch;

    /// Fails with a FileMultipleLoadException when no address is left.
    ZuEngine::Future<T> load(std::vector<std::exception_ptr> failures = {}) const {
        if (failures.size() == addresses.size()) {
            return ZuEngine::Futures::failure(
                FileMultipleLoadException("Load " + kind + " failed: " + name, name, std::move(failures)));
        }
        const std::string address = addresses[failures.size()];
        return fetch(address).recoverWith([*this, address, failures](const std::exception_ptr& cause) mutable {
            failures.push_back(
                std::make_exception_ptr(FileLoadException("Unable to load " + kind + ": " + address, address, cause)));
            ZuEngine::LogUtil::logException(failures.back());
            return load(std::move(failures));
        });
    }
};

}  // namespace ZuStage
