/*
 * Checks that values set by name on an element reach the graphic components of a bound template.
 * Sprites and textures come through loaders that the fixture replaces with promises, so a test
 * decides when a load ends, in which order, and whether it fails. That exposes the main rule for
 * pictures: only the latest request may change the graphic, whatever arrives afterwards. The
 * remaining tests set plain properties and compare the resulting colours, sizes and transforms.
 */
#include "../BoundCanvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/layout/AspectFitter.h"
#include "platform/render/SpriteRenderer.h"
#include "zuengine/concurrent/Promise.h"
#include "zustage/ui/binders/graphics/WidgetImageBinder.h"
#include "zustage/ui/binders/graphics/WidgetRawImageBinder.h"

#include <map>

using namespace Platform;
using namespace ZuEngine;
using namespace testing;

namespace ZuStage {
namespace {

constexpr Color red{1, 0, 0, 1};

class GraphicBinders : public Testing::BoundCanvas {
protected:
    using SpritePtr = std::shared_ptr<Sprite>;

    GraphicBinders() {
        // The loaders are static and capture this fixture, so each new fixture has to install its
        // own. "gem" is at hand immediately; for other names the direct loader yields null and the
        // asynchronous one is asked.
        BaseSpriteBinder::setSpriteLoader([this](const std::string& name) { return name == "gem" ? gem : nullptr; });
        // Asking for a name creates its promise in the map, where the test can later resolve or
        // reject it.
        BaseSpriteBinder::setSpriteAsyncLoader([this](const std::string& name) { return sprites[name].future(); });
        WidgetRawImageBinder::setLoader([this](const std::string& path) {
            calls.push_back(path);
            return textures[path].future();
        });
    }
    static SpritePtr picture(int width, int height) {
        return std::make_shared<Sprite>(std::make_shared<Texture>(width, height));
    }

