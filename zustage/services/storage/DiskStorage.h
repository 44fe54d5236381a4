#pragma once

#include "zustage/services/storage/Decipher.h"
#include "zustage/services/storage/IAssetStorage.h"

#include <filesystem>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace ZuStage {

/// A directory tree, read and written at once. It knows the files that were there when it was made and those added
/// through it. Files with a version lie directly in the root: "sub/table.bytes" in version 3 is "table=3.bytes".
class DiskStorage : public IAssetStorage {
public:
    /// Creates the directory if it is missing.
    explicit DiskStorage(std::filesystem::path root);

    ZuEngine::Future<Bytes> getContent(const std::string& path, const std::string& version = {}) override;
    /// Throws IOException if the file cannot be written.
    void addContent(const std::string& path, const std::string& version, std::string_view bundleBytes,
                    bool overwrite) override;
    bool exists(const std::string& path, const std::string& version = {}) final;

protected:
    std::string fullNameOf(const std::string& path, const std::string& version) const;

    virtual ZuEngine::Future<Bytes> readFileAsync(const std::string& filePath);
    virtual void writeContent(const std::string& fullName, std::string_view bundleBytes);

private:
    void registerDirectory(const std::filesystem::path& directory);

    std::filesystem::path root;
    std::unordered_set<std::string> fileNames;
};

/// Also keeps in memory whatever is written through it.
class CachedDiskStorage final : public DiskStorage {
public:
    using DiskStorage::DiskStorage;

    ZuEngine::Future<Bytes> getContent(const std::string& path, const std::string& version = {}) override;

private:
    void writeContent(const std::string& fullName, std::string_view bundleBytes) override;

    std::unordered_map<std::string, ZuEngine::Future<Bytes>> fileCache;
};

/// Deciphers what it reads, and cannot be written to.
class EncryptedDiskStorage final : public DiskStorage {
public:
    EncryptedDiskStorage(std::filesystem::path root, Decipher decipher)
        : DiskStorage(std::move(root)), decipher(std::move(decipher)) {}

    void addContent(const std::string& path, const std::string& version, std::string_view bundleBytes,
                    bool overwrite) override;

private:
    ZuEngine::Future<Bytes> readFileAsync(const std::string& filePath) override;

    Decipher decipher;
};

}  // namespace ZuStage
