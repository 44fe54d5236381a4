/*
 * Packs small content trees and checks what comes out: the packer's report, the files on disk, and
 * what the platform's loaders give back from them. The PackerTest cases write sources into a
 * temporary folder and call pack(), or packAndOpen() where the result is to be loaded as shipped
 * content. Loads then go through finish(), which expects a request to need exactly one frame. Sign
 * and the cooker for ".keys" register themselves during static initialization, so the packer knows
 * both before a test starts. The last test opens the shared sample content instead and compares
 * single pixels.
 */
#include "tools/pack/core/Packer.h"

#include "platform/assets/AssetBundle.h"
#include "platform/assets/Bytes.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/Hash128.h"
#include "platform/assets/Scenes.h"
#include "platform/device/Files.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/render/AtlasRequests.h"
#include "platform/scene/FrameLoop.h"
#include "tests/platform/support/FreshScene.h"
#include "tests/platform/support/TestContent.h"
#include "tests/support/LogCapture.h"
#include "tools/pack/core/Cooker.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

using namespace Platform;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
namespace fs = std::filesystem;

// Holds one reference of each kind that the cases need: a text key, a sprite and another template.
// A `next` that points into another folder is what makes one bundle depend on another.
struct Sign : Component {
    TextKey key;
    std::shared_ptr<Sprite> icon;
    std::shared_ptr<SceneTemplate> next;
    DESCRIBE_FIELDS(Sign, (Component), key, icon, next)
};
REGISTER_COMPONENT(Sign);

// Declares each word of the source as a text key and ships the text unchanged. With "Shop_Title"
// declared, a Sign with the key "Shop_Titel" is refused. The file keys/en.keys ends up as
// ConfigData/en.
void cookKeys(Pack::CookJob& job) {
    const auto text = job.read(job.source());
    for (const auto key : splitWords(text))
        job.declare("text key", std::string(key));
    job.addFile("ConfigData/" + job.assetPath(), text);
}
// Only the call matters: it adds the cooker while the program starts, and nothing reads the
// result.
[[maybe_unused]] const bool added = Pack::Cooker::add({.folder = "keys", .suffix = ".keys", .cook = cookKeys});

// Four units wide and without a data-scale, it comes out 8 pixels wide, which the test of lone
// pictures relies on.
const std::string redSquare = R"(<svg viewBox="0 0 4 4"><rect width="4" height="4" fill="red"/></svg>)";

class PackerTest : public testing::Test {
protected:
    // Replaces a file that is already there, so a test changes its content by writing the same
    // path again. The stream is a temporary and closes with the statement, so the text is on disk
    // before the next pack().
    void write(const std::string& file, std::string_view text) {
        fs::create_directories((content / file).parent_path());
        std::ofstream(content / file) << text;
    }

    // The cache lies beside the content and the output and lasts as long as the fixture, so a
    // second call in one test can reuse the work of the first.
    Pack::Report pack() { return Pack::pack(content, output, folder.path() / "cache"); }

    // On errors the assertion returns from here, so the output of a failed pack is not opened.
    void packAndOpen() {
        ASSERT_THAT(pack().errors, IsEmpty());
        ShippedContent::open(output);
    }

    // The request must still be pending on entry and done one frame later. A frame run between
    // starting a request and passing it here could complete it early and fail the first check.
    template <class T>
    static std::shared_ptr<T> finish(const std::shared_ptr<Request<T>>& request) {
        EXPECT_FALSE(request->isDone());
        FrameLoop::runFrame();
        EXPECT_TRUE(request->isDone());
        return request->result();
    }

    std::string shipped(const std::string& file) { return Files::read(output / "AssetBundles" / file); }
    std::shared_ptr<AssetBundle> loadBundle(const std::string& name) {
        return finish(AssetBundle::loadFromMemoryAsync(shipped(name), name));
    }

    Testing::FreshScene fresh;
    // Must stay above the two paths, which are built from it in the order of declaration.
    TemporaryDirectory folder;
    fs::path content = folder.path() / "content";
    fs::path output = folder.path() / "shipped";
};

