/*
 * Measures a frame of a text-heavy screen while none, one or all of its values change, and reports
 * how many shapings, text layouts and canvas layouts each frame needed. The counts are differences
 * of running totals, so they show wasted work that timing alone might hide.
 */
#include "platform/assets/SceneTemplate.h"
#include "platform/canvas/text/CanvasText.h"
#include "platform/render/DrawList.h"
#include "platform/render/DrawPass.h"
#include "platform/scene/FrameLoop.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace Platform {
namespace {

constexpr int rowCount = 40;

/// A screenful of statistics: rows of a name and a value, placed by layout groups.
SceneObject& statisticsScreen() {
    SceneObject& root = SceneTemplate::fromXml(R"(
        <node size="540 960"><Canvas/><VerticalLayoutGroup controlChildWidth="true" controlChildHeight="true"/></node>)")
                            ->instantiate();
    const auto row = SceneTemplate::fromXml(R"(
        <node size="0 0"><HorizontalLayoutGroup spacing="12" controlChildWidth="true" controlChildHeight="true"/>
          <node name="name"><CanvasRichText fontSize="18" text="Attack speed · Скорость · 速度 · السرعة"/></node>
          <node name="value"><CanvasRichText fontSize="18" text="1.40/s"/></node>
        </node>)");
    for (int i = 0; i < rowCount; ++i)
        row->instantiate(&root.transform());
    return root;
}

/// A whole frame, up to its draw list, in which the given number of values change. With none, it must neither shape
/// nor lay out anything.
void TextFrame(benchmark::State& state) {
    SceneObject& root = statisticsScreen();
    std::vector<Label*> changing;
    // Each changing label sits in a row of its own, so the argument must not exceed rowCount.
    for (int i = 0; i < state.range(0); ++i)
        changing.push_back(root.transform().child(i).find("value")->getComponent<Label>());
    DrawList list;
    const auto runFrame = [&list] {
        FrameLoop::runFrame();
        DrawPass::collect(list);
    };
    // The new screen's first shaping and layout happen here, before the totals are read, so they
    // do not count against the measured frames.
    runFrame();

    const auto counts = [] {
        return glm::dvec3(ShapedText::shapeCount(), TextLayout::arrangeCount(), Layout::rebuildCount());
    };
    const glm::dvec3 before = counts();
    int tick = 0;
    for (auto _ : state) {
        // The tick rises per label, not per frame, giving 0.01, 0.02 and so on up to 99.72 before
        // it wraps to 0.00, so a label's text differs from its last.
        for (Label* label : changing)
            label->setText(fmt::format("{:.2f}m/s", ++tick % 9973 / 100.0));
        runFrame();
    }

    const glm::dvec3 perFrame = (counts() - before) / static_cast<double>(state.iterations());
    state.counters["shapings"] = perFrame.x;
    state.counters["textLayouts"] = perFrame.y;
    state.counters["canvasLayouts"] = perFrame.z;
    // The exact comparison holds because unchanged totals give a difference of exactly zero.
    if (changing.empty() && perFrame != glm::dvec3(0))
        state.SkipWithError("A frame in which nothing changed shaped or laid out something.");
    root.destroyNow();
}

BENCHMARK(TextFrame)->ArgName("changed")->Arg(0)->Arg(1)->Arg(rowCount)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Platform
