#include "tests/game/support/Tables.h"

#include "game/config/core/ConfigDataLoader.h"
#include "platform/device/Files.h"
#include "tests/game/support/MemoryStorage.h"

namespace Testing {

std::filesystem::path shippedDirectory() {
    return SHIPPED_DIRECTORY;
}

void loadShippedTables() {
    using Kestin::Orvale::ConfigDataLoader;
    MemoryStorage storage;
    for (const auto& file : std::filesystem::directory_iterator(shippedDirectory() / ConfigDataLoader::folder))
        storage.files[file.path().filename()] = Platform::Files::read(file);
    const auto loaded = ConfigDataLoader::instance().load(storage);
    if (loaded.isFailure())
        std::rethrow_exception(loaded.exception());
}

}  // namespace Testing