TEST_F(PackerTest, RedoesOnlyWhatChanged) {
    write("bundles.xml", "<bundles/>");
    write("kit/kit.xml", "<kit/>");
    write("assets/UI/A/screen.xml", R"(<node><include template="UI/A/_row" title="x"/></node>)");
    write("assets/UI/A/_row.xml", R"(<template required="title"><node name="$title"/></template>)");
    write("assets/UI/B/other.xml", "<node/>");
    write("assets/Atlas/misc.atlas/a.svg", redSquare);
    ASSERT_THAT(pack().errors, IsEmpty());

    auto report = pack();
    EXPECT_THAT(report.cooked, IsEmpty());
    EXPECT_THAT(report.written, IsEmpty());

    write("assets/UI/A/_row.xml", R"(<template required="title"><node name="${title}2"/></template>)");
    report = pack();
    // The row is not cooked by itself: the change shows up in the screen that includes it, whose
    // node is now named "x2" instead of "x".
    EXPECT_THAT(report.cooked, ElementsAre("assets/UI/A/screen.xml"));
    EXPECT_THAT(report.written, ElementsAre("AssetBundles/ui_a", "AssetBundles/ui_a.manifest"));

    write("assets/Atlas/misc.atlas/b.svg", redSquare);
    fs::remove(content / "assets/UI/B/other.xml");
    // An atlas is cooked as one asset, so a new picture names the whole folder. The removed file
    // is no cooked asset, but its bundle must vanish from the output.
    EXPECT_THAT(pack().cooked, ElementsAre("assets/Atlas/misc.atlas"));
    EXPECT_FALSE(fs::exists(output / "AssetBundles/ui_b"));
}

TEST_F(PackerTest, RefusesBadContentAndWritesNothing) {
    write("kit/kit.xml", "<kit><define tag='sign' icon=''>\n<node><Sign icon='$icon'/></node></define></kit>");
    write("keys/en.keys", "Shop_Title");
    write("assets/Atlas/misc.atlas/coin.svg", redSquare);
    // Each case is a file below assets, its text, and a part of the one error expected.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"a.xml", "<node>\n\n<sign icon='misc/coyn'/></node>",
         "content/kit/kit.xml:2: icon: unknown asset \"misc/coyn\" (did you mean \"misc/coin\"?)\n"
         "    used at content/assets/a.xml:3"},
        {"a.xml", "<node>\n<Sign key='Shop_Titel'/></node>", "a.xml:2: unknown text key \"Shop_Titel\""},
        {"a.xml", "<node><Sign next='a'/></node>", "a.xml:1: assets refer to each other in a circle: a -> a"},
        {"a.xml", "<include template='b'/>", "a.xml:1: unknown template \"b\""},
        {"a.xml", "<include template='a'/>", "uses itself"},
        {"a.xml", "<Nothing/>", "a.xml:1: unknown kind of asset <Nothing>"},
        {"a.svg", "<svg viewBox='0 0 4 4'>\n<use href='#gone'/></svg>", "a.svg:2: nothing has the id \"gone\""},
        {"a.svg", "<svg viewBox='0 0 4 4' data-border='3'/>", "a.svg:1: the borders are wider"},
        {"a.svg", "<svg viewBox='0 0 1e9 4'/>", "a.svg:1: a picture has 1 to"},
        {"a.svg", "<svg viewBox='0 0 4 4'><x:y/></svg>", "a.svg:1:"},
        {"Atlas/misc.atlas/more.svg", "<svg><symbol id='coin' viewBox='0 0 1 1'/></svg>", "\"coin\" already"},
        {"Atlas/misc.txt", "", "another \"Atlas/misc\""},
        {"a.doc", "", "a.doc: the packer does not know"},
    };
    for (const auto& [file, text, message] : cases) {
        write("assets/" + file, text);
        EXPECT_THAT(pack().errors, ElementsAre(HasSubstr(message)));
        EXPECT_FALSE(fs::exists(output)) << message;
        // Later cases reuse these names with other suffixes, and a file left behind would add a
        // second error to theirs.
        fs::remove(content / "assets" / file);
    }
}

