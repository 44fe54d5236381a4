/*
 * Times frames of a long list in which nothing changes size, once at rest and once while
 * scrolling. Each case runs without and with 10,000 inactive rows, so that the two times show what
 * those rows cost. ListScreen builds the scene and lets it settle, and its measure then runs the
 * frames and fails the benchmark if a layout was rebuilt.
 */
#include "platform/assets/SceneTemplate.h"
#include "platform/canvas/layout/Layout.h"
#include "platform/canvas/scroll/ScrollView.h"
#include "platform/device/Input.h"
#include "platform/render/DrawList.h"
#include "platform/render/DrawPass.h"
#include "platform/scene/FrameLoop.h"

#include <benchmark/benchmark.h>

namespace Platform {
namespace {

/// A scrolling list of 100 rows beneath the pointer, with some more rows that are switched off.
class ListScreen {
public:
    explicit ListScreen(std::int64_t inactiveRows) {
        RectTransform& rows = root.transform().find("list/rows")->rectTransform();
        const auto row = SceneTemplate::fromXml(R"(
            <node size="540 60"><Image/><HorizontalLayoutGroup spacing="8" padding="6"/>
              <node size="48"><Image/></node>
              <node size="340 20"><Image type="Filled" fillAmount="0.4"/></node>
              <node size="120 48"><Image/><Button/></node>
            </node>)");
        // Each row is 60 high, so the 100 make about 6,000 units in a view of 960, and most lie
        // outside the mask.
        for (int i = 0; i < 100; ++i)
            row->instantiate(&rows);
        for (std::int64_t i = 0; i < inactiveRows; ++i)
            row->instantiateInactive(&rows);
        // The middle of the 540 by 960 canvas, and so over the list.
        Input::post(InputEvent::pointerMove({270, 480}));
        // Lets the first layout happen here, or measure would count it as a rebuild.
        FrameLoop::runFor(0.2);
    }
    ~ListScreen() {
        root.destroyNow();
        // One more frame, so that nothing put off until then falls into the next benchmark.
        FrameLoop::runFrame();
    }

    ScrollView& view() const { return *root.getComponentInChildren<ScrollView>(); }

    /// Times whole frames, up to their draw lists, none of which may lay anything out.
    template <class Change>
    void measure(benchmark::State& state, Change change) {
        const auto before = Layout::rebuildCount();
        for (auto _ : state) {
            change();
            FrameLoop::runFrame();
            DrawPass::collect(list);
        }
        // Compared once after the loop, so the check adds nothing to the measured time.
        if (Layout::rebuildCount() != before)
            state.SkipWithError("A frame in which no size changed rebuilt a layout.");
    }

private:
    SceneObject& root = SceneTemplate::fromXml(R"(
        <node size="540 960"><Canvas/>
          <node name="list" anchor="fill"><RectMask/><ScrollView content="rows"/>
            <node name="rows" anchor="fill-top"><VerticalLayoutGroup/><SizeFitter vertical="Preferred"/></node>
          </node>
        </node>)")
                            ->instantiate();
    DrawList list;
};

void CanvasIdleFrame(benchmark::State& state) {
    // The temporary screen lives until the end of the statement, and so through the whole
    // measurement.
    ListScreen(state.range(0)).measure(state, [] {});
}

void CanvasScrollingFrame(benchmark::State& state) {
    ListScreen screen(state.range(0));
    screen.measure(state, [&view = screen.view(), step = 0]() mutable {
        // Moves on by 0.002 each frame, about 10 units of the 5,040 that can be scrolled. Step 499
        // gives 0.998, and step 500 jumps back to 0.
        view.setNormalizedPosition(Vertical, static_cast<float>(++step % 500) / 500);
    });
}

BENCHMARK(CanvasIdleFrame)->ArgName("inactive")->Arg(0)->Arg(10'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(CanvasScrollingFrame)->ArgName("inactive")->Arg(0)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Platform
