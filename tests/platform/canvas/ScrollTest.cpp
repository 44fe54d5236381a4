/*
 * Drives scroll views, snapping pagers and a zoomable view with drags and the wheel, then checks
 * where the content comes to rest. showList and showPages build the two common scenes, and
 * scrolled reads the list's offset from its content. After a gesture the tests wait for coasting,
 * springs and snaps to finish before they compare. How long a drag takes matters: spread over 0.6
 * seconds it just moves the content, while a quick one also flings it.
 */
#include "platform/canvas/scroll/PinchScrollView.h"
#include "platform/canvas/scroll/ScrollSnap.h"
#include "tests/platform/support/CanvasFixture.h"

namespace Platform {
namespace {

using testing::ElementsAre;

class ScrollTest : public Testing::CanvasFixture {
protected:
    static constexpr Vector2 middle{270, 480};

    /// A viewport 300 high over rows 100 high.
    void showList(int rows, const std::string& settings = "", const std::string& firstRow = "") {
        show(fmt::format(R"(<node name="list" size="300"><Image/><RectMask/>
            <ScrollView content="rows" verticalScrollbar="bar" {}/>
            <node name="rows" anchor="fill-top"><VerticalLayoutGroup/><SizeFitter vertical="Preferred"/>{}</node></node>
            <node name="bar" at="200 0" size="20 300"><Image/><Scrollbar direction="BottomToTop" handleRect="thumb"/>
                <node name="thumb" anchor="fill"><Image/></node></node>)",
                         settings, firstRow));
        // The rows go in after the markup, and this frame lays them out, so that a test starts
        // from a settled scroll range.
        addRows(rows);
        frame();
    }
    void addRows(int count) {
        for (int row = 0; row < count; ++row)
            SceneObject::createRect("row", &rect("rows"));
    }
    ScrollView& list() { return get<ScrollView>("list"); }
    // 0 shows the top, and the number grows as later rows come into view.
    float scrolled() { return rect("rows").anchoredPosition().y; }

    void showPages(const std::string& companion = "") {
        show(R"(<node name="pager" size="300"><Image/><ScrollView content="pages"/><HorizontalScrollSnap/>)" +
             companion + R"(<node name="pages"><node name="p0"/><node name="p1"/><node name="p2"/></node></node>)");
        // Kept in the fixture so that the registration outlasts this function.
        watching = pager().onPageChanged().register_([this](int page) { pages.push_back(page); });
    }
    ScrollSnap& pager() { return get<ScrollSnap>("pager"); }
    void expectResting(const std::string& page) {
        wait(1.5);
        EXPECT_NEAR(centreOf(page).x, middle.x, 0.01f) << page;
    }

