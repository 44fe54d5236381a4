/*
 * Covers what the asset, atlas and texture managers add on top of plain loading: the choice
 * between resources and bundles, the loading indicator, sharing of live assets, atlas requests and
 * localised web textures. Storage doubles note each request, so a shared or reused asset shows up
 * as a read that did not happen. Answers set by the tests stand for failures and slow downloads.
 * The managers are single shared instances, so callbacks and atlases that a test registers are
 * taken out again before it ends.
 */
#include "PackedContentTest.h"
#include "platform/render/AtlasRequests.h"
#include "tests/zustage/support/Language.h"
#include "zustage/services/assets/ResourceUnloader.h"
#include "zustage/services/assets/SpriteAtlasManager.h"
#include "zustage/services/assets/TextureManager.h"
#include "zustage/services/language/LanguageManager.h"

namespace {

using namespace Platform;
using namespace Testing;
using namespace ZuEngine;
using namespace ZuStage;
using namespace testing;
using enum AssetLoadOption;
using AssetManagerTest = PackedContentTest;
using TexturePtr = std::shared_ptr<Texture>;

TEST_F(AssetManagerTest, ReadsTheResourcesUntilThereAreBundlesAndWhenForced) {
    EXPECT_EQ(failureOf(assets.loadAssetAsync<SceneTemplate>("UI/Shop/shop")),
              "Asset Not Found - assetPath: \"UI/Shop/shop\", type: SceneTemplate");
    EXPECT_EQ(failureOf(assets.loadAssetAsync<Sprite>("LocalUI/tip")),
              "Asset Type Mismatch - assetPath: \"LocalUI/tip\", type: Sprite");
    EXPECT_EQ(assets.getBundleName("UI/Shop/shop"), std::nullopt);

    useBundles();
    EXPECT_EQ(assets.getBundleName("UI/Shop/shop"), "ui_shop");
    // Once there are bundles, a path found only in the built-in resources fails unless the option
    // forces the local lookup.
    EXPECT_TRUE(finish(assets.loadAssetAsync<TextAsset>("LocalUI/tip")).isFailure());
    EXPECT_TRUE(finish(assets.loadAssetAsync<TextAsset>("LocalUI/tip", ForceLoadLocal)).isSuccess());
}

TEST_F(AssetManagerTest, TheIndicatorSpansOverlappingLoadsHoweverTheyEnd) {
    std::string events;
    const ListenerToken shown = assets.showLoadingAction().addListener([&] { events += "show "; });
    const ListenerToken hidden = assets.hideLoadingAction().addListener([&] { events += "hide "; });
    // Kept in a local until the end, so the tracked asset stays alive for the reuse further down.
    const auto good = assets.loadAssetAsync<TextAsset>("LocalUI/tip", ShowLoading | TrackAssetExist);
    const auto bad = assets.loadAssetAsync<TextAsset>("none", ShowLoading);
    // Two loads are under way, but only the first of them raised the indicator.
    EXPECT_EQ(events, "show ");
    finish(bad);
    // "hide" comes once, when neither load is left, and a failed load counts down like a
    // successful one.
    EXPECT_EQ(events, "show hide ");
    // The tracked asset is still alive, so this completes without a frame and leaves the indicator
    // alone.
    EXPECT_TRUE(assets.loadAssetAsync<TextAsset>("LocalUI/tip", ShowLoading).isSuccess());
    EXPECT_EQ(events, "show hide ") << "a reuse is not counted";
    // The listeners write to a local string and the manager outlives the test, so they have to go
    // before the return.
    assets.showLoadingAction().removeListener(shown);
    assets.hideLoadingAction().removeListener(hidden);
}

TEST_F(AssetManagerTest, TheTrackerSharesAnAssetWithoutKeepingItAlive) {
    useBundles();
    const auto load = [this] { return assets.loadAssetAsync<Sprite>("Art/Lamps/lamp", TrackAssetExist); };
    // A failed load must not be tracked; otherwise the loads after it would share the failure.
    files->answers["art_lamps"] = Futures::failure("unplugged");
    EXPECT_EQ(failureOf(load()), "unplugged");
    files->answers.clear();
    files->reads.clear();

    // This load and the next overlap and share one read.
    load();
    auto lamp = finish(load()).value();
    EXPECT_EQ(load().value(), lamp);
    // The live sprite is found by its path even without the tracking option, and asking for it as
    // another type fails at once instead of reading again.
    EXPECT_TRUE(exceptionAs<InvalidCastException>(assets.loadAssetAsync<TextAsset>("Art/Lamps/lamp").exception()));
    EXPECT_THAT(files->reads, SizeIs(1));

    // Gives up the test's own reference, so that only a tracker that held the asset could keep it
    // alive.
    const std::weak_ptr<Sprite> watched = std::exchange(lamp, nullptr);
    EXPECT_THAT(failureOf(ResourceUnloader::gcUnloadUnusedAssets()), StartsWith("Low spec condition is not set."));
    bool lowSpec = false;
    ResourceUnloader::SetLowSpecCondition([&] { return lowSpec; });
    // The condition is asked on each call: false answers at once without unloading, and true lets
    // the unload run over the coming frames.
    EXPECT_FALSE(ResourceUnloader::gcUnloadUnusedAssets().value());
    lowSpec = true;
    EXPECT_TRUE(finish(ResourceUnloader::gcUnloadUnusedAssets()).value());
    EXPECT_TRUE(watched.expired());
    EXPECT_TRUE(finish(load()).value());
    EXPECT_THAT(files->reads, SizeIs(2));
    // The condition refers to the local `lowSpec`, which ends with this test.
    ResourceUnloader::SetLowSpecCondition(nullptr);
}

TEST_F(AssetManagerTest, AnAtlasRequestWaitsUntilTheGameLoadsTheAtlas) {
    useBundles();
    auto& atlases = SpriteAtlasManager::instance();
    atlases.initialize();
    // The engine's request and the waiting future start no load; they complete when the game loads
    // an atlas of that name.
    AtlasRequests::request("icons");
    const auto waiting = atlases.getSpriteAtlas("icons");
    FrameLoop::runFor(0.1);
    EXPECT_THAT(files->reads, IsEmpty());
    EXPECT_FALSE(atlases.getSprite("coin"));

    // Both paths end in the same atlas name, and one read serves them both.
    EXPECT_TRUE(finish(atlases.loadAtlas(std::vector<std::string>{"Atlas/icons", "Other/icons"})).value());
    EXPECT_THAT(log.messages(), Contains("Atlas Registered: icons"));
    EXPECT_THAT(files->reads, SizeIs(1));
    // Asking by sprite name alone finds the sprite in the atlas that the earlier waiter received.
    EXPECT_EQ(atlases.getSprite("coin"), waiting.value()->getSprite("coin"));

    atlases.removeAtlas(waiting.value());
    EXPECT_TRUE(finish(atlases.loadAtlas("Atlas/icons")).value());
    EXPECT_THAT(files->reads, SizeIs(2));

    // A failed load also fails those who wait for that atlas name, so they are not left hanging.
    const auto missing = atlases.getSpriteAtlas("none");
    EXPECT_EQ(failureOf(atlases.loadAtlas("Atlas/none")), "Asset not exist: Assets/Resources/Atlas/none");
    EXPECT_TRUE(missing.isFailure());

    // The name set here is what links an atlas loaded elsewhere to the future waiting for "made".
    const auto adopted = std::make_shared<SpriteAtlas>(SpriteAtlas::Sprites());
    adopted->setName("made");
    const auto wanted = atlases.getSpriteAtlas("made");
    atlases.onAtlasLoadedExternal(adopted);
    EXPECT_EQ(wanted.value(), adopted);

    // The manager is shared, so both atlases still registered are removed before it is disposed.
    for (const char* name : {"icons", "made"})
        atlases.removeAtlas(atlases.getSpriteAtlas(name).value());
    atlases.dispose();
}

class TextureManagerTest : public PackedContentTest {
protected:
    TextureManagerTest() { Testing::startInLanguage("English"); }
    // Runs before the members and the base class go: the recovery callback captures `this`, and
    // the shared manager must drop it and its textures while the cache still exists.
    ~TextureManagerTest() override {
        TextureManager::setRecoverCallback(nullptr);
        textures.clear(true);
        FrameLoop::runFrame();
    }

