/*
 * Times frames of a scrolling list built from an inline scene template and bound to a sequence of
 * sprite elements. Building the rows, the first frames and the teardown stay outside the timed
 * loop, so only scrolling, the frame and the draw collection count. It runs with 100 and with
 * 100,000 entries for comparison.
 */
#include "platform/assets/SceneTemplate.h"
#include "platform/canvas/scroll/ScrollView.h"
#include "platform/render/DrawList.h"
#include "platform/render/DrawPass.h"
#include "platform/scene/FrameLoop.h"
#include "zustage/ui/core/ZuScope.h"
#include "zustage/ui/elements/SpriteElement.h"
#include "zustage/ui/lists/UISequence.h"

#include <benchmark/benchmark.h>

using namespace Platform;

namespace ZuStage {
namespace {

/// Whole frames, up to their draw lists, of a list that is scrolled to and fro by a third of a row a frame. The cost
/// and the number of views must not depend on the number of entries.
void InfiniteListScrollingFrame(benchmark::State& state) {
    std::vector<std::shared_ptr<SpriteElement>> rows(state.range(0));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Neighbouring rows differ in fill and colour: entry 23 gets fill 0.3 and green 2/7.
        rows[i] = std::make_shared<SpriteElement>();
        rows[i]->setFill(static_cast<float>(i % 10) / 10);
        rows[i]->setColor({1, static_cast<float>(i % 7) / 7, 0, 1});
    }
    const UISequence<SpriteElement> element(rows);

    SceneObject& root = SceneTemplate::fromXml(R"(
        <node size="540 960"><Canvas/><ZuScope/>
          <node anchor="fill"><RectMask/><ScrollView content="rows"/>
            <node name="rows" anchor="fill-top"><WidgetInfiniteListBinder axis="Vertical"><subUITemplate>
              <node size="540 60"><Image/>
                <node anchor="left" size="48"><Image/><WidgetImageBinder/></node>
                <node size="240 20"><Image type="Filled"/><WidgetImageFillBinder/></node>
                <node anchor="right" size="120 48"><Image/><Button/><WidgetButtonBinder/></node>
              </node>
            </subUITemplate></WidgetInfiniteListBinder></node>
          </node>
        </node>)")
                            ->instantiate();
    root.getComponent<ZuScope>()->setProperty(element.map());
    // These frames run before the content's height is read below, since the scroll range is
    // centred on that height.
    FrameLoop::runFor(0.2);

    RectTransform& content = *root.getComponentInChildren<ScrollView>()->content();
    const float middle = (content.rect().height - 960) / 2;
    DrawList list;
    int frame = 0;
    for (auto _ : state) {
        // A triangle wave with a period of 400 frames: frame 1 gives 99, frame 200 gives -100 and
        // frame 400 gives 100. At 20 units a step the content stays within 2000 units of the
        // middle.
        const int steps = std::abs(++frame % 400 - 200) - 100;
        content.setAnchoredPosition({0, middle + 20 * static_cast<float>(steps)});
        FrameLoop::runFrame();
        DrawPass::collect(list);
    }
    state.counters["views"] = content.childCount();

    // The benchmark library may call this function several times, so each call removes its own
    // scene.
    root.destroyNow();
    FrameLoop::runFrame();
}

BENCHMARK(InfiniteListScrollingFrame)->ArgName("entries")->Arg(100)->Arg(100'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ZuStage
