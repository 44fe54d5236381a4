/*
 * Runs infinite lists and grids against a simple model: placeOfEntry computes where an entry
 * should lie, and expectInStep compares that with the active views after a frame. One test drags a
 * list of a hundred rows and then releases it, the other mixes random scrolling, edits and
 * resizing. Labels link a view to its entry, so they must stay unique.
 */
#include "BoundList.h"
#include "platform/canvas/scroll/ScrollView.h"

#include <random>

using namespace Platform;
using namespace testing;

namespace ZuStage {
namespace {

// One binder set-up with the geometry expected of it. A batch is the group of entries side by side
// across the axis, one in a plain list; step leads from batch to batch, crossStep from entry to
// entry within a batch.
struct Shape {
    const char* binder;
    const char* settings;
    const char* item;
    Axis axis;
    int batchSize;
    Rect first;  // where entry 0 lies in the content, from the top left
    float step, crossStep;
    // Child objects the list holds after scrolling, parked ones included, for its hundred entries.
    int views;
};

void PrintTo(const Shape& shape, std::ostream* out) {
    *out << (shape.axis == Vertical ? "Vertical" : "Horizontal") << "RingOf" << shape.views;
}

class InfiniteList : public Testing::BoundList, public WithParamInterface<Shape> {
protected:
    void SetUp() override {
        showRows("");
        for (int i = 0; i < 100; ++i)
            rows->add(nextRow());
        const bool vertical = shape.axis == Vertical;
        bind(std::string("<node name='view' size='320 300'><Image/><ScrollView content='list' ") +
             (vertical ? "/><node name='list' anchor='fill-top'>"
                       : "horizontal='true' vertical='false'/><node name='list' anchor='fill-left'>") +
             binder(shape.binder, shape.settings, view(shape.item)) + "</node></node>");
    }

    // The counter never goes back, so no label is used twice, even after removals or a new
    // sequence.
    Row nextRow() { return row(std::to_string(rowsMade++)); }
    void scrollTo(float position) { get<ScrollView>("view").setNormalizedPosition(shape.axis, position); }

    // In the vertical grid, entry 5 with batches of 2 lies in batch 2 at place 1: x = 50 + 110 =
    // 160, y = 0 + 2 * 110 = 220. Taking the other axis as 1 - axis needs Axis values of 0 and 1.
    Rect placeOfEntry(int index) const {
        Vector2 corner = shape.first.min();
        corner[shape.axis] += shape.step * static_cast<float>(index / shape.batchSize);
        corner[1 - shape.axis] += shape.crossStep * static_cast<float>(index % shape.batchSize);
        return {corner.x, corner.y, shape.first.width, shape.first.height};
    }

    /// Every active view lies where its entry belongs, and every entry in sight has one.
    void expectInStep() {
        frame();
        std::map<std::string, Rect> places;
        for (const Transform* each : rect("list").children())
            if (each->sceneObject().activeSelf()) {
                // The emplace fails when two active views show the same entry.
                ASSERT_TRUE(places.emplace(labelOf(*each), placeOf(*each->asRect())).second) << labelOf(*each);
            }

        const Rect content = placeOf("list"), viewport = rect("view").rect();
        // Moves the viewport into content coordinates: content at y -120 has its visible part
        // starting at 120.
        const Rect inSight{-content.x, -content.y, viewport.width, viewport.height};
        for (int index = 0; index < rows->Count(); ++index) {
            const Rect due = placeOfEntry(index);
            // extract takes the view out of the map, so whatever is left after the loop is a view
            // without an entry.
            if (const auto found = places.extract(rows->at(index)->getProperty<std::string>("inputValue", "")))
                ASSERT_THAT(found.mapped(), Testing::IsRect(due.x, due.y, due.width, due.height)) << index;
            else
                ASSERT_FALSE(due.overlaps(inSight)) << index;
        }
        ASSERT_THAT(places, IsEmpty());
    }

