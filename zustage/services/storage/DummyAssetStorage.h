#pragma once

#include "zuengine/concurrent/Futures.h"
#include "zuengine/foundation/core/Exceptions.h"
#include "zustage/services/storage/IAssetStorage.h"

namespace ZuStage {

/// Refuses every access: the storage of a build that may not touch the disk.
class DummyAssetStorage final : public IAssetStorage {
public:
    ZuEngine::Future<Bytes> getContent(const std::string&, const std::string& = {}) override {
        static const auto& refusal =
            *new auto(ZuEngine::Futures::failure(ZuEngine::NotSupportedException("no disk access")));
        return refusal;
    }

    void addContent(const std::string&, const std::string&, std::string_view, bool) override {
        throw ZuEngine::NotImplementedException();
    }

    bool exists(const std::string&, const std::string& = {}) override { return false; }
};

}  // namespace ZuStage
