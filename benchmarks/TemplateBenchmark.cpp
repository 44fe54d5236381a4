/*
 * Measures building a busy screen from an already loaded template and tearing it down again, with
 * one frame run per round so that the cost of that frame is counted too.
 */
#include "platform/assets/SceneTemplate.h"
#include "platform/scene/FrameLoop.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Platform;

/// As large as one of the busier screens: 121 nodes and 161 components.
constexpr std::string_view screen = R"(
    <template>
      <define tag="row">
        <node height="64">
          <Image color="#fff4dc"/>
          <Button targetGraphic="icon"/>
          <node name="icon" anchor="left" size="48" inset="8"><Image/></node>
          <node name="bar" inset="64 8 20 20"><Image color="#ffc94d"/></node>
        </node>
      </define>
      <node anchor="fill">
        <VerticalLayoutGroup spacing="8"/>
        <repeat count="40"><row/></repeat>
      </node>
    </template>)";

void instantiateAndDestroyScreen(benchmark::State& state) {
    // Parsed once, outside the timed loop, so the result leaves out reading the XML.
    const auto loaded = SceneTemplate::fromXml(screen);
    for (auto _ : state) {
        loaded->instantiate().destroy();
        FrameLoop::runFrame();
    }
}
BENCHMARK(instantiateAndDestroyScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