    // The 2:1 size of gem matters to the aspect ratio check; late is the picture that must not
    // show up.
    const SpritePtr gem = picture(200, 100), late = picture(1, 1);
    std::map<std::string, Promise<SpritePtr>> sprites;
    std::map<std::string, Promise<std::shared_ptr<Texture>>> textures;
};

TEST_F(GraphicBinders, APictureIsTransparentUntilItsLatestLoadEnds) {
    bind("<node name='icon'><Image color='#f00'/><AspectFitter/><WidgetAspectFittedImageBinder/></node>");
    const Image& image = get<Image>("icon");
    set("spriteName", "first");
    set("spriteName", "second");
    // The first load ends after a second was requested, so its result is dropped and the image
    // stays transparent.
    sprites["first"].resolve(late);
    EXPECT_EQ(image.color(), Color::clear());
    EXPECT_EQ(image.sprite(), nullptr);

    sprites["second"].resolve(gem);
    EXPECT_EQ(image.color(), red);
    EXPECT_EQ(image.sprite(), gem);
    EXPECT_EQ(get<AspectFitter>("icon").aspectRatio(), 2);

    set("spriteName", "broken");
    sprites["broken"].reject(std::make_exception_ptr(IOException()));
    // A failed load gives the image its colour back, without a sprite, and is logged; it does not
    // stay invisible.
    EXPECT_EQ(image.color(), red);
    EXPECT_EQ(image.sprite(), nullptr);
    EXPECT_THAT(log.exceptions(), ElementsAre(HasSubstr("Unable to load sprite: broken")));
    log.clear();
}

TEST_F(GraphicBinders, APictureThatIsAtHandAbortsThePendingLoad) {
    bind("<node name='icon'><Image color='#f00'/><WidgetImageBinder/></node>");
    // Three ways to settle the picture without waiting: a name the direct loader knows, a blank
    // name that means no sprite, and a sprite passed as a value.
    const std::tuple<const char*, Value, SpritePtr> cases[] = {
        {"spriteName", "gem", gem}, {"spriteName", " ", nullptr}, {"sprite", gem, gem}};
    for (const auto& [key, value, shown] : cases) {
        set("spriteName", "slow");
        set(key, value);
        // Extracting removes the promise, so the next round gets a fresh one, as a promise can be
        // resolved only once. It also relies on "slow" having been requested, since an empty node
        // has no mapped value.
        sprites.extract("slow").mapped().resolve(late);
        EXPECT_EQ(get<Image>("icon").sprite(), shown);
        EXPECT_EQ(get<Image>("icon").color(), red);
    }
}

TEST_F(GraphicBinders, ARawImageLoadsEachPathOnceAndKeepsItsColourForTheTexture) {
    listen({"textureCallback"});
    bind("<node name='art'><RawImage/><WidgetRawImageBinder/></node>");
    const RawImage& image = get<RawImage>("art");
    const auto texture = std::make_shared<Texture>(4, 2);
    set("color", red.withAlpha(0.2f));
    // Without a texture the tint is kept but shown at alpha 0; the alpha of 0.2 returns when the
    // texture arrives.
    EXPECT_EQ(image.color(), red.withAlpha(0));

    set("texture2d", "a");
    set("texture2d", "b");
    textures["b"].resolve(texture);
    textures["a"].resolve(std::make_shared<Texture>(1, 1));
    set("texture2d", "b");
    EXPECT_EQ(image.texture(), texture);
    EXPECT_EQ(image.color(), red.withAlpha(0.2f));
    // The list mixes loader paths and callbacks. Asking for "b" again loads nothing, and the
    // outdated "a" raises no callback.
    EXPECT_THAT(calls, ElementsAre("a", "b", StartsWith("textureCallback")));

    set("texture2d", "");
    EXPECT_EQ(image.color(), Color::clear());
}

TEST_F(GraphicBinders, MaterialParametersApplyPastOneOfAnUnknownType) {
    bind(R"(<node name='art'><RawImage><material><Material/></material></RawImage>
              <WidgetRawImageMaterialBinder canChangeParameter='true' canChangeTilingScale='true'/></node>)");
    using Parameters = SlotDictionary<std::string, Value>;
    set("materialParameter", MaterialParameters(new Parameters{{"alpha", 0.5f}, {"odd", "text"}, {"tint", red}}));
    set("textureTiling", Named<Vector2>("mainTexture", {2, 3}));
    const Material& material = *get<RawImage>("art").material();
    EXPECT_EQ(material.alpha, 0.5f);
    EXPECT_EQ(material.tint, red);
    EXPECT_EQ(material.tiling, Vector2(2, 3));
    // The text value sits between two usable ones: it is reported, and the tint after it is still
    // applied.
    EXPECT_THAT(engineLog, ElementsAre(HasSubstr("Unknown Parameter Type")));
}

TEST_F(GraphicBinders, PropertiesReachTheirWidgets) {
    bind(
        R"(<node name='bar'><SlicedFilledImage/><WidgetSlicedFilledImageBinder/><WidgetGraphicInteractableBinder/></node>
            <node name='group'><CanvasGroup/><WidgetCanvasGroupBinder canChangeAlpha='true'/></node>
            <node name='label'><Image color='#fff 0.5'/><WidgetGraphicColorBinder applyAlpha='false'/></node>
            <node name='world' scale='3 3 1'><SpriteRenderer size='4 2'/>
              <FillableSpriteBinder canChangeFillHorizontal='true' canChangeFillVertical='true'/>
              <FlippableSpriteBinder canFlipX='true'/><TransformScaleBinder canChangeScaleHorizontal='true'/></node>
            <node rotation='30'>
              <node name='needle'><WidgetRectBinder canChangeRotation='true' canChangeAnchorY='false'/></node></node>)");
    set("fillPercent", 0.25f);
    set("interactable", false);
    set("alpha", 0.5f);
    set("color", red);
    set("spriteFillHorizontal", 0.5f);
    set("spriteFillVertical", 0.5f);
    set("flipX", true);
    set("scaleX", 2.f);
    set("rotZ", 90.f);
    set("anchorMax", Vector2(1, 1));

    EXPECT_EQ(get<Image>("bar").fillAmount(), 0.25f);
    // The bar is dimmed to half grey by the interactable binder, not by a colour that was set.
    EXPECT_EQ(get<Image>("bar").color(), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_FALSE(get<CanvasGroup>("group").interactable() || get<CanvasGroup>("group").blocksRaycasts());
    EXPECT_EQ(get<CanvasGroup>("group").alpha(), 0.5f);
    // With applyAlpha off the label takes the red but keeps its own alpha of 0.5.
    EXPECT_EQ(get<Image>("label").color(), red.withAlpha(0.5f));
    EXPECT_EQ(get<SpriteRenderer>("world").size(), Vector2(4, 1));
    EXPECT_TRUE(get<SpriteRenderer>("world").flipX());
    // The factor multiplies the scale from the template: 3 × 2 = 6.
    EXPECT_EQ(rect("world").localScale(), Vector3(6, 3, 0));
    // The parent is turned by 30, so reading 90 in world space means that the binder sets the
    // world rotation; a local one would give 120.
    EXPECT_NEAR(rect("needle").eulerAngles().z, 90, 0.01);
    // Changes to the y anchor are switched off, so y keeps 0.5 although 1 was sent.
    EXPECT_EQ(rect("needle").anchorMax(), Vector2(1, 0.5f));
}

TEST_F(GraphicBinders, AFlipMirrorsAboutTheCentreOfTheRectangle) {
    bind("<node name='arrow' size='40 20' pivot='0 0'><Image/><GraphicFlipEffect m_Horizontal='true' "
         "m_Veritical='true'/></node>");
    // The corner at (0, 0) mirrored about the centre (20, 10) lands on (40, 20). A mirror about
    // the pivot would leave it where it is.
    EXPECT_EQ(get<Image>("arrow").mesh().vertices.front().position, Vector2(40, 20));
}

}  // namespace
}  // namespace ZuStage
