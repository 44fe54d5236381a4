/*
 * Holds one condition for the whole process and asks it on each call instead of caching the
 * answer. Only when it says yes is the engine told to unload, and the future then follows that
 * operation.
 */
#include "zustage/services/assets/ResourceUnloader.h"

#include "platform/assets/Assets.h"
#include "zuengine/concurrent/Futures.h"
#include "zustage/concurrent/executor/AsyncOperationExtension.h"

namespace ZuStage::ResourceUnloader {

using namespace ZuEngine;

namespace {

std::function<bool()>& lowSpecCondition() {
    static auto& condition = *new std::function<bool()>;
    return condition;
}

}  // namespace

void SetLowSpecCondition(std::function<bool()> condition) {
    lowSpecCondition() = std::move(condition);
}

bool isLowSpec() {
    return lowSpecCondition() && lowSpecCondition()();
}

Future<bool> gcUnloadUnusedAssets() {
    // Checked apart from isLowSpec, which is false for a missing condition too and would make it
    // look like a device with enough memory.
    if (!lowSpecCondition()) {
        return Futures::failure(
            "Low spec condition is not set. Please call ResourceUnloader.SetLowSpecCondition(). Unload cancelled");
    }
    if (!isLowSpec())
        return Futures::sFalse();
    return AsyncOperationExtension::future(Platform::Assets::unloadUnused(), [] { return true; });
}

}  // namespace ZuStage::ResourceUnloader
