#pragma once

#include "zustage/services/storage/IAssetStorage.h"

#include <functional>

namespace ZuStage {

/// The cipher of an encrypted storage: turns stored bytes into plain ones, and throws if it cannot.
using Decipher = std::function<Bytes(const Bytes&)>;

}  // namespace ZuStage
