/*
 * Lays out and draws texts in seven scripts and counts the work that changes to them cause.
 * specimen builds the shared scene: a column of rich texts that use a font asset with an outline
 * and a coin sprite. The tests read line counts and heights from the finished layout, and draw
 * calls from DrawPass. To measure work they compare running counters before and after a frame.
 */
#include "platform/canvas/text/CanvasText.h"

#include "platform/assets/Assets.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/device/Screen.h"
#include "platform/render/DrawList.h"
#include "platform/render/DrawPass.h"
#include "platform/scene/FrameLoop.h"
#include "tests/picture/Picture.h"
#include "tests/platform/support/FreshScene.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Platform {
namespace {

std::shared_ptr<SpriteAtlas> coinSheet() {
    constexpr int size = 48;
    std::vector<Pixel> pixels;
    for (int i = 0; i < size * size; ++i) {
        // The distance from the centre becomes opacity over the last pixel: 255 up to 22 away, 127
        // at 22.5 and 0 from 23 on, which gives the disc a soft edge.
        const float inside = 23 - glm::distance(Vector2(i % size, i / size), Vector2(23.5f));
        pixels.push_back({255, 190, 40, static_cast<std::uint8_t>(255 * std::clamp(inside, 0.f, 1.f))});
    }
    return std::make_shared<SpriteAtlas>(
        SpriteAtlas::Sprites{{"coin", std::make_shared<Sprite>(std::make_shared<Texture>(size, size, pixels))}});
}

/// A column of texts in every script, each as high as it needs to be.
SceneObject& specimen() {
    auto outline = std::make_shared<FontMaterial>();
    outline->outlineColor = {0.14f, 0.1f, 0.22f, 1};
    outline->outlineWidth = 0.1f;
    // The line template below asks for the font by this name, so it is provided first. It lists no
    // font files of its own, just the outline and the coin.
    Assets::provide("Font/Test", std::make_shared<FontAsset>(std::vector<FontFile>(), outline, coinSheet()));

    SceneObject& root = SceneTemplate::fromXml(R"(
        <node size="540 960"><Canvas/><Image color="#6a55a8"/>
          <node name="column" size="480 920">
            <VerticalLayoutGroup spacing="10" controlChildWidth="true" controlChildHeight="true"/>
          </node>
        </node>)")
                            ->instantiate();
    // Parsed once and instantiated for each text. Its size of 0 by 0 does not last, because the
    // column controls the width and height of its children.
    const auto line = SceneTemplate::fromXml(R"(
        <node size="0 0"><CanvasRichText font="Font/Test" fontSize="24" color="#fff8e7"/></node>)");
    for (const char* text : {
             "Floor 1 · Level 126 costs <sprite name=coin>1.84b, and <color=#FFD24A>doubles</color> your <b>income",
             "Фонарщики выгоняют мрак из подвалов под городом.",
             "ผู้จุดตะเกียงขับไล่ความมืดออกจากห้องใต้ดินที่อยู่ใต้เมืองเพื่อให้ทุกคนปลอดภัย",
             "يَطرُد مُشعلو المصابيح الظلام من <color=#FFD24A>الأقبية</color> (المستوى 126) مقابل <sprite name=coin>25!",
             "点灯人把阴影赶出小镇下面的地窖，让大家「平安」入睡。",
             "ランプ係は町の地下室から闇を追い払い、みんなを守ります。",
             "점등원들은 마을 아래 지하실에서 어둠을 몰아내고 모두를 지킵니다.",
         })
        line->instantiate(root.transform().find("column")).getComponent<Label>()->setText(text);
    return root;
}

/// Each test draws and counts only the texts that it made, on a screen of its own size.
class CanvasTextTest : public testing::Test {
    // The test framework makes a new fixture object for each test, and this member with it.
    Testing::FreshScene fresh;
};

class ScriptsAtScreenWidth : public CanvasTextTest, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(CanvasText, ScriptsAtScreenWidth, testing::Values(540, 810));

TEST_P(ScriptsAtScreenWidth, AllSevenWrapInAColumnAndAreBatched) {
    // Multiplying first keeps the whole numbers exact: 810 * 16 / 9 is 1440, whereas 16 / 9 by
    // itself would be 1.
    Screen::setSize(GetParam(), GetParam() * 16 / 9);
    SceneObject& root = specimen();
    Testing::Picture::take(fmt::format("text-scripts-{}", GetParam()));

    for (const CanvasText* text : root.getComponentsInChildren<CanvasText>()) {
        // The same two lines are expected at both screen widths, so a larger screen must not
        // change where a text wraps.
        EXPECT_EQ(text->layout().lineCount, 2) << text->text();
        EXPECT_FLOAT_EQ(text->rectTransform().rect().height, text->layout().bounds.height);
    }
    DrawList list;
    EXPECT_LE(DrawPass::collect(list).drawCalls, 4);  // backdrop, letters, coins, and letters that touch a coin
}

TEST_F(CanvasTextTest, OnlyAChangedTextIsShapedAndLaidOutAgain) {
    SceneObject& root = specimen();
    Label& label = *root.getComponentInChildren<Label>();
    DrawList list;
    // Gives the shapings, arrangements and rebuilds of one frame as the difference of three
    // running counters. Collecting the draw list falls inside the measured span, so that work put
    // off until drawing is counted too.
    const auto workOfFrame = [&] {
        const auto counts = [] {
            return glm::u64vec3(ShapedText::shapeCount(), TextLayout::arrangeCount(), Layout::rebuildCount());
        };
        const auto before = counts();
        FrameLoop::runFrame();
        DrawPass::collect(list);
        return counts() - before;
    };
    // Does the work of the new scene and drops the result, so that the counts below start from a
    // settled state.
    workOfFrame();

    // A separate string with the same characters, so the text has to be compared by content to
    // cost nothing. A new colour or position must not cause shaping or layout either.
    label.setText(std::string(label.text()));
    label.setColor(Color::black());
    root.transform().find("column")->setLocalPosition({3, 3, 0});
    EXPECT_EQ(workOfFrame(), glm::u64vec3(0));

    label.setText("first");
    label.setText("second");
    // Both new texts fall in one frame, so each of the three counters goes up by 1 and not by 2.
    EXPECT_EQ(workOfFrame(), glm::u64vec3(1));
}

TEST_F(CanvasTextTest, OnlyTheRichFormObeysTags) {
    SceneObject& object = SceneObject::createRect("texts");
    auto& plain = object.addComponent<CanvasText>();
    auto& rich = object.addComponent<CanvasRichText>();
    plain.setText("<color=#FF0000>a");
    // Both components get the same characters, so the difference in plainText comes from their
    // types alone.
    rich.setText(plain.text());

    EXPECT_EQ(plain.plainText(), plain.text());
    EXPECT_EQ(rich.plainText(), "a");
}

}  // namespace
}  // namespace Platform
