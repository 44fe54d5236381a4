#pragma once

#include "zustage/services/storage/Decipher.h"
#include "zustage/services/storage/IAssetStorage.h"

#include <string>

namespace ZuStage {

/// Reads files beneath a web address, or beneath the absolute path of a directory such as the shipped ones. It never
/// retries, and a read goes on after the storage has died.
class WebStorage : public IAssetStorage {
public:
    explicit WebStorage(std::string root) : root(std::move(root)) {}

    ZuEngine::Future<Bytes> getContent(const std::string& path, const std::string& version = {}) override;

    // These two throw NotSupportedException.
    void addContent(const std::string& path, const std::string& version, std::string_view bundleBytes,
                    bool overwrite) override;
    bool exists(const std::string& path, const std::string& version = {}) override;

protected:
    /// What the caller gets of a download.
    virtual ZuEngine::Future<Bytes> readDownloadedDataAsync(const ZuEngine::Future<Bytes>& data) { return data; }

private:
    std::string root;
};

class EncryptedWebStorage final : public WebStorage {
public:
    EncryptedWebStorage(std::string root, Decipher decipher)
        : WebStorage(std::move(root)), decipher(std::move(decipher)) {}

private:
    ZuEngine::Future<Bytes> readDownloadedDataAsync(const ZuEngine::Future<Bytes>& data) override;

    Decipher decipher;
};

}  // namespace ZuStage