TEST_F(PackerTest, BundlesKnowTheirDependenciesAndAssetsOutliveThem) {
    write("bundles.xml", R"(<bundles><builtIn paths="LocalUI"/><bundle name="main" paths="UI/Common"/></bundles>)");
    write("assets/LocalUI/boot.xml", "<node><Sign next='UI/Common/row'/></node>");
    write("assets/UI/Common/row.xml", "<node/>");
    write("assets/UI/Shop/shop.xml", "<node><Sign next='UI/Popup/ask'/></node>");
    write("assets/UI/Popup/ask.xml", "<node><Sign next='UI/Common/row'/></node>");
    // The assets form no circle, a to b to c, but their folders do: Left needs Right, and Right
    // needs Left. The packer puts both into ui_left, so no ui_right is listed below and ui_left
    // depends on nothing.
    write("assets/UI/Left/a.xml", "<node><Sign next='UI/Right/b'/></node>");
    write("assets/UI/Right/b.xml", "<node><Sign next='UI/Left/c'/></node>");
    write("assets/UI/Left/c.xml", "<node/>");
    packAndOpen();

    const auto manifest =
        std::dynamic_pointer_cast<AssetBundleManifest>(loadBundle("Android")->loadAsset("assetbundlemanifest"));
    EXPECT_THAT(manifest->getAllAssetBundles(), ElementsAre("main", "ui_left", "ui_popup", "ui_shop"));
    // Dependencies are followed all the way: the shop refers only to the popup, and the popup to
    // the row in main. The text manifest checked below lists just the direct one, ui_popup.
    EXPECT_THAT(manifest->getAllDependencies("ui_shop"), ElementsAre("main", "ui_popup"));
    EXPECT_THAT(manifest->getAllDependencies("ui_left"), IsEmpty());

    const auto bytes = shipped("ui_shop");
    EXPECT_THAT(shipped("ui_shop.manifest"),
                testing::AllOf(testing::StartsWith(fmt::format("ManifestFileVersion: 0\nCRC: {}\n", checksumOf(bytes))),
                               HasSubstr("AssetFileHash:\n    Bits: 128\n    Hash: " + Hash128::of(bytes).toString()),
                               testing::EndsWith("Assets:\n- Assets/Resources/UI/Shop/shop.template\n"
                                                 "Dependencies:\n- ui_popup\n")));
    EXPECT_EQ(Hash128::parse(Hash128::of(bytes).toString()), Hash128::of(bytes));

    EXPECT_TRUE(finish(Resources::loadAsync("LocalUI/boot")));
    // Resources finds only what is built in, and the shop was packed into a bundle.
    EXPECT_FALSE(finish(Resources::loadAsync("UI/Shop/shop")));

    const auto popups = loadBundle("ui_popup");
    const auto shops = loadBundle("ui_shop");
    // Started before both bundles are unloaded, the load must still finish, and the popup that the
    // shop refers to must come with it.
    auto request = shops->loadAssetAsync("Assets/Resources/UI/Shop/shop.template");
    shops->unloadAsync();
    popups->unloadAsync();
    // The exchange empties `request`, so that it does not keep the shop alive when the weak
    // pointers are checked.
    auto shop = std::dynamic_pointer_cast<SceneTemplate>(finish(std::exchange(request, {})));
    EXPECT_THROW(shops->loadAsset("UI/Shop/shop"), ZuEngine::InvalidOperationException);

    SceneObject& copy = shop->instantiate();
    EXPECT_EQ(copy.name(), "shop");
    // From here the test holds no strong reference to the shop, yet it stays until unused assets
    // are unloaded.
    const std::weak_ptr<Asset> weakShop = std::exchange(shop, {});
    // The copy's Sign still holds the popup, so it survives the first unloading and goes only
    // after the copy has been destroyed.
    const std::weak_ptr<Asset> weakPopup = copy.getComponent<Sign>()->next;
    const auto unloadUnused = [] {
        for (const auto operation = Assets::unloadUnused(); !operation->isDone();)
            FrameLoop::runFrame();
    };
    EXPECT_FALSE(weakShop.expired());
    unloadUnused();
    EXPECT_TRUE(weakShop.expired());
    EXPECT_FALSE(weakPopup.expired());
    copy.destroy();
    FrameLoop::runFrame();
    unloadUnused();
    EXPECT_TRUE(weakPopup.expired());
}

