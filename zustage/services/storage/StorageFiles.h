#pragma once

#include "zustage/services/storage/IAssetStorage.h"

#include <filesystem>

/// The file operations that the storages share.
namespace ZuStage::StorageFiles {

/// Complete from the start, with the bytes or an IOException.
ZuEngine::Future<Bytes> read(const std::filesystem::path& file);

/// With any missing parents. Throws IOException.
void createDirectory(const std::filesystem::path& directory);

}  // namespace ZuStage::StorageFiles
