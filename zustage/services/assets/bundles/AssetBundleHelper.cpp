/*
 * Turns the raw bytes of a bundle into a loaded bundle, as a future; the overload for bytes still
 * on their way passes them to the other one once they arrive.
 */
#include "zustage/services/assets/bundles/AssetBundleHelper.h"

#include "zustage/concurrent/executor/AsyncOperationExtension.h"

namespace ZuStage::AssetBundleHelper {

using namespace ZuEngine;
using Platform::AssetBundle;

Future<BundlePtr> loadAssetBundleFromMemory(std::string bytes, std::string fileName) {
    return AsyncOperationExtension::future(AssetBundle::loadFromMemoryAsync(std::move(bytes), std::move(fileName)),
                                           [](const std::shared_ptr<Platform::Request<AssetBundle>>& request) {
                                               // A finished request may still carry no bundle; the
                                               // exception makes the future fail, so callers do not
                                               // receive null.
                                               if (!request->result())
                                                   throw Exception("Asset bundle corrupted");
                                               return request->result();
                                           });
}

Future<BundlePtr> loadAssetBundleFromMemory(const Future<std::string>& bytes, std::string fileName) {
    return bytes.flatmap([fileName = std::move(fileName)](const std::string& arrived) {
        return loadAssetBundleFromMemory(arrived, fileName);
    });
}

}  // namespace ZuStage::AssetBundleHelper
