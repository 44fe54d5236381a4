#pragma once

#include "platform/render/Texture.h"
#include "zustage/services/storage/ICacheStorage.h"

#include <memory>

namespace ZuStage {

/// A cache of pictures from the web.
using IWebTextureCacheStorage = ITypedCacheStorage<std::shared_ptr<Platform::Texture>>;

}  // namespace ZuStage
