#pragma once

#include "game/Prelude.h"
#include "zuengine/concurrent/Future.h"
#include "zustage/services/storage/IAssetStorage.h"

#include <optional>
#include <string_view>

namespace Kestin::Orvale {

/// Reads all the tables, once, at start-up.
class ConfigDataLoader {
public:
    /// Beneath the shipped directory.
    static constexpr std::string_view folder = "ConfigData";

    static ConfigDataLoader& instance();

    /// Asks for every file at once, and succeeds when all tables are complete. A file that cannot be read is logged and
    /// leaves its table empty; one that cannot be decoded, or whose index cannot be built, fails the load. Later calls
    /// give the first one's future.
    Future<bool> load(IAssetStorage& storage);

private:
    ConfigDataLoader() = default;

    std::optional<Future<bool>> loaded;
};

}  // namespace Kestin::Orvale
