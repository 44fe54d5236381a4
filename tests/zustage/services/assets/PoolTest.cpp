/*
 * Checks pools of scene objects made from templates: those the shared manager builds from bundled
 * assets, a collection keyed by number, and single pools built by hand. Copies leave by a take or
 * pop and return by a recycle or push. The cases follow how many spares a pool holds at each step,
 * and which handles still point to a live object. The manager is one instance for the process, so
 * the fixture reaches it through a reference, while the later cases own their pools.
 */
#include "PackedContentTest.h"
#include "zustage/services/assets/pools/ParticleSystemCallbackRecyclable.h"
#include "zustage/services/assets/pools/SceneObjectPool.h"
#include "zustage/services/assets/pools/TemplatePoolManager.h"

namespace {

using namespace Platform;
using namespace Testing;
using namespace ZuEngine;
using namespace ZuStage;
using namespace testing;

class TemplatePoolTest : public PackedContentTest {
protected:
    TemplatePoolTest() { useBundles(); }

    auto preload(int count) { return pools.preloadAsset<SimpleRecyclable>("Floors/floor", count); }
    auto take() { return pools.getTemplateInstance<SimpleRecyclable>("Floors/floor"); }
    // A pool's spares go once its age exceeds 5, so five passes leave them alone and a sixth
    // removes them.
    void age(int passes) {
        while (passes-- > 0)
            pools.incrementAndFlushAgeGreaterThan(5);
    }

    TemplatePoolManager& pools = TemplatePoolManager::instance();
};

TEST_F(TemplatePoolTest, CopiesGoOutAndComeBackOnce) {
    EXPECT_THROW(take(), NotInitializedException);
    // The second request comes before the first is finished, yet both yield one pool. Counts are
    // not added up: 3 and then 2 leave 3 spares, not 5.
    const auto first = preload(3);
    const auto pool = finish(preload(2)).value();
    EXPECT_EQ(first.value(), pool);
    EXPECT_EQ(pool->count(), 3);

    const auto floor = take();
    EXPECT_TRUE(floor->isActiveAndEnabled());
    EXPECT_EQ(floor->sceneObject().path(), "floor");
    floor->recycle();
    // The repeat must do nothing. If it put the copy back again, the count would be 4 and two
    // later takes could share one object.
    floor->recycle();
    EXPECT_EQ(pool->count(), 3);
    EXPECT_FALSE(floor->sceneObject().activeSelf());
    EXPECT_EQ(floor->sceneObject().path(), "floorPool/floor");

    finish(assets.loadSceneAsync("cellar", LoadSceneMode::Single));
    EXPECT_EQ(take(), floor) << "spares outlast a change of scene";
    EXPECT_TRUE(floor);
    EXPECT_TRUE(finish(assets.unloadSceneAsync("cellar")).value());
}

TEST_F(TemplatePoolTest, AnUnusedPoolLosesOnlyItsSpares) {
    const auto pool = finish(preload(2)).value();
    age(5);
    // Taking a copy starts the age afresh: five passes before and five after make ten, yet the
    // remaining spare survives.
    const auto inUse = take();
    age(5);
    EXPECT_EQ(pool->count(), 1);

    const auto resumeFirst = pool->suspendExpiry();
    const auto resumeSecond = pool->suspendExpiry();
    resumeFirst();
    // Each suspension is counted by its own resume function, and calling one twice releases it
    // once. Otherwise this repeat would cancel the second suspension too.
    resumeFirst();
    age(9);
    EXPECT_EQ(pool->count(), 1);
    resumeSecond();
    // Five passes had run since the take before expiry was suspended, so a single further one is
    // enough to pass the limit.
    age(1);
    EXPECT_EQ(pool->count(), 0);

    FrameLoop::runFrame();
    inUse->recycle();
    EXPECT_EQ(take(), inUse);
    // The pool is empty by now, so this copy is a new one, made from a template that outlived the
    // spares.
    EXPECT_TRUE(take());
}

TEST_F(TemplatePoolTest, AFailedLoadLeavesNoPool) {
    EXPECT_TRUE(finish(pools.GetTemplateInstanceFuture<SimpleRecyclable>("none")).isFailure());
    EXPECT_THAT(log.exceptions(), ElementsAre(HasSubstr("Failed to load asset: none")));
    EXPECT_EQ(failureOf(pools.preloadAsset<ParticleSystemCallbackRecyclable>("Floors/floor")),
              "The template floor has no ParticleSystemCallbackRecyclable.");
    // The same asset pools normally under a type it does have, so the mismatch above left nothing
    // behind under its name.
    EXPECT_TRUE(finish(pools.GetTemplateInstanceFuture<SimpleRecyclable>("Floors/floor")).value());
    EXPECT_THROW(pools.getTemplateInstance<ParticleSystemCallbackRecyclable>("Floors/floor"), InvalidCastException);
}

TEST(PoolTest, AnEffectComesBackWhenItHasPlayedOutAndGoesIfItsPoolHas) {
    auto effects = std::make_unique<TemplatePoolCollection<int>>();
    const auto spark = SceneTemplate::fromXml(R"(
        <node><WorldParticles loop="false" duration="0.2" lifetime="0.2"/><ParticleSystemCallbackRecyclable/></node>)");
    effects->initialize<SimpleRecyclable>(1, spark, 1, false);
    // The second round shows that the return works again for a reused copy. At 0.1 s the 0.2 s
    // effect is still playing, and a second later it is over.
    for (int use = 0; use < 2; ++use) {
        const auto effect = effects->getTemplateInstance<SimpleRecyclable>(1);
        FrameLoop::runFor(0.1);
        EXPECT_FALSE(effect->inPool());
        FrameLoop::runFor(1);
        EXPECT_TRUE(effect->inPool());
    }

    const auto orphan = effects->getTemplateInstance<SimpleRecyclable>(1);
    effects = nullptr;
    FrameLoop::runFor(1);
    EXPECT_FALSE(orphan);
}

TEST(PoolTest, ACappedPoolRefusesUntilACopyIsBack) {
    MaxCappedSceneObjectPool pool(SceneTemplate::fromXml(R"(<node name="Coin"/>)"), 2);
    const auto first = pool.pop();
    const auto second = pool.pop();
    EXPECT_TRUE(second->isActiveAndEnabled());
    // Both permitted copies are out, so the inner pop yields null and the push has to accept it.
    // The preload cannot get past the cap of 2 either.
    pool.push(pool.pop());
    pool.preload(3);
    EXPECT_FALSE(pool.pop());

    pool.push(first);
    // Without activation a popped copy stays inactive and keeps its place under the pool's own
    // object.
    pool.setAutoActivate(false);
    EXPECT_EQ(pool.pop(), first);
    EXPECT_FALSE(first->sceneObject().activeSelf());
    EXPECT_EQ(first->sceneObject().path(), "CoinPool/Coin");

    pool.dispose();
    FrameLoop::runFrame();
    EXPECT_FALSE(first);
}

TEST(PoolTest, AFailingClearIsLoggedAndTheCopyIsKept) {
    struct Fragile : PoolSceneObject {
        void clear() override { throw Exception("cracked"); }
    };
    // The capture has to exist before the pool, because the constructor already makes and clears
    // its one copy.
    LogCapture log;
    CustomSceneObjectPool<Fragile> pool(SceneObject::create("shelf"), SceneTemplate::fromXml("<node/>"), 1);
    EXPECT_THAT(log.exceptions(), ElementsAre(HasSubstr("cracked")));
    EXPECT_EQ(pool.count(), 1);
}

}  // namespace
