/*
 * Gives asset tests a common ground: the packed bundles on disk, storage doubles that note their
 * calls, and a fixture that restores the shared managers. A test starts with built-in resources
 * alone and calls useBundles() to switch to bundles read through BundleFiles. Its futures are then
 * driven by finish() or failureOf(), which run frames. Answers placed in the doubles replace a
 * file with a failure, damaged bytes or a pending promise.
 */
#pragma once

#include "platform/assets/Assets.h"
#include "platform/device/Files.h"
#include "platform/scene/FrameLoop.h"
#include "tests/platform/support/TestContent.h"
#include "tests/support/LogCapture.h"
#include "zuengine/concurrent/Futures.h"
#include "zustage/services/assets/AssetManager.h"
#include "zustage/services/assets/bundles/AssetBundleLoader.h"
#include "zustage/services/assets/bundles/AssetManifestLoader.h"
#include "zustage/services/assets/pools/TemplatePoolManager.h"
#include "zustage/services/storage/ICacheStorage.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace Testing {

inline std::string bundleDirectory() {
    return Platform::ShippedContent::directory() / Platform::ShippedContent::bundleFolder;
}

/// Runs frames until the future is complete.
template <class T>
ZuEngine::Future<T> finish(ZuEngine::Future<T> future) {
    // A completed future runs no frame. The limit of 100 turns one that never completes into a
    // failed expectation instead of an endless loop.
    future.onComplete([] {});
    for (int frame = 0; frame < 100 && !future.isCompleted(); ++frame)
        Platform::FrameLoop::runFrame();
    EXPECT_TRUE(future.isCompleted());
    return future;
}

// Completes the future first, so it suits failures that arrive at once as well as those that need
// frames.
template <class T>
std::string failureOf(ZuEngine::Future<T> future) {
    return ZuEngine::messageOf(finish(std::move(future)).exception());
}

/// Serves the packer's bundles, notes what is read, and can answer for a file in its place.
class BundleFiles final : public ZuStage::IAssetStorage {
public:
    ZuEngine::Future<ZuStage::Bytes> getContent(const std::string& path, const std::string& = {}) override {
        // Noted before the answer is chosen, so failed and pending reads count too, in the order
        // of asking.
        reads.push_back(path);
        // An answer goes by the exact path, such as "art_lamps" or "ui_shop.manifest"; the disk is
        // read only when there is none.
        return answers.contains(path) ? answers.at(path) : ZuEngine::Futures::success(packed(path));
    }
    void addContent(const std::string&, const std::string&, std::string_view, bool) override {}
    bool exists(const std::string&, const std::string& = {}) override { return true; }

    static ZuStage::Bytes packed(const std::string& path) {
        return Platform::Files::read(bundleDirectory() + '/' + path);
    }

    std::vector<std::string> reads;
    // A pending future here models a slow read, and clearing the map brings the packed files back.
    std::map<std::string, ZuEngine::Future<ZuStage::Bytes>> answers;
};

/// A download cache that has the given files and notes what it is asked.
template <class T>
class FakeCache final : public ZuStage::ITypedCacheStorage<T> {
public:
    using Text = const std::string&;

    bool cacheFull() const override { return false; }
    void prefetch(Text path, Text version) override { calls.push_back("prefetch " + path + ' ' + version); }

    ZuEngine::Future<ZuStage::CacheFileGetResult<T>> getTypedFile(Text path, Text, bool) override {
        // Noted even if the file is missing, so tests can count attempts.
        calls.push_back("get " + path);
        if (!files.contains(path))
            return ZuEngine::Futures::failure("404");
        // The file's future is wrapped as it is: the lookup succeeds at once, while the content
        // inside may still be pending or fail.
        return ZuEngine::Futures::success(ZuStage::CacheFileGetResult<T>{files.at(path)});
    }
    ZuEngine::Future<ZuStage::CacheFileGetResult<>> getFile(Text path, Text version, bool downloadOnly) override {
        // The choice has to be made at compile time, since for other types the typed result does
        // not fit the return type.
        if constexpr (std::same_as<T, ZuStage::Bytes>)
            return getTypedFile(path, version, downloadOnly);
        else
            return ZuEngine::Futures::failure("no bytes");
    }
    ZuEngine::Future<ZuStage::CacheStatus> checkCacheStatus(Text, Text) override {
        // Fixed and not noted, so a test that sees another status knows that it did not come from
        // the cache.
        return ZuEngine::Futures::success(ZuStage::CacheStatus::OutDated);
    }
    ZuEngine::Future<bool> deleteCache(Text path, Text) override {
        calls.push_back("delete " + path);
        return ZuEngine::Futures::sTrue();
    }
    ZuEngine::Future<bool> cleanUpUnusedCache(const std::vector<ZuStage::CacheFileData>& reserved,
                                              const std::vector<std::string>&) override {
        // Only the files to keep are noted, in the order given; nothing is removed from `files`.
        for (const auto& file : reserved)
            calls.push_back("keep " + file.path);
        return ZuEngine::Futures::sTrue();
    }

    std::map<std::string, ZuEngine::Future<T>> files;
    std::vector<std::string> calls;
};

/// Runs on what the packer made of tests/content/services, where ui_menu needs ui_shop, which needs art_lamps. Each
/// test begins as the game does, with the built-in resources alone and no pool, and takes out of the scene what it
/// made there, which would hold its assets, whatever the tests before it used.
class PackedContentTest : public testing::Test {
protected:
    PackedContentTest() {
        // Taken before the test makes anything, so that the destructor can tell its objects from
        // those of earlier tests.
        const std::vector<Platform::SceneObject*> roots = Platform::SceneObject::roots();
        earlierRoots.insert(roots.begin(), roots.end());
        openTestContent();
    }
    ~PackedContentTest() override {
        // The order matters: pools and bundles let go first, then the test's scene objects, and
        // only then can the unload find their assets unused.
        ZuStage::TemplatePoolManager::instance().dispose();
        bundles.dispose();
        for (Platform::SceneObject* root : Platform::SceneObject::roots())
            if (!earlierRoots.contains(root))
                root->destroyNow();
        const auto unloading = Platform::Assets::unloadUnused();
        // The unload needs frames to finish, and the limit keeps a stuck one from blocking the
        // run.
        for (int frame = 0; frame < 100 && !unloading->isDone(); ++frame)
            Platform::FrameLoop::runFrame();
        assets.flush();
    }

    // Switches the shared loader from resources to bundles. The manifests have to be read and
    // handed over before the loader can map asset paths to bundles.
    void useBundles(std::vector<std::string> alwaysCached = {}) {
        const auto manifests = std::make_shared<ZuStage::WebAssetManifestLoader>();
        finish(manifests->initialize(files, "Android", bundleDirectory())).value();
        bundles.initLocalAssetManifest(*manifests);
        bundles.initialize(
            {.localBundleStorage = files, .alwaysCachedBundles = std::move(alwaysCached), .isRawBundle = true});
        // Drops the manifest reads, so tests count only what their own loads ask for.
        files->reads.clear();
    }

    // Serves only to compare addresses; the pointers are never followed, so an object destroyed
    // meanwhile does no harm.
    std::set<Platform::SceneObject*> earlierRoots;
    LogCapture log;
    // Shared with the loader as its storage, so answers changed in the middle of a test apply to
    // the next read.
    std::shared_ptr<BundleFiles> files = std::make_shared<BundleFiles>();
    ZuStage::AssetManager& assets = ZuStage::AssetManager::instance();
    ZuStage::AssetBundleLoader& bundles = ZuStage::AssetBundleLoader::instance();
};

}  // namespace Testing