TEST_F(PackerTest, DamagedFilesAreNamed) {
    write("bundles.xml", "<bundles/>");
    write("assets/a.txt", "text");
    write("keys/en.keys", "key");
    packAndOpen();

    auto bytes = shipped("main");
    // Flips a single bit and keeps the length, so the size alone cannot give the damage away.
    bytes.back() ^= 1;
    Testing::LogCapture log;
    // A bundle that cannot be read gives a null result and a logged exception that begins with the
    // name passed in. Empty input is treated the same way.
    EXPECT_FALSE(finish(AssetBundle::loadFromMemoryAsync(bytes, "main")));
    EXPECT_FALSE(finish(AssetBundle::loadFromMemoryAsync("", "empty")));
    EXPECT_THAT(log.exceptions(), ElementsAre(HasSubstr("main: "), HasSubstr("empty: ")));

    const auto refusal = [](const char* text) {
        return testing::ThrowsMessage<ZuEngine::IOException>(HasSubstr(text));
    };
    const auto open = [&] { ShippedContent::open(output); };
    Files::writeAtomically(output / "AssetBundles/main", bytes);
    fs::remove(output / "ConfigData/en");
    // One refusal names both the damaged and the missing file.
    EXPECT_THAT(open, refusal("AssetBundles/main is damaged, ConfigData/en is missing"));
    fs::resize_file(output / "files.txt", 0);
    EXPECT_THAT(open, refusal("files.txt is missing or damaged"));

    // The content has not changed since the first pack, but the packer must still restore all
    // three files, or opening would throw again.
    packAndOpen();
}

TEST_F(PackerTest, ScenesComeAndGoWithTheirObjects) {
    write("assets/Scenes/battle.xml", "<node><node name='tower'/></node>");
    write("assets/Scenes/title.xml", "<node/>");
    packAndOpen();
    const Handle<SceneObject> bystander = SceneObject::create("bystander");
    const Handle<SceneObject> kept = SceneObject::create("kept");
    kept->keepAcrossScenes();

    const auto loading = Scenes::loadAsync("battle", LoadSceneMode::Additive);
    // A scene that is still loading cannot be unloaded, and the call returns null.
    EXPECT_FALSE(Scenes::unloadAsync("battle"));
    FrameLoop::runFrame();
    EXPECT_TRUE(loading->isDone());
    // An additive scene adds its root, named after the scene, behind the existing ones.
    const Handle<SceneObject> battle = SceneObject::roots().back();
    EXPECT_EQ(battle->name(), "battle");

    Scenes::unloadAsync("battle");
    FrameLoop::runFrame();
    EXPECT_FALSE(battle);
    EXPECT_TRUE(bystander);

    // A single load clears away the bystander, which belongs to no loaded scene file, but spares
    // what was marked to be kept.
    Scenes::loadAsync("title", LoadSceneMode::Single);
    FrameLoop::runFrame();
    EXPECT_FALSE(bystander);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(Scenes::loadAsync("nowhere", LoadSceneMode::Additive));

    Scenes::unloadAsync("title");  // which the tests after it would find loaded
    FrameLoop::runFrame();
    // No scene change removes this object, so the test does it, and at once because no further
    // frame runs.
    kept->destroyNow();
}

TEST_F(PackerTest, ASpriteWaitsForTheGameToLoadItsAtlas) {
    // Only the sign is built in. Its icon's atlas goes into the bundle atlas_iap, so the sprite
    // exists before its pixels do.
    write("bundles.xml", R"(<bundles><builtIn paths="sign"/></bundles>)");
    write("assets/sign.xml", "<node><Sign icon='iap/gem'/></node>");
    write("assets/Atlas/iap.atlas/gem.svg", redSquare);
    packAndOpen();
    std::vector<std::string> notices;
    AtlasRequests::Answer answer;
    const auto asking = AtlasRequests::requested().register_([&](const std::string& name, const auto& callback) {
        notices.push_back("requested " + name);
        // Keeps the callback instead of answering, which leaves the sprite waiting until the test
        // has loaded the atlas.
        answer = callback;
    });
    const auto told = AtlasRequests::registered().register_(
        [&](const auto& atlas) { notices.push_back("registered " + atlas->name()); });

    const auto gem = Resources::load<SceneTemplate>("sign")->prototype().getComponent<Sign>()->icon;
    // Looks up the texture and region anew on each call, since the answer may change both.
    const auto corner = [&] { return gem->texture()->pixel(gem->region().x, gem->region().y); };
    EXPECT_EQ(gem->size(), Vector2(4));
    EXPECT_THAT(notices, IsEmpty());
    EXPECT_EQ(corner(), Pixel{});

    const auto atlas = std::dynamic_pointer_cast<SpriteAtlas>(loadBundle("atlas_iap")->loadAsset("Atlas/iap"));
    answer(atlas);
    // The answer fills in the sprite that the Sign already holds, rather than putting a new one in
    // its place.
    EXPECT_EQ(atlas->getSprite("gem"), gem);
    EXPECT_EQ(corner(), (Pixel{255, 0, 0, 255}));
    EXPECT_NE(gem->texture()->takeChangedRegion(), PixelRect{});
    EXPECT_THAT(notices, ElementsAre("requested iap", "registered iap"));
}

