/*
 * Checks where layout groups and fitters put their children, as rectangles measured from the
 * parent's top left corner. Each test builds a tree from markup, and most then change it and call
 * frame, in which the groups that are dirty get laid out again. One test runs a pass on a group by
 * hand instead. Nodes given no size are 100 by 100, and several expected numbers rest on that.
 */
#include "platform/canvas/layout/AspectFitter.h"
#include "platform/canvas/layout/GridLayoutGroup.h"
#include "platform/canvas/layout/LayoutElement.h"
#include "platform/canvas/layout/LinearLayoutGroup.h"
#include "tests/platform/support/CanvasFixture.h"

namespace Platform {
namespace {

using Testing::IsRect;
using LayoutTest = Testing::CanvasFixture;

TEST_F(LayoutTest, RowGivesMinimumsThenPreferredSizesThenSharesTheRest) {
    show(R"(<node name="row" size="300 50">
        <HorizontalLayoutGroup padding="10 1 20 9" spacing="10" controlChildWidth="true" controlChildHeight="true"
                               forceExpandHeight="true"/>
        <node name="a"><LayoutElement minWidth="20" preferredWidth="60" flexibleWidth="1"/></node>
        <node name="b"><LayoutElement minWidth="40" preferredWidth="100" flexibleWidth="3"/></node>
        <node name="badge" size="7"><LayoutElement ignoreLayout="true"/></node></node>)");
    struct Case {
        float row, a, b;
    };
    // Padding takes 30 and spacing 10. At 300 the preferred sizes leave 100 of 260 over, shared 1
    // to 3 into 85 and 175. At 150 there is 50 beyond the minimums where the preferred sizes ask
    // for 100, so both get half their growth: 40 and 70. At 50 the minimums hold and overflow the
    // row.
    for (const Case each : {Case{300, 85, 175}, Case{150, 40, 70}, Case{50, 20, 40}}) {
        rect("row").setSize(Horizontal, each.row);
        frame();
        EXPECT_THAT(placeOf("a"), IsRect(10, 1, each.a, 40));
        EXPECT_THAT(placeOf("b"), IsRect(20 + each.a, 1, each.b, 40));
    }
    EXPECT_EQ(rect("badge").anchoredPosition(), Vector2(0));
}

TEST_F(LayoutTest, ColumnAlignsChildrenThatKeepTheirSizes) {
    show(R"(<node size="200 200"><VerticalLayoutGroup childAlignment="LowerCenter" reverseArrangement="true"/>
        <node name="a" size="100 30"/><node name="b" size="50 20" pivot="0 0"/></node>)");
    // Reversed, b comes first. Together the two are 50 high, so the block starts at 150, and the
    // pivot of b must not shift it.
    EXPECT_THAT(placeOf("b"), IsRect(75, 150, 50, 20));
    EXPECT_THAT(placeOf("a"), IsRect(50, 170, 100, 30));
}

TEST_F(LayoutTest, HeightsFollowWidthsThroughNestedGroupsInOneFrame) {
    show(R"(<node name="list" size="220 10">
        <SizeFitter vertical="Preferred"/>
        <VerticalLayoutGroup controlChildWidth="true" forceExpandWidth="true" spacing="5"/>
        <node name="banner"><AspectFitter mode="WidthControlsHeight" aspectRatio="2"/></node>
        <node name="grid"><SizeFitter vertical="Preferred"/><GridLayoutGroup cellSize="100 40" spacing="10"/>
            <node/><node/><node name="third"/></node>
        <node name="footer" height="20"/></node>)");
    // The banner is 110 high and the grid fits two columns, so its two rows take 90: 110 + 5 + 90
    // + 5 = 210.
    EXPECT_THAT(placeOf("third"), IsRect(0, 50, 100, 40));
    EXPECT_THAT(placeOf("footer"), IsRect(0, 210, 220, 20));
    EXPECT_EQ(rect("list").rect().height, 230);

    // Now the banner is 160 high and the grid needs one row of 40, so the footer lands on 210
    // again by another sum.
    rect("list").setSize(Horizontal, 320);
    frame();
    EXPECT_THAT(placeOf("third"), IsRect(220, 0, 100, 40));
    EXPECT_THAT(placeOf("footer"), IsRect(0, 210, 320, 20));
}

TEST_F(LayoutTest, RebuildsOnceAFrameAndOnlyWhatIsDirty) {
    show(R"(<node><VerticalLayoutGroup/><node name="a"/><node name="b"/><node name="c"/></node>
            <node><VerticalLayoutGroup/><node><Image/></node></node>)");
    const auto before = Layout::rebuildCount();
    wait(0.1);
    EXPECT_EQ(Layout::rebuildCount(), before);

    // Two changes to one group cost one rebuild, and the unchanged group beside it adds none.
    node("a").setActive(false);
    rect("c").setAsFirstSibling();
    frame();
    frame();
    EXPECT_EQ(Layout::rebuildCount(), before + 1);
    EXPECT_THAT(placeOf("b"), IsRect(0, 100, 100, 100));

    node("c").destroyNow();
    frame();
    EXPECT_THAT(placeOf("b"), IsRect(0, 0, 100, 100));
}

TEST_F(LayoutTest, APassCanBeCalledDirectlyOnChildrenThatHaveJustChanged) {
    show(R"(<node name="list"><VerticalLayoutGroup/><node name="gone"/><node name="kept" height="30"/></node>)");
    node("gone").destroyNow();
    SceneObject::createRect("new", &rect("list"));
    // No frame has run since the changes. If the destroyed node still counted, the new one would
    // land at 130.
    get<LayoutGroup>("list").setLayout(Vertical);
    EXPECT_EQ(placeOf("new").y, 30);
}

TEST_F(LayoutTest, GridFillsColumnsFromItsStartCorner) {
    show(R"(<node size="100 100"><GridLayoutGroup cellSize="20" startAxis="Vertical" startCorner="LowerRight"
                                  constraint="FixedRowCount" constraintCount="2" childAlignment="MiddleCenter"/>
        <node name="a"/><node name="b"/><node name="c"/></node>)");
    // Two columns of two cells make a block from 30 to 70, filled upwards from its lower right
    // cell, then leftwards.
    EXPECT_THAT(placeOf("a"), IsRect(50, 50, 20, 20));
    EXPECT_THAT(placeOf("b"), IsRect(50, 30, 20, 20));
    EXPECT_THAT(placeOf("c"), IsRect(30, 50, 20, 20));
}

TEST_F(LayoutTest, AspectFitterFollowsItsParent) {
    show(R"(<node name="frame" size="200 200"><node name="picture">
        <AspectFitter mode="FitInParent" aspectRatio="2"/></node></node>)");
    EXPECT_THAT(placeOf("picture"), IsRect(0, 50, 200, 100));
    rect("frame").setSizeDelta({400, 100});
    frame();
    EXPECT_THAT(placeOf("picture"), IsRect(100, 0, 200, 100));
    get<AspectFitter>("picture").setMode(AspectFitter::Mode::EnvelopeParent);
    frame();
    EXPECT_THAT(placeOf("picture"), IsRect(0, -50, 400, 200));
}

}  // namespace
}  // namespace Platform
