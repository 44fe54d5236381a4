/*
 * Drives scroll views through the binders in small markup trees and checks both directions of the
 * link. A test names the callbacks it wants recorded, binds the markup, writes element properties
 * with set, and then reads the view, the content's rect or the recorded calls. Positions are
 * normalized, and a vertical view at its top reads 1.
 */
#include "../BoundCanvas.h"
#include "platform/canvas/scroll/PinchScrollView.h"
#include "platform/canvas/scroll/ScrollSnap.h"

using namespace Platform;
using namespace testing;

namespace ZuStage {
namespace {

using ScrollBinders = Testing::BoundCanvas;

TEST_F(ScrollBinders, PositionAxesAndZoomFollowTheElement) {
    listen({"scaleCallback"});
    bind(R"(<node name='view' size='300'><PinchScrollView content='map'/><node name='map' size='900'/>
              <WidgetPinchableScrollRectBinder canChangeVerticalPosition='true' canChangeHorizontalScroll='true'/></node>)");
    const auto& view = get<PinchScrollView>("view");
    set("posY", 1.f);
    set("scrollHorizontal", false);
    EXPECT_NEAR(view.normalizedPosition().y, 1, 0.001);
    EXPECT_FALSE(view.scrolls(Horizontal));

    set("scale", 1.5f);
    EXPECT_EQ(rect("map").localScale(), view.upperScale());
    EXPECT_THAT(calls, SizeIs(1));
    set("scrollReset", true);
    EXPECT_EQ(rect("map").localScale(), Vector3(1));
}

TEST_F(ScrollBinders, EveryRefillOfAListBringsItsViewBackToTheTop) {
    bind(R"(<node name='view' size='300'><ScrollView content='rows'/><node name='rows' anchor='fill-top' height='900'/>
              <WidgetScrollRectBinder canScrollBack='true'/></node>)");
    auto& view = get<ScrollView>("view");
    for (int refill = 0; refill < 2; ++refill) {
        // Leaving the top first makes the return visible. The second round writes the same true
        // again, so an equal value must act anew.
        view.setNormalizedPosition(Vertical, 0.2f);
        set("scrollValue", true);
        EXPECT_NEAR(view.normalizedPosition().y, 1, 0.001) << "refill " << refill;
    }
}

TEST_F(ScrollBinders, AChildNamedByItsPathIsShownAtTheTop) {
    bind(R"(<node name='view' size='300'><ScrollView content='rows'/>
              <node name='rows' anchor='fill-top' height='900'><node name='a' anchor='fill-top' height='100' at='0 -400'>
                <node name='b' anchor='fill-top' height='50' at='0 -20'/></node></node>
              <WidgetScrollRectBinder canChangeVerticalPosition='true'/></node>)");
    set("scrollShowChild", std::string("a/b"));
    // Offsets add up along the path: a lies 400 below the top of rows and b 20 below a, so the
    // content moves up 420, within its 900 - 300 = 600 of travel.
    EXPECT_NEAR(rect("rows").anchoredPosition().y, 420, 0.001);

    set("scrollShowChild", std::string("a/none"));
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("No child a/none")));
    EXPECT_NEAR(rect("rows").anchoredPosition().y, 420, 0.001);
}

TEST_F(ScrollBinders, AGridReportsItsPageAndAsksForMoreAtItsEnd) {
    listen({"scrollGetItemCountCallback", "scrollExpandCallback"});
    bind(
        R"(<node name='view' size='500 800'><ScrollView content='grid'/><node name='grid' anchor='fill-top' height='3000'>
              <GridLayoutGroup padding='10' cellSize='100' spacing='20'/><WidgetScrollCallbackBinder/></node></node>)");
    ScrollView& view = get<ScrollView>("view");
    view.setNormalizedPosition(Vertical, 0.5f);
    wait(0.1);
    view.setNormalizedPosition(Vertical, 0.02f);
    // A page counts whole cells at a pitch of 120: 4 columns across 500 by 6 rows down 800 make
    // 24. At 0.5 there are 1100 units left below the view, at 0.02 only 44.
    EXPECT_THAT(takeCalls(), ElementsAre("scrollGetItemCountCallback 24", "scrollExpandCallback 24"));

    // A width of 50 holds no whole cell, yet one column still counts, giving 1 x 6. The view also
    // returns to its top.
    rect("view").setSizeDelta({50, 800});
    wait(0.1);
    EXPECT_THAT(takeCalls(), ElementsAre("scrollGetItemCountCallback 6"));
    EXPECT_NEAR(view.normalizedPosition().y, 1, 0.001);
}

TEST_F(ScrollBinders, ARowAsksForMoreOnceAsItEntersItsLastPage) {
    listen({"scrollExpandCallback"});
    bind(R"(<node name='view' size='200 100'><ScrollView content='grid' horizontal='true' vertical='false'/>
              <node name='grid' anchor='fill-left' width='800'><GridLayoutGroup/><WidgetScrollCallbackBinder/></node></node>)");
    // The content travels 800 - 200 = 600. At 0.7 it has 180 left, less than the view's width, so
    // the first three positions share one request; 0.5 leaves 300 and adds none.
    for (const float position : {0.7f, 0.8f, 0.9f, 0.5f})
        get<ScrollView>("view").setNormalizedPosition(Horizontal, position);
    EXPECT_THAT(calls, ElementsAre("scrollExpandCallback 2"));
}

TEST_F(ScrollBinders, PagesTurnByTheElementAndByADragThatAnInnerObjectPassesOn) {
    listen({"pageChangeCallBack"});
    bind(R"(<node name='view' size='300'><ScrollView content='pages'/><HorizontalScrollSnap/>
              <WidgetScrollSnapBinder canChangePage='true' canTriggerChangePageCallback='true'/>
              <node name='pages'><node/><node><Image/><ScrollViewMergeWithParentScrollView/></node><node/></node></node>)");
    set("page", 1);
    wait(1);
    // The pointer goes down on the middle page, so the outer view turns only if the inner object
    // hands the drag on. Its end must be passed on too, or the view would still be dragging.
    drag(centreOf("view") + Vector2(100, 0), {-220, 0});
    EXPECT_THAT(calls, ElementsAre("pageChangeCallBack 1", "pageChangeCallBack 2"));
    EXPECT_FALSE(get<ScrollView>("view").isDragging());
}

TEST_F(ScrollBinders, AGridMovesByWholeCells) {
    bind("<node name='grid'><GridLayoutGroup cellSize='100' spacing='20'/><WidgetGridScrollBinder "
         "scrollX='true'/></node>");
    set("scrollValue", 3);
    // Three cells of 100 + 20 make 360.
    EXPECT_EQ(rect("grid").anchoredPosition(), Vector2(360, 0));
}

}  // namespace
}  // namespace ZuStage
