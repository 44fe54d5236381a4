#include "platform/assets/Assets.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/render/DrawList.h"
#include "platform/render/DrawPass.h"
#include "platform/render/Sprite.h"
#include "platform/scene/FrameLoop.h"

#include <benchmark/benchmark.h>

namespace Platform {
namespace {

constexpr int fightersOnAFloor = 8;

/// Fourteen bones, each with a picture and two moving curves.
std::shared_ptr<SceneTemplate> fighter() {
    Assets::provide("limb", std::make_shared<Sprite>(std::make_shared<Texture>(20, 20)));
    return SceneTemplate::fromXml(R"(
        <node><WorldSkeleton animation="attack"><data><SkeletonData>
          <bone name="root"/>
          <repeat count="14">
            <bone name="bone$i" parent="root" at="$i $i"/>
            <slot name="slot$i" bone="bone$i" sprite="limb"/>
          </repeat>
          <animation name="attack">
            <repeat count="14"><animate bone="bone$i" rotation="0:0 0.3:80 0.4:-10 1:0" at="0:0 0.4:4,1 1:0"/></repeat>
          </animation>
        </SkeletonData></data></WorldSkeleton></node>)");
}

/// A whole frame, up to its draw list, of a tower with that many floors. The camera sees five of them.
void fightingFloors(benchmark::State& state) {
    SceneObject& tower = SceneTemplate::fromXml("<node><Camera orthographicSize='8.55'/></node>")->instantiate();
    const auto model = fighter();
    for (int floor = 0; floor < state.range(0); ++floor) {
        for (int place = 0; place < fightersOnAFloor; ++place)
            model->instantiate(&tower.transform()).transform().setPosition({place - 4, 7 - 3.6 * floor, 0});
    }
    DrawList list;
    for (auto _ : state) {
        FrameLoop::runFrame();
        state.counters["drawn"] = DrawPass::collect(list).drawnRenderers;
    }
    tower.destroyNow();
}
BENCHMARK(fightingFloors)->Arg(5)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Platform