TEST_F(PackerTest, LargeAtlasesTakeSeveralPagesAndLonePicturesTheirOwn) {
    // Each more than half a page wide and tall.
    std::string sheet = "<svg data-scale='1'>";
    for (int i = 0; i < 2; ++i)
        sheet += fmt::format("<symbol id='s{}' viewBox='0 0 {} 2100'/>", i, 2100 + i * 10);
    write("assets/walls.svg", sheet + "</svg>");
    write("assets/portrait.svg", redSquare);
    write("assets/paper.svg", R"(<svg width="3" height="5" data-asset="texture" data-scale="1"/>)");
    packAndOpen();

    std::map<const Texture*, std::vector<Rect>> pages;
    for (const auto& [name, sprite] : Resources::load<SpriteAtlas>("walls")->sprites()) {
        const auto [x, y, width, height] = sprite->region();
        // Widens each region by 2 pixels on every side, so a sprite 2100 wide at x = 2 claims 0 to
        // 2104. Two sprites on one page must therefore stand at least 4 pixels apart.
        const auto padded = Rect::fromCorners(Vector2(x - 2, y - 2), Vector2(x + width + 2, y + height + 2));
        for (const Rect& other : pages[sprite->texture()])
            EXPECT_FALSE(padded.overlaps(other)) << name;
        pages[sprite->texture()].push_back(padded);
    }
    EXPECT_EQ(pages.size(), 2u);
    EXPECT_EQ(Resources::load<Sprite>("portrait")->texture()->width(), 8);
    EXPECT_EQ(Resources::load<Texture>("paper")->height(), 5);
}

TEST(SampleContent, SpritesKeepTheirShapesAndColours) {
    Testing::openTestContent();
    EXPECT_EQ(Resources::load<SceneTemplate>("purse")->instantiate().transform().child(0).name(), "token");
    // Counts from the corner of the sprite's region, so negative or larger offsets reach the
    // pixels around it.
    const auto pixelOf = [](const Sprite& sprite, int x, int y) {
        return sprite.texture()->pixel(sprite.region().x + x, sprite.region().y + y);
    };

    const auto& panel = *Resources::load<Sprite>("Atlas/shapes/panel");
    EXPECT_EQ(panel.size(), Vector2(20, 10));
    EXPECT_EQ(panel.pivot(), Vector2(0.5f, 0));
    EXPECT_EQ(panel.border(), (SpriteBorder{.left = 1, .bottom = 4, .right = 3, .top = 2}));
    // The panel's 20 by 10 units take 40 by 20 pixels, so -2 and 41 both lie two pixels outside:
    // the edge colours must run on into the padding.
    EXPECT_EQ(pixelOf(panel, -2, -2), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(pixelOf(panel, 41, 21), (Pixel{0, 0, 255, 255}));

    const auto& veil = *Resources::load<Sprite>("Atlas/shapes/veil");
    EXPECT_EQ(veil.size(), Vector2(8));
    EXPECT_EQ(veil.pivot(), Vector2(0, 1));
    // Half transparent, but the green stays at 255: colours are not multiplied by their alpha.
    EXPECT_EQ(pixelOf(veil, 15, 15), (Pixel{0, 255, 0, 128}));

    const auto& coin = *Resources::load<Sprite>("Atlas/shapes/coin");
    EXPECT_EQ(pixelOf(coin, 0, 0).a, 0);
    EXPECT_EQ(pixelOf(coin, 16, 16), (Pixel{255, 255, 255, 255}));
}

}  // namespace
