/*
 * Exercises bundle loading from manifest to asset: which files are read, how long a bundle stays
 * in, and what a failure leaves behind. Most tests call useBundles(), load by asset path, step
 * frames with finish(), and then compare loadedBundles() and the reads noted by the file double.
 * The dependency chain from ui_menu through ui_shop to art_lamps makes reference counting visible,
 * since one load takes up to three bundles. Others feed manifests by hand to check name parsing,
 * server retries and version comparison.
 */
#include "PackedContentTest.h"
#include "platform/device/BackgroundWork.h"
#include "platform/render/SpriteRenderer.h"
#include "zuengine/concurrent/Promise.h"
#include "zustage/services/storage/FileLoadException.h"
#include "zustage/services/storage/WebStorage.h"

namespace {

using namespace Platform;
using namespace Testing;
using namespace ZuEngine;
using namespace ZuStage;
using namespace testing;
using enum AssetLoadOption;

class AssetBundleTest : public PackedContentTest {
protected:
    // Asks for a SceneTemplate whatever the path, so a path to a sprite ends in a type mismatch.
    auto load(const std::string& path, AssetLoadOption option = None) {
        return assets.loadAssetAsync<SceneTemplate>(path, option);
    }

    // Looks at these three bundles alone and lists them in this order, so an empty result says
    // nothing about others, such as the one a scene comes from.
    std::vector<std::string> loadedBundles() const {
        std::vector<std::string> names{"art_lamps", "ui_menu", "ui_shop"};
        std::erase_if(names, [this](const std::string& name) { return !bundles.isBundleLoaded(name); });
        return names;
    }
};

TEST_F(AssetBundleTest, ShippedBundlesLoadWithTheirDependenciesAndGoWithTheirLastUser) {
    // Real storage reads in the background, so each round waits for that work before it runs the
    // frame that can deliver the result; frames alone might run out before the disk answers.
    const auto patiently = [](auto future) {
        for (int frame = 0; frame < 100 && !future.isCompleted(); ++frame) {
            BackgroundWork::waitUntilFinished(std::chrono::seconds(5));
            FrameLoop::runFrame();
        }
        return future.value();
    };
    const auto storage = std::make_shared<WebStorage>(bundleDirectory());
    const auto manifests = std::make_shared<WebAssetManifestLoader>();
    ASSERT_TRUE(patiently(manifests->initialize(storage, "Android", bundleDirectory())));
    bundles.initLocalAssetManifest(*manifests);
    bundles.initialize({.localBundleStorage = storage, .isRawBundle = true});

    const auto menu = patiently(load("UI/Menu/menu", CacheBundle));
    const auto shop = patiently(load("UI/Shop/shop", CacheBundle));
    // A second load with CacheBundle takes a second hold on ui_shop, which needs its own unload
    // below.
    patiently(load("UI/Shop/shop", CacheBundle));
    EXPECT_THAT(loadedBundles(), ElementsAre("art_lamps", "ui_menu", "ui_shop"));

    // The menu's hold and one of the shop's two are given back. One is left, which keeps ui_shop
    // and, through it, art_lamps, while ui_menu goes.
    assets.unloadBundleOfAsset("UI/Menu/menu");
    assets.unloadBundleOfAsset("UI/Shop/shop");
    assets.flushBundles();
    EXPECT_THAT(loadedBundles(), ElementsAre("art_lamps", "ui_shop"));

    assets.unloadBundleOfAsset("UI/Shop/shop");
    // No flush this time: the last release takes effect within a frame.
    FrameLoop::runFrame();
    EXPECT_THAT(loadedBundles(), IsEmpty());
    EXPECT_THAT(Assets::paths(), Not(Contains("Art/Lamps/lamp"))) << "the engine has let the bundle's memory go";
    // The templates, held by their futures' values, still produce their sprites after the bundles
    // are gone.
    EXPECT_EQ(shop->instantiate().getComponent<SpriteRenderer>()->sprite()->name(), "lamp");
    EXPECT_EQ(menu->instantiate().getComponent<SpriteRenderer>()->sprite()->name(), "sign");
    EXPECT_THAT(log.errors(), IsEmpty());
    EXPECT_THAT(log.exceptions(), IsEmpty());
}

TEST_F(AssetBundleTest, OverlappingLoadsShareReadsAndALoadDuringTheUnloadReadsAgain) {
    useBundles();
    const auto first = load("UI/Shop/shop");
    // The first part joins the load in flight. The flatmap starts another once that is done, just
    // as the bundles are being let go, so it has to read both files again: 2 + 2 = 4 reads.
    const auto again = load("UI/Shop/shop").flatmap([this] { return load("UI/Shop/shop"); });
    finish(first);
    EXPECT_THAT(files->reads, ElementsAre("ui_shop", "art_lamps"));
    // Although the files were read twice, both loads yield the same object.
    EXPECT_EQ(finish(again).value(), first.value());
    EXPECT_THAT(files->reads, SizeIs(4));
    EXPECT_THAT(loadedBundles(), IsEmpty());
}

TEST_F(AssetBundleTest, ALoadWaitsForDependenciesEvenIfItsOwnBundleIsIn) {
    useBundles();
    const Promise<Bytes> slow;
    // Holds art_lamps back until the promise is resolved, which leaves ui_shop loaded with its
    // dependency still on the way.
    files->answers["art_lamps"] = slow.future();
    const auto first = load("UI/Shop/shop");
    FrameLoop::runFor(0.2);
    ASSERT_THAT(loadedBundles(), ElementsAre("ui_shop"));

    // ui_shop is already in, so a load that looked at its own bundle alone would complete here,
    // before the lamp's bundle exists.
    const auto second = load("UI/Shop/shop");
    FrameLoop::runFor(0.2);
    EXPECT_FALSE(second.isCompleted());
    slow.resolve(BundleFiles::packed("art_lamps"));
    EXPECT_TRUE(finish(second).isSuccess());
    EXPECT_TRUE(first.isSuccess());
}

TEST_F(AssetBundleTest, UsingABundleThatAnotherHoldsLeavesNoReferenceBehind) {
    useBundles();
    finish(load("UI/Menu/menu", CacheBundle));
    // Each pass uses bundles that the menu holds, so nothing is read beyond the menu's three
    // files, and each must return what it took.
    for (int i = 0; i < 3; ++i)
        finish(load("UI/Shop/shop"));
    EXPECT_THAT(files->reads, SizeIs(3));

    // With `true` the menu's own bundle is gone at once, while the two it needed stay until the
    // flush. A reference left over from the loop would keep them even then.
    assets.unloadBundleOfAsset("UI/Menu/menu", true);
    EXPECT_THAT(loadedBundles(), ElementsAre("art_lamps", "ui_shop"));
    assets.flushBundles();
    EXPECT_THAT(loadedBundles(), IsEmpty());
}

TEST_F(AssetBundleTest, AlwaysCachedBundlesStayWithTheirDependencies) {
    // Only ui_shop is named as permanent; art_lamps stays because ui_shop needs it, and ui_menu
    // goes after its load.
    useBundles({"ui_shop"});
    finish(load("UI/Menu/menu"));
    assets.flushBundles();
    EXPECT_THAT(loadedBundles(), ElementsAre("art_lamps", "ui_shop"));
}

TEST_F(AssetBundleTest, FailuresComeInTheFutureAndHoldNothing) {
    useBundles();
    EXPECT_EQ(failureOf(load("UI/none")), "Asset not exist: Assets/Resources/UI/none");
    EXPECT_EQ(failureOf(load("Art/Lamps/lamp")),
              "Type mismatch: assetPath=\"Assets/Resources/Art/Lamps/lamp\", type=SceneTemplate");

    // The first 20 bytes arrive as a successful read, so the fault shows only when the bundle is
    // opened.
    files->answers["ui_menu"] = Futures::success(BundleFiles::packed("ui_menu").substr(0, 20));
    EXPECT_EQ(failureOf(load("UI/Menu/menu")), "Asset bundle corrupted");
    FrameLoop::runFor(0.1);
    assets.flushBundles();
    EXPECT_THAT(loadedBundles(), IsEmpty());

    // With the packed file back the same load works, so the failure was not remembered.
    files->answers.clear();
    EXPECT_TRUE(finish(load("UI/Menu/menu")).isSuccess());
}

TEST_F(AssetBundleTest, ScenesComeFromBundles) {
    // Before there are bundles the name goes to the engine, which does not know the scene. With
    // bundles an unknown name fails with the bundle loader's own message, as "attic" shows below.
    EXPECT_EQ(failureOf(assets.loadSceneAsync("cellar", LoadSceneMode::Additive)), "Unable to load scene: cellar");
    useBundles();
    EXPECT_TRUE(finish(assets.loadSceneAsync("cellar", LoadSceneMode::Additive)).value());
    EXPECT_TRUE(Scenes::isLoaded("cellar"));
    EXPECT_THAT(loadedBundles(), IsEmpty());
    EXPECT_TRUE(finish(assets.unloadSceneAsync("cellar")).value());
    EXPECT_FALSE(Scenes::isLoaded("cellar"));
    EXPECT_EQ(failureOf(assets.loadSceneAsync("attic", LoadSceneMode::Additive)), "Scene not exist: Assets/attic");
}

TEST_F(AssetBundleTest, ServerBundlesAreRetriedRootByRoot) {
    const std::string hash = Hash128::of("lamps").toString();
    const auto cache = std::make_shared<FakeCache<Bytes>>();
    // The bundle name itself contains a dot, so hash and numbers have to be taken from the end. Of
    // the two entries for a.b the one ending in 1200.3 wins over 7.2, as the prefetch below shows.
    // "shipped" has the same hash in the second argument, which marks the local copy as current.
    bundles.initAssetManifest({{"a.b." + hash + ".1200.3.bundle", {"Assets/Resources/Art/Lamps/lamp.sprite"}},
                               {"a.b." + hash + ".7.2.bundle"},
                               {"shipped." + hash + ".5.1.bundle"}},
                              {{"shipped", Hash128::parse(hash)}});
    bundles.initialize({.serverBundleStorage = cache, .serverBundleRoots = {"one", "two"}});

    // Nothing is in the cache, so both roots answer with a failure in each round.
    const auto failed = finish(assets.loadAssetAsync<Sprite>("Art/Lamps/lamp"));
    const auto* failure = exceptionAs<FileMultipleLoadException>(failed.exception());
    ASSERT_TRUE(failure);
    EXPECT_THAT(failure->message(), HasSubstr("Load bundle failed: a.b"));
    EXPECT_THAT(failure->innerExceptions(), SizeIs(2));
    // Four rounds over two roots make eight failed gets, yet the exception carries just two inner
    // ones.
    for (const char* call : {"get one/a.b.bundle", "delete one/a.b.bundle", "get two/a.b.bundle"})
        EXPECT_EQ(std::ranges::count(cache->calls, call), 4) << call;

    // Only the second root has the file, so success depends on going on after the first root
    // fails.
    cache->files["two/a.b.bundle"] = Futures::success(BundleFiles::packed("art_lamps"));
    EXPECT_TRUE(finish(assets.loadAssetAsync<Sprite>("Art/Lamps/lamp")).isSuccess());
    EXPECT_TRUE(finish(bundles.downloadMinRequiredBundles({"a.b"})).value());
    EXPECT_FALSE(finish(bundles.downloadMinRequiredBundles({"a.b", "shipped"})).value());
    // The cache double would answer OutDated, so Available comes from the matching shipped hash.
    EXPECT_EQ(bundles.checkBundleCacheStatus("shipped").value(), CacheStatus::Available);

    cache->calls.clear();
    bundles.addPrefetchBundles({"a.b", "shipped"});
    // One call in all: the prefetch goes to the first root, and the shipped bundle is left out.
    EXPECT_THAT(cache->calls, ElementsAre("prefetch one/a.b.bundle " + hash + ".1200.3"));
    // Too few parts remain for a hash and two numbers, and the whole manifest is refused.
    EXPECT_THROW(bundles.initAssetManifest({{"short.1.bundle"}}, {}), FormatException);
}

TEST_F(AssetBundleTest, AssetsThatShareAKeyGoByTheirFullPaths) {
    // "same.png" is one full path listed twice, so the first bundle keeps it. "icon.png" and
    // "icon.asset" are different paths with the key "icon", so the bare key finds neither and the
    // extension is needed.
    bundles.initLocalAssetManifest(
        {{"first.bundle", {"same.png", "icon.png"}}, {"second.bundle", {"same.png", "icon.asset"}}});
    EXPECT_EQ(bundles.getBundleName("same"), "first");
    EXPECT_EQ(bundles.getBundleName("icon"), std::nullopt);
    EXPECT_EQ(bundles.getBundleName("icon.png"), "first");
    EXPECT_EQ(bundles.getBundleName("icon.asset"), "second");
}

TEST_F(AssetBundleTest, ManifestsTellWhichBundlesDifferFromTheServers) {
    const auto manifests = std::make_shared<AssetManifestLoader>();
    ASSERT_TRUE(finish(manifests->initialize(files, "Android", bundleDirectory())).value());
    AssetManifestLoader::VersionData server;
    for (const std::string& name : manifests->getAllAssetBundleNames()) {
        const Bytes bytes = BundleFiles::packed(name);
        server[name] = {Hash128::of(bytes).toString(), std::ssize(bytes), 4};
    }
    // Three reasons for an update: art_lamps differs in size though its hash still matches,
    // ui_menu is unknown to the server, and ui_shop is unchanged but named in the call.
    ++server["art_lamps"].size;
    server.erase("ui_menu");
    const auto updated = manifests->getUpdatedAssetBundles(server, false, {"ui_shop"});
    EXPECT_THAT(updated, ElementsAre("art_lamps", "ui_menu", "ui_shop"));

    manifests->setAssetBundleVersion(server);
    // Versions count on from the server's: 4 becomes 5 for art_lamps, while ui_menu has none there
    // and starts at 1.
    manifests->updateAssetBundleVersions(updated);
    EXPECT_EQ(manifests->getAssetBundleVersion("art_lamps"), 5);
    EXPECT_EQ(manifests->getAssetBundleVersion("ui_menu"), 1);

    // A single manifest with a key but no value makes the whole initialisation fail.
    files->answers["ui_shop.manifest"] = Futures::success(Bytes("CRC:\n"));
    EXPECT_TRUE(finish(manifests->initialize(files, "Android", bundleDirectory())).isFailure());
}

TEST(AssetManifestTest, PassesOverUnknownSectionsAndKeepsOnlyTheNamesOfDependencies) {
    // The text mixes both kinds of line end and closes without one. Its CRC is above 2147483647,
    // so it needs an unsigned 32-bit field, and the item under "Kinds" must not slip into the
    // assets.
    const auto manifest = AssetManifest::fromText("CRC: 4000000000\r\n"
                                                  "Hashes:\n  TypeTreeHash:\n    Bits: 128\n    Hash: abc\n"
                                                  "Kinds:\n- sprite\n"
                                                  "Assets:\n- Assets/a b.png\r\n"
                                                  "Dependencies:\n- out/common_fx");
    EXPECT_EQ(manifest.crc, 4000000000u);
    EXPECT_EQ(manifest.typeTreeHash, "abc");
    EXPECT_THAT(manifest.assetPaths, ElementsAre("Assets/a b.png"));
    EXPECT_THAT(manifest.assetNames, ElementsAre("a b"));
    EXPECT_THAT(manifest.dependencies, ElementsAre("common_fx"));
}

}  // namespace
