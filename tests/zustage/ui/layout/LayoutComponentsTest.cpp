/*
 * Lays out small canvases from markup and compares the resulting rectangles, scales and rebuild
 * counts with worked values. The first tests cover the grids and the slanted list, the later ones
 * the components that request a new layout or adjust a property when a size changes. Since much of
 * this happens on later frames, the calls to frame and wait are part of what is tested.
 */
#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/layout/LinearLayoutGroup.h"
#include "platform/canvas/scroll/ScrollView.h"
#include "platform/text/Label.h"
#include "tests/platform/support/CanvasFixture.h"

namespace ZuStage {
namespace {

using namespace Platform;
using Testing::IsRect;
using LayoutComponentsTest = Testing::CanvasFixture;

TEST_F(LayoutComponentsTest, GridAlignsItsLastRowByItself) {
    show(R"(<node name="grid" size="400 300">
        <ZuGridLayoutGroup cellSize="100" constraint="FixedColumnCount" constraintCount="3" childAlignment="MiddleCenter"
                           startCorner="UpperRight" alignFinalRow="true"/>
        <node name="first"/><node/><node/><node name="fourth"/><node name="last"/></node>)");
    // Three columns make a block 300 wide and 200 high, centred in 400 by 300 from 50, 50.
    // Starting from the right puts the first cell at 250. The last row holds two cells, 200 wide,
    // and is centred by itself from 100 to 300, so the fourth lies at 200 and the last at 100.
    EXPECT_THAT(placeOf("first"), IsRect(250, 50, 100, 100));
    EXPECT_THAT(placeOf("fourth"), IsRect(200, 150, 100, 100));
    EXPECT_THAT(placeOf("last"), IsRect(100, 150, 100, 100));
}

TEST_F(LayoutComponentsTest, GridPacksScaledChildrenRightAtTheFirstLayout) {
    show(R"(<node name="grid" size="120 10"><SizeFitter vertical="Preferred"/>
        <ZuGridLayoutGroup cellSize="100" spacing="10" childScale="0.5 0.5" childPivot="0 1"/>
        <node/>
        <node name="second"><HorizontalLayoutGroup childAlignment="UpperRight"/><node name="icon" size="10"/></node>
        <node name="third"/></node>)");
    // Scaled cells take up 50, so two and a gap of 10 fit into 120 and the second starts at 60.
    // The rectangles themselves keep their size of 100, which is why the icon is aligned to the
    // right at 90.
    EXPECT_THAT(placeOf("second"), IsRect(60, 0, 100, 100));
    EXPECT_THAT(placeOf("third"), IsRect(0, 60, 100, 100));
    EXPECT_THAT(placeOf("icon"), IsRect(90, 0, 10, 10));
    EXPECT_EQ(rect("second").localScale(), Vector3(0.5f, 0.5f, 1));
    // Two rows of 50 and one gap of 10.
    EXPECT_EQ(rect("grid").rect().height, 110);
}

TEST_F(LayoutComponentsTest, AdaptiveGridFillsItsOutermostGroupAndSurvivesAnEmptyOne) {
    show(R"(<node name="root" size="1000 500"><VerticalLayoutGroup/><node><VerticalLayoutGroup/>
        <node><AdaptiveGridLayoutGroup cellSize="100 50" spacing="20" constraint="FixedColumnCount" constraintCount="4"/>
            <node/><node/><node/><node name="last"/></node></node></node>)");
    // Four cells of 100 and three gaps of 20 need 460, so a width of 1000 scales everything by
    // 2.1739: the cell becomes 217.39 by 108.7, and the last one starts at 360 times that factor.
    EXPECT_THAT(placeOf("last"), IsRect(782.61f, 0, 217.39f, 108.7f));
    // The width of 0 comes first to show that it leaves nothing behind that spoils the next
    // layout; at 460 the scale is exactly 1.
    for (const float width : {0, 460}) {
        rect("root").setSize(Horizontal, width);
        frame();
    }
    EXPECT_THAT(placeOf("last"), IsRect(360, 0, 100, 50));
}

TEST_F(LayoutComponentsTest, SkewedListSlantsAtOnceAndScrollsAlongItsSlant) {
    show(R"(<node size="300"><ScrollView content="list"/><ScrollRectValueLayoutUpdate layout="list"/>
            <node name="list" anchor="fill-top" height="500"><SkewedVerticalLayoutGroup m_degree="45"/>
                <node name="row" height="200"/></node></node>
        <node at="0 70"><SkewedVerticalLayoutGroup m_degree="45" m_ignoreParentAnchor="true"/>
            <node name="still" height="200"/></node>)");
    // At 45 degrees the sideways shift equals the distance down to the row's centre, here 100.
    EXPECT_THAT(placeOf("row"), IsRect(-100, 0, 100, 200));
    EXPECT_THAT(placeOf("still"), IsRect(-100, 0, 100, 200));

    // Half of the 200 units that overflow are scrolled away, which brings the row's centre level
    // with the top of the view and its shift to 0.
    rect("list").parent()->getComponent<ScrollView>()->setNormalizedPosition(Vertical, 0.5f);
    frame();
    EXPECT_THAT(placeOf("row"), IsRect(0, 0, 100, 200));
}

TEST_F(LayoutComponentsTest, RefreshersMarkTheLayoutOnceAfterTheirChange) {
    show(R"(<node><VerticalLayoutGroup/>
        <node name="sized"><TransformSizeUpdate/></node>
        <node name="parent"><TransformSizeChildUpdate/></node></node>)");
    // Lets the layouts caused by starting up finish, so that the count taken next is a steady
    // base.
    wait(0.1);
    const auto before = Layout::rebuildCount();
    rect("sized").setSize(Vertical, 20);
    // A second change within the same delay must not cost a second rebuild.
    rect("sized").setSize(Vertical, 30);
    wait(0.1);
    EXPECT_EQ(placeOf("parent").y, 30);
    EXPECT_EQ(Layout::rebuildCount(), before + 1);

    // The children arrive together and share one rebuild, which comes on the second frame rather
    // than the first; the wait at the end shows that no other follows.
    for (int child = 0; child < 3; ++child)
        SceneObject::createRect("child", &rect("parent"));
    frame();
    EXPECT_EQ(Layout::rebuildCount(), before + 1);
    frame();
    EXPECT_EQ(Layout::rebuildCount(), before + 2);
    wait(0.1);
    EXPECT_EQ(Layout::rebuildCount(), before + 2);
}

TEST_F(LayoutComponentsTest, AdjustersFollowTheSizeOnceItChanges) {
    show(R"(<node name="panel" size="10">
        <node name="image" anchor="fill"><Image/><AdjustImagePixelMultiplierByRect referenceSize="200"/></node>
        <node name="bar" anchor="fill"><SlicedFilledImage/>
            <AdjustedSlicedFilledImagePixelMultiplierByRect referenceSize="200" referenceMultiplier="3"/></node>
        <node name="text" anchor="fill"><CanvasRichText/>
            <AdjustRichTextFontSizeByRect referenceSize="200" referenceFontSize="30"/></node>
        <node name="auto" anchor="fill"><CanvasRichText autoSize="true"/>
            <AdjustRichTextFontSizeByRect referenceSize="200" referenceFontSize="30"/></node>
        <node name="scaled" anchor="fill"><AdjustUniformScaleByRect axis="Vertical" referenceSize="50"/></node>
        <LayoutAdjustByParentRect axis="Vertical" referenceSize="100" referencePadding="10" referenceSpacing="5"/>
        <node name="column"><VerticalLayoutGroup padding="1"/></node></node>)");
    // The panel's height of 10 differs from the reference, yet nothing is adjusted until the size
    // changes.
    EXPECT_EQ(rect("scaled").localScale(), Vector3(1));

    rect("panel").setSizeDelta({100, 75});
    frame();
    // The multiplier is the reference size over the actual one, 200 / 100, and the bar multiplies
    // that by its own reference of 3. The scale works the other way round, 75 / 50.
    EXPECT_EQ(get<Image>("image").pixelsPerUnitMultiplier(), 2);
    EXPECT_EQ(get<Image>("bar").pixelsPerUnitMultiplier(), 6);
    EXPECT_EQ(rect("scaled").localScale(), Vector3(1.5f, 1.5f, 1));
    EXPECT_EQ(get<VerticalLayoutGroup>("column").padding(), (Padding{1, 1, 5, 5}));
    EXPECT_EQ(get<VerticalLayoutGroup>("column").spacing(), 2);

    rect("panel").setSize(Horizontal, 300);
    frame();
    // Here 200 / 300 would fall below 1, and the multiplier stops at 1. Font sizes grow with the
    // width instead: 30 times 300 / 200 is 45, applied to the maximum size where the text sizes
    // itself.
    EXPECT_EQ(get<Image>("image").pixelsPerUnitMultiplier(), 1);
    EXPECT_EQ(get<Label>("text").format().fontSize, 45);
    EXPECT_EQ(get<Label>("auto").format().fontSizeMax, 45);
}

// A scene that follows the screen from the first is drawn at its size at once, as at any later change of it.
TEST_F(LayoutComponentsTest, AnAdjusterFromTheStartFollowsTheFirstSize) {
    show(R"(<node name="panel" size="100 75">
        <node name="scaled" anchor="fill"><AdjustUniformScaleByRect axis="Vertical" referenceSize="50" fromStart="true"/></node>
        <node name="still" anchor="fill"><AdjustUniformScaleByRect axis="Vertical" referenceSize="50"/></node></node>)");
    frame();
    EXPECT_EQ(rect("scaled").localScale(), Vector3(1.5f, 1.5f, 1));
    // Its size has not changed since the start, so without the attribute the scale stays
    // untouched.
    EXPECT_EQ(rect("still").localScale(), Vector3(1));
}

}  // namespace
}  // namespace ZuStage