    TextureManager& textures = TextureManager::instance();
    std::shared_ptr<FakeCache<TexturePtr>> cache = std::make_shared<FakeCache<TexturePtr>>();
    TexturePtr picture = std::make_shared<Texture>(1, 1);
};

TEST_F(TextureManagerTest, LocalisedTexturesFollowTheLanguage) {
    textures.initialize(cache, {"A"}, {{"sign_loc.png", "2"}, {"logo.png", "1"}});
    // "_loc" stands for the language, so one entry becomes a file for each of three languages. All
    // three are kept in the cache, but only the current one is prefetched.
    EXPECT_THAT(cache->calls, ElementsAre("keep A/sign_en.png", "keep A/sign_fr.png", "keep A/sign_pi.png",
                                          "keep A/logo.png", "prefetch A/sign_en.png 2", "prefetch A/logo.png 1"));
    for (const char* address : {"A/sign_en.png", "A/sign_fr.png", "A/logo.png"})
        cache->files[address] = Futures::success(picture);
    const auto loadBoth = [this] {
        for (const char* path : {"sign_loc.png", "logo.png"})
            EXPECT_EQ(textures.loadWebTextureAsync(path, "", CacheAsset).value(), picture);
    };
    loadBoth();
    // Cleared after the first round, so the list below also proves that the second round asked the
    // cache for nothing.
    cache->calls.clear();
    loadBoth();
    LanguageManager::instance().setLanguage("French");
    loadBoth();
    // The change of language prefetches again under the new names. Then only the French sign is
    // fetched, as the logo has the same address in both languages and is still held.
    EXPECT_THAT(cache->calls, ElementsAre("prefetch A/sign_fr.png 2", "prefetch A/logo.png 1", "get A/sign_fr.png"));
}

TEST_F(TextureManagerTest, AFailedLoadGivesNothingOrTheStandIn) {
    textures.initialize(cache, {"A", "B"}, {});
    TextureManager::setRecoverCallback([this] { return textures.loadLocalTextureAsync("banner"); });
    // Without AllowRecovery the future succeeds with a null texture and the failure goes to the
    // log, so callers have to check the value.
    EXPECT_EQ(textures.loadWebTextureAsync("gone.png", "").value(), nullptr);
    EXPECT_THAT(cache->calls, ElementsAre("get A/gone.png", "get B/gone.png"));
    EXPECT_THAT(log.exceptions().back(), HasSubstr("Load texture failed: gone.png"));
    EXPECT_EQ(
        finish(textures.loadWebTextureAsync("gone.png", "", None, TextureLoadOption::AllowRecovery)).value()->name(),
        "banner");
}

TEST_F(TextureManagerTest, ALoadDuringAReleaseWaitsAndStartsAnew) {
    textures.initialize(cache, {"A"}, {});
    const Promise<TexturePtr> slow;
    cache->files["A/logo.png"] = slow.future();
    const auto first = textures.loadWebTextureAsync("logo.png", "", CacheAsset);
    // The first load is still on its way, so the release cannot finish yet, and the second load
    // waits for it without asking the cache.
    textures.clear();
    const auto second = textures.loadWebTextureAsync("logo.png", "", CacheAsset);
    EXPECT_THAT(cache->calls, SizeIs(1));

    // The new answer must be in place before the rejection, since that is what lets the second
    // load start.
    cache->files["A/logo.png"] = Futures::success(picture);
    slow.reject("timed out");
    // The release decides the message; the "timed out" of the download does not reach the caller.
    EXPECT_EQ(failureOf(first), "Texture unloading, abort load texture");
    EXPECT_EQ(second.value(), picture);
}

}  // namespace
