#include "zustage/services/storage/DiskStorage.h"

#include "platform/device/Files.h"
#include "zuengine/concurrent/Futures.h"
#include "zuengine/foundation/logging/LogUtil.h"
#include "zustage/services/storage/StorageFiles.h"
#include "zustage/services/storage/StoragePaths.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace ZuStage {

using namespace ZuEngine;
namespace fs = std::filesystem;

namespace {

std::string withForwardSlashes(std::string path) {
    std::ranges::replace(path, '\\', '/');
    return path;
}

}  // namespace

DiskStorage::DiskStorage(fs::path root) : root(std::move(root)) {
    StorageFiles::createDirectory(this->root);
    registerDirectory(this->root);
}

void DiskStorage::registerDirectory(const fs::path& directory) {
    LogUtil::log("retrieve file from " + directory.string());
    std::vector<fs::path> subdirectories;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
        if (entry.is_directory())
            subdirectories.push_back(entry.path());
        else if (!fileNames.insert(withForwardSlashes(entry.path())).second)
            LogUtil::logError("WTF, how come it hv same name");
    }
    for (const fs::path& subdirectory : subdirectories)
        registerDirectory(subdirectory);
}

std::string DiskStorage::fullNameOf(const std::string& path, const std::string& version) const {
    const std::string name = withForwardSlashes(path);
    return withForwardSlashes(root / (version.empty() ? name : combinePathWithVersion(fileNameOf(name), version, '=')));
}

Future<Bytes> DiskStorage::getContent(const std::string& path, const std::string& version) {
    const std::string fullName = fullNameOf(path, version);
    if (fileNames.contains(fullName))
        return readFileAsync(fullName);
    return Futures::failure(
        fmt::format("Unable to retrieve file from storage {}: {}", typeName(typeid(*this)), fullName));
}

void DiskStorage::addContent(const std::string& path, const std::string& version, std::string_view bundleBytes,
                             bool overwrite) {
    const std::string fullName = fullNameOf(path, version);
    if (fileNames.insert(fullName).second || overwrite)
        writeContent(fullName, bundleBytes);
    else
        LogUtil::logError("File has already in the content");
}

bool DiskStorage::exists(const std::string& path, const std::string& version) {
    return fileNames.contains(fullNameOf(path, version));
}

Future<Bytes> DiskStorage::readFileAsync(const std::string& filePath) {
    return StorageFiles::read(filePath);
}

void DiskStorage::writeContent(const std::string& fullName, std::string_view bundleBytes) {
    StorageFiles::createDirectory(fs::path(fullName).parent_path());
    Platform::Files::writeAtomically(fullName, bundleBytes);
}

Future<Bytes> CachedDiskStorage::getContent(const std::string& path, const std::string& version) {
    const auto cached = fileCache.find(fullNameOf(path, version));
    return cached != fileCache.end() ? cached->second : DiskStorage::getContent(path, version);
}

void CachedDiskStorage::writeContent(const std::string& fullName, std::string_view bundleBytes) {
    // Written from the copy, because the caller's bytes may be those of the entry that it replaces.
    const Future<Bytes> copy = fileCache[fullName] = Futures::success(Bytes(bundleBytes));
    DiskStorage::writeContent(fullName, copy.value());
}

void EncryptedDiskStorage::addContent(const std::string&, const std::string&, std::string_view, bool) {
    throw NotSupportedException("EncryptedDiskStorage.addContent not support");
}

Future<Bytes> EncryptedDiskStorage::readFileAsync(const std::string& filePath) {
    return DiskStorage::readFileAsync(filePath).tryMap(decipher);
}

}  // namespace ZuStage