    const Shape shape = GetParam();
    int rowsMade = 0;
};

TEST_P(InfiniteList, AFewViewsStandInForAllEntries) {
    const Rect last = placeOfEntry(99);
    // The content ends with the same gap it starts with: in the padded list the last entry ends at
    // 10 + 99 * 400 + 400 = 40010, so the content is 40020 long.
    EXPECT_FLOAT_EQ(rect("list").rect().size()[shape.axis], last.max()[shape.axis] + shape.first.min()[shape.axis]);
    for (int i = 0; i < 4; ++i) {
        // The drag is slanted, with its larger part along the list's axis: 145 against 140 when
        // vertical, 140 against 135 when horizontal.
        drag(centreOf("view"), {-140, 140 + (shape.axis == Vertical ? 5 : -5)});
        ASSERT_NO_FATAL_FAILURE(expectInStep());
    }
    EXPECT_GT(glm::length(rect("list").anchoredPosition()), 400);
    EXPECT_EQ(rect("list").childCount(), shape.views);

    list.release();
    frame();
    EXPECT_EQ(rect("list").childCount(), 0);
    EXPECT_LE(rect("list").rect().size()[shape.axis], 20);
}

TEST_P(InfiniteList, StaysInStepThroughScrollingEditsAndResizing) {
    // A fixed seed repeats the same course, so the traced round number leads back to a failure.
    std::mt19937 random(7);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    float position = 0;
    for (int round = 0; round < 600; ++round) {
        SCOPED_TRACE(round);
        for (int changes = 1 + below(3); changes > 0; --changes) {
            // Of 40 equal chances, 14 nudge the position by up to 0.06, 3 jump to a quarter, 8
            // insert, 8 remove, 4 update, 2 resize and 1 replaces the sequence. With no rows, 17
            // and above all insert, so below is not called with 0.
            const int count = rows->Count(), action = below(40);
            if (action < 14)
                scrollTo(position = std::clamp(position + static_cast<float>(below(13) - 6) / 100, 0.f, 1.f));
            else if (action < 17)
                scrollTo(position = static_cast<float>(below(5)) / 4);
            else if (action < 25 || count == 0)
                rows->insert(below(count + 1), nextRow());
            else if (action < 33)
                rows->removeAt(below(count));
            else if (action < 37)
                rows->update(below(count), nextRow());
            else if (action < 39)
                rect("view").setSize(shape.axis, static_cast<float>(100 + below(400)));
            else {
                showRows("");
                for (int i = below(60); i > 0; --i)
                    rows->add(nextRow());
            }
        }
        ASSERT_NO_FATAL_FAILURE(expectInStep());
    }
}

// The first places follow from the 320 by 300 view. Padding of 4 and 16 leaves a width of 300; a
// cross size of 200 is centred in 300, at 50. The vertical grid counts a cell with its spacing,
// 110, so two fit in 320 and the spare 100 is halved to 50. The horizontal grid stops at three
// cells and centres their 180 in 300, at 60.
const Shape shapes[] = {{"WidgetInfiniteListBinder",
                         "axis='Vertical' spacing='10'",
                         "size='100 50'",
                         Vertical,
                         1,
                         {0, 0, 320, 50},
                         60,
                         0,
                         10},
                        {"WidgetInfiniteListBinder",
                         "axis='Vertical' padding='4 10 16 10'",
                         "size='100 400'",
                         Vertical,
                         1,
                         {4, 10, 300, 400},
                         400,
                         0,
                         2},
                        {"WidgetInfiniteListBinder",
                         "axis='Horizontal' expandOtherAxis='false' otherAxisSize='200'",
                         "size='80 50'",
                         Horizontal,
                         1,
                         {0, 50, 80, 200},
                         80,
                         0,
                         8},
                        {"WidgetInfiniteGridListBinder",
                         "axis='Vertical' cellSize='100' spacing='10'",
                         "size='1'",
                         Vertical,
                         2,
                         {50, 0, 100, 100},
                         110,
                         110,
                         12},
                        {"WidgetInfiniteGridListBinder",
                         "axis='Horizontal' cellSize='60' padding='10' maxBatchSize='3'",
                         "size='1'",
                         Horizontal,
                         3,
                         {10, 60, 60, 60},
                         60,
                         60,
                         30}};

INSTANTIATE_TEST_SUITE_P(Shapes, InfiniteList, ValuesIn(shapes));

}  // namespace
}  // namespace ZuStage
