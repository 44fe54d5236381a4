#include "zustage/services/storage/StorageFiles.h"

#include "platform/device/Files.h"
#include "zuengine/concurrent/Futures.h"

#include <fmt/format.h>

namespace ZuStage::StorageFiles {

using namespace ZuEngine;

Future<Bytes> read(const std::filesystem::path& file) {
    return Futures::exceptionToFailure([&] { return Futures::success(Platform::Files::read(file)); });
}

void createDirectory(const std::filesystem::path& directory) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error)
        throw IOException(fmt::format("Cannot create {}: {}", directory.string(), error.message()));
}

}  // namespace ZuStage::StorageFiles