    std::vector<int> pages;
    ZuEngine::Registration watching;
};

TEST_F(ScrollTest, AFittedViewIsAsHighAsItsContentUpToItsLimit) {
    show(R"(<node name="list" size="300"><Image/><RectMask/><ScrollView content="rows" fitHeight="250"/>
        <SizeFitter vertical="Preferred"/>
        <node name="rows" anchor="fill-top"><VerticalLayoutGroup/><SizeFitter vertical="Preferred"/></node></node>)");
    addRows(1);
    frame();
    EXPECT_EQ(rect("list").rect().size().y, 100);

    // Rows added later reach the view in the frame that lays them out, and beyond the limit they scroll.
    addRows(2);
    frame();
    EXPECT_EQ(rect("list").rect().size().y, 250);
    // 300 of rows in a view of 250 can scroll by 50, so a drag of 120 ends there.
    drag(centreOf("list"), {0, 120}, 0.6);
    wait(1);
    EXPECT_NEAR(scrolled(), 50, 0.5f);
}

TEST_F(ScrollTest, FollowsTheDragAndCoastsOnlyWhenFlung) {
    showList(30);
    drag(middle, {0, 120}, 0.6);
    wait(1);
    EXPECT_NEAR(scrolled(), 120, 0.5f);

    // The finger alone would bring the offset from 120 to 240, so anything above 300 comes from
    // coasting.
    drag(middle, {0, 120});
    wait(0.2);
    EXPECT_GT(scrolled(), 300);
    tap(middle);
    const float caught = scrolled();
    wait(1);
    EXPECT_EQ(scrolled(), caught);
}

TEST_F(ScrollTest, StretchesBeyondItsEndsAndSpringsBack) {
    showList(5);
    pull(middle, {0, -140});
    // Past its end the content lags behind the pointer: a pull of 140 moves it by less than 100.
    EXPECT_THAT(scrolled(), testing::AllOf(testing::Lt(-30), testing::Gt(-100)));
    release(middle + Vector2(0, -140));
    wait(1.5);
    EXPECT_NEAR(scrolled(), 0, 0.01f);

    drag(middle, {0, 190});
    wait(2);
    // 500 of rows in a viewport of 300 leave 200 to scroll.
    EXPECT_NEAR(scrolled(), 200, 0.01f);
    EXPECT_EQ(list().velocity(), Vector2(0));

    // Once the spring has settled the view must fall silent and report no further change.
    int changes = 0;
    watching = list().onValueChanged().register_([&] { ++changes; });
    wait(0.5);
    EXPECT_EQ(changes, 0);
}

TEST_F(ScrollTest, ClampedViewsAndTheWheelStopAtTheEnds) {
    showList(5, R"(movement="Clamped")");
    drag(middle, {0, -140});
    EXPECT_EQ(scrolled(), 0);
    turnWheel(middle, -1);
    wait(1);
    EXPECT_NEAR(scrolled(), 90, 0.01f);
    // One wheel step scrolls 90, so nine more would reach 900 but stop at 200.
    turnWheel(middle, -9);
    wait(1);
    EXPECT_NEAR(scrolled(), 200, 0.01f);
}

TEST_F(ScrollTest, APositionCanBeSetInTheFrameThatFillsTheContent) {
    showList(0);
    addRows(5);
    // The five new rows count at once: half of 200 is 100. Within the same frame the position
    // holds as a fraction, so 13 rows make it half of 1000. Afterwards it is a plain offset, which
    // more rows leave at 500.
    list().setNormalizedPosition(Vertical, 0.5f);
    EXPECT_EQ(scrolled(), 100);
    addRows(8);
    frame();
    EXPECT_EQ(scrolled(), 500);

    addRows(5);  // too late to count
    frame();
    EXPECT_EQ(scrolled(), 500);
}

TEST_F(ScrollTest, AChildIsBroughtToTheTopAsFarAsTheContentGoes) {
    showList(10);
    const auto row = [this](int index) -> const RectTransform& {
        return dynamic_cast<const RectTransform&>(rect("rows").child(index));
    };
    // 1000 of rows leave 700 to scroll, so rows 7 and 9 both stop there. The jumps go down, up and
    // back from the limit to show that the starting point does not matter.
    for (const auto& [index, expected] : {std::pair{3, 300.f}, {0, 0.f}, {9, 700.f}, {7, 700.f}, {5, 500.f}}) {
        list().showChild(row(index));
        EXPECT_EQ(scrolled(), expected) << "row " << index;
    }
}

TEST_F(ScrollTest, APositionCanBeSetWhileHiddenOrScaledToNothing) {
    showList(0);
    node("list").setActive(false);
    rect("list").setLocalScale(Vector3(0));
    addRows(5);
    // 0 is the lower end, hence 200 below. The scale stays at zero to the end, and the position
    // has to come out right all the same.
    list().setNormalizedPosition(Vertical, 0);
    wait(0.1);
    node("list").setActive(true);
    wait(0.1);
    EXPECT_EQ(scrolled(), 200);
}

TEST_F(ScrollTest, TheScrollbarShowsAndMovesThePosition) {
    showList(2);
    EXPECT_FALSE(node("bar").activeSelf());
    addRows(10);
    frame();
    // The viewport shows 300 of 1200, a quarter, so the thumb takes 75 of the track's 300. The 225
    // left stand for 900 of content, and 112.5 is half of that way: 450.
    EXPECT_THAT(placeOf("thumb"), Testing::IsRect(0, 0, 20, 75));
    drag(centreOf("thumb"), {0, -112.5f});
    EXPECT_NEAR(scrolled(), 450, 0.1f);
}

TEST_F(ScrollTest, ANestedViewPassesOnWhatRunsAcrossIt) {
    showList(9, "", R"(<node name="shelf" size="300"><Image/>
        <ScrollView content="wares" horizontal="true" vertical="false"/>
        <node name="wares" anchor="left" size="900 300"/></node>)");
    drag(middle, {-120, 20}, 0.6);
    EXPECT_NEAR(rect("wares").anchoredPosition().x, -120, 0.5f);
    EXPECT_EQ(scrolled(), 0);

    // Mostly upright, so the sideways shelf leaves this drag to the list, and the wheel too: 120 +
    // 90 = 210.
    drag(middle, {-20, 120}, 0.6);
    turnWheel(centreOf("shelf"), -1);
    wait(1);
    EXPECT_NEAR(rect("wares").anchoredPosition().x, -120, 0.5f);
    EXPECT_NEAR(scrolled(), 210, 0.5f);
}

TEST_F(ScrollTest, SnapsToTheNearestPageOrWithAFlickToTheNext) {
    showPages();
    drag(middle, {-100, 0}, 0.6);
    expectResting("p0");
    drag(middle, {-100, 0});
    expectResting("p1");
    drag(middle, {-200, 0}, 0.6);
    expectResting("p2");
    drag(middle, {-200, 0});
    expectResting("p2");
    pager().goToPage(-5);
    expectResting("p0");
    // Slow drags settle by distance, where 100 falls back and 200 goes on, while a quick 100 turns
    // the page. A flick past the last page and the fall back to p0 report nothing, and -5 is held
    // to 0.
    EXPECT_THAT(pages, ElementsAre(1, 2, 0));
}

TEST_F(ScrollTest, PagesComeAndGo) {
    showPages();
    pager().goToPage(2);
    EXPECT_EQ(pager().removeChild(2).name(), "p2");
    expectResting("p1");

    pager().removeChild(0);
    pager().removeChild(0);
    // The pager is empty by now, so this asks for a page that does not exist.
    pager().goToPage(1);
    frame();
    pager().addChild(SceneObject::createRect("second"), 0);
    // This moves second to index 1, yet it stays in view: the pager holds on to the page and not
    // to its number.
    pager().addChild(SceneObject::createRect("first"), 0);
    expectResting("second");
}

TEST_F(ScrollTest, InfinitePagesFormARing) {
    showPages("<InfiniteScroll/>");
    drag(middle, {100, 0});
    expectResting("p2");
    // From page 2 these steps run through 0, 1, 2, 0 and 1, and each is reported though no frame
    // runs between them.
    for (int turn = 0; turn < 5; ++turn)
        pager().nextPage();
    expectResting("p1");
    pager().addChild(SceneObject::createRect("p3"), 3);
    get<InfiniteScroll>("pager").refreshItems();
    expectResting("p1");
    EXPECT_THAT(pages, ElementsAre(2, 0, 1, 2, 0, 1));
}

TEST_F(ScrollTest, TheWheelZoomsAboutThePointer) {
    show(R"(<node name="view" size="300"><Image/><PinchScrollView content="map" upperScale="3 3 1"/>
        <node name="map" size="300"><node name="town" at="60 -40" size="2"/></node></node>)");
    auto& view = get<PinchScrollView>("view");
    std::vector<float> scales;
    watching = view.onScaleChanged().register_([&](Vector3 scale) { scales.push_back(scale.x); });

    const Vector2 town = centreOf("town");
    turnWheel(town, 5);
    EXPECT_LT(glm::distance(centreOf("town"), town), 0.01f);
    // A normalized 1 is the upper scale of 3. 1.5 is held to 1, so the next call changes nothing
    // and goes unreported.
    view.setNormalizedScale(1.5f);
    view.setNormalizedScale(1);
    view.resetContent();
    EXPECT_THAT(scales, ElementsAre(2, 3, 1));
    EXPECT_EQ(rect("map").anchoredPosition(), Vector2(0));
}

}  // namespace
}  // namespace Platform
