#pragma once

#include "zuengine/concurrent/Future.h"

#include <string>
#include <string_view>

namespace ZuStage {

/// The contents of a file or of a web reply.
using Bytes = std::string;

/// Where the bytes of a named file come from. An empty version means that the file has none. A read that goes wrong
/// fails its future; an operation that a storage does not support throws. Main thread only.
class IAssetStorage {
public:
    virtual ~IAssetStorage() = default;

    virtual ZuEngine::Future<Bytes> getContent(const std::string& path, const std::string& version = {}) = 0;
    virtual void addContent(const std::string& path, const std::string& version, std::string_view bundleBytes,
                            bool overwrite) = 0;
    virtual bool exists(const std::string& path, const std::string& version = {}) = 0;
};

}  // namespace ZuStage
