#pragma once

#include "zuengine/concurrent/Future.h"

#include <functional>

/// Decides whether this is a device with little memory, and frees unused assets at quiet moments if it is.
namespace ZuStage::ResourceUnloader {

/// The condition is asked anew each time.
void SetLowSpecCondition(std::function<bool()> condition);
/// False while there is no condition.
bool isLowSpec();

/// True once the assets that nothing holds are gone; false at once on any other device. Fails without a condition.
ZuEngine::Future<bool> gcUnloadUnusedAssets();

}  // namespace ZuStage::ResourceUnloader
