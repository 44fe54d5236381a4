/*
 * Times whole frames of a tower full of moving sprites, and then what a pool of inactive objects
 * adds to them. buildTower makes the scene for both benchmarks. TowerFrame leaves the timing to
 * the library, while InactiveObjects takes its own medians through typicalFrame, because it needs
 * the ratio of two cases within each iteration. Both destroy their tower and run one more frame at
 * the end, so that the next benchmark starts without it.
 */
#include "platform/assets/SceneTemplate.h"
#include "platform/render/DrawList.h"
#include "platform/render/DrawPass.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/FrameLoop.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace Platform {
namespace {

constexpr int floorCount = 30;
constexpr int piecesPerFloor = 80;
constexpr int sleeperCount = 10'000;

// Turns its object by one degree a frame, so that every active piece has a changed transform each
// time.
class Swaying : public Component {
    void onUpdate() override { transform().setLocalEulerAngles({0, 0, angle += 1}); }

    float angle = 0;
};

// Each call makes a texture of its own, so two calls give sprites that cannot share one.
std::shared_ptr<Sprite> blankSprite() {
    return std::make_shared<Sprite>(std::make_shared<Texture>(40, 40));
}

SceneObject& addPiece(Transform& parent, const std::shared_ptr<Sprite>& sprite, Vector3 position) {
    SceneObject& piece = SceneObject::create("piece", &parent);
    piece.transform().setLocalPosition(position);
    piece.addComponent<SpriteRenderer>().setSprite(sprite);
    piece.addComponent<Swaying>();
    return piece;
}

/// Like a full tower: floors of moving pieces from two atlases, each with masked buttons and texts of its own.
SceneObject& buildTower() {
    SceneObject& tower = SceneTemplate::fromXml(R"(<node><Camera orthographicSize="8.55"/></node>)")->instantiate();
    const auto controls = SceneTemplate::fromXml(R"(
        <node size="540 60" scale="0.0178"><Canvas mode="World" sortingOrder="1"/>
          <repeat each="-180 0 180" as="x">
            <node at="$x 0" size="150 50"><Image/><Button/><RectMask/>
              <node anchor="fill"><CanvasText text="Level 125"/></node>
            </node>
          </repeat>
        </node>)");
    // These two stand for the two atlases.
    const std::array sprites{blankSprite(), blankSprite()};
    for (int floor = 0; floor < floorCount; ++floor) {
        Transform& room = SceneObject::create("floor", &tower.transform()).transform();
        // Floors lie 3 apart, from y = 7 down to 7 - 3 * 29 = -80. With a camera of size 8.55 most
        // are out of view and there to be culled.
        room.setLocalPosition({0, 7 - 3 * floor, 0});
        // Four rows of 20, whose sprites alternate by row. Piece 45 is in row 2, column 5: it gets
        // sprite 0 and the position (-2.25, 0.8).
        for (int piece = 0; piece < piecesPerFloor; ++piece)
            addPiece(room, sprites[piece / 20 % 2], {piece % 20 * 0.45f - 4.5f, piece / 20 * 0.4f, 0});
        controls->instantiate(&room);
    }
    return tower;
}

/// A whole frame of that tower, up to its draw list.
void TowerFrame(benchmark::State& state) {
    SceneObject& tower = buildTower();
    DrawList list;
    DrawStats stats;
    for (auto _ : state) {
        FrameLoop::runFrame();
        // Overwritten each time, so the counters below describe the last frame.
        stats = DrawPass::collect(list);
    }
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["drawn"] = stats.drawnRenderers;
    state.counters["culled"] = stats.culledRenderers;
    tower.destroyNow();
    FrameLoop::runFrame();
}
BENCHMARK(TowerFrame)->Unit(benchmark::kMicrosecond);

/// The median of many frames, in microseconds.
double typicalFrame(DrawList& list) {
    std::array<double, 101> times;
    for (double& time : times) {
        auto start = std::chrono::steady_clock::now();
        FrameLoop::runFrame();
        DrawPass::collect(list);
        time = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    }
    std::ranges::sort(times);
    // Of 101 sorted times this is number 50, with as many before it as after, so a few slow frames
    // hardly move the result.
    return times[times.size() / 2];
}

/// What 10,000 objects that have been active, as pooled ones have, add to that frame while they are inactive. It must
/// be under 5%. The two cases take turns, so that a busy machine slows both alike.
void InactiveObjects(benchmark::State& state) {
    SceneObject& tower = buildTower();
    const auto sprite = blankSprite();
    DrawList list;
    std::vector<double> ratios;
    for (auto _ : state) {
        double without = typicalFrame(list);
        Transform& pool = SceneObject::create("pool", &tower.transform()).transform();
        for (int count = 0; count < sleeperCount; ++count)
            addPiece(pool, sprite, {});
        // One frame while they are still active, so that they have really run before they are
        // switched off.
        FrameLoop::runFrame();
        // Each piece is switched off by itself and not through the pool, which stays active with
        // 10,000 inactive children.
        for (Transform* sleeper : pool.children())
            sleeper->sceneObject().setActive(false);

        // The first of these frames may still deal with the switching off, but a single frame does
        // not sway the median.
        double with = typicalFrame(list);
        ratios.push_back(with / without);
        // The library expects seconds, and the median is in microseconds.
        state.SetIterationTime(with / 1e6);
        // Removed again so that the next iteration measures the bare tower first.
        pool.sceneObject().destroyNow();
    }
    std::ranges::sort(ratios);
    // The median ratio as a percentage: 1.03 becomes 3.
    state.counters["addedPercent"] = (ratios[ratios.size() / 2] - 1) * 100;
    tower.destroyNow();
    FrameLoop::runFrame();
}
// With manual time only the value set above is reported, and not the building of the pool. The 15
// iterations give 15 ratios, an odd number with a true middle.
BENCHMARK(InactiveObjects)->Iterations(15)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Platform
