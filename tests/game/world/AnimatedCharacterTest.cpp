/*
 * Checks which animation a pooled figure plays: on entering a state, on a direct call, and after
 * its return to the pool. A small state, state machine and controller are registered as
 * components, so that a scene template in XML can build them. Each test makes a pool from that
 * template, takes a figure out and reads track 0 of its skeleton.
 */
#include "game/world/tower/AnimatedSceneStateController.h"
#include "platform/animation/skeleton/WorldSkeleton.h"
#include "platform/assets/Assets.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/render/Sprite.h"
#include "tests/platform/support/FreshScene.h"
#include "zustage/services/assets/pools/TemplatePoolCollection.h"

#include <gmock/gmock.h>

namespace Kestin::Orvale {
namespace {

struct PuppetStateID final : StateID {
    using StateID::StateID;
};
const PuppetStateID Rest(0), Wave(1), Still(2);

// One class serves all three states: the number from the template says which one an instance is,
// and any number but 0 and 1 counts as Still.
struct PuppetState : AnimatedCharacterState<PuppetStateID> {
    const PuppetStateID& state() const override { return number == 0 ? Rest : number == 1 ? Wave : Still; }
    void _Update(float) override {}

    int number = 0;

    DESCRIBE_FIELDS(PuppetState, (AnimatedCharacterState<PuppetStateID>), number)
};
using PuppetMachine = SceneStateMachine<PuppetStateID>;
// Opens the inherited skeleton to the tests, so that they can compare what the controller says
// with what the skeleton has.
struct Puppet : AnimatedSceneStateController<PuppetMachine> {
    Skeleton& figure() const { return *skeleton; }
};

REGISTER_COMPONENT(PuppetState);
REGISTER_COMPONENT(PuppetMachine);
REGISTER_COMPONENT(Puppet);

/// A pooled figure whose first state plays "idle", whose second plays "wave" when it is entered and whose third plays
/// nothing of its own. The figures taken from the pool go with the scene at the end.
class AnimatedCharacterTest : public testing::Test {
protected:
    AnimatedCharacterTest() {
        const std::vector pixels(16, Pixel{255, 255, 255, 255});
        // The path is the sprites folder of the skeleton data below, "parts", joined to the sprite
        // name of its slot, "hand".
        Assets::provide("parts/hand", std::make_shared<Sprite>(std::make_shared<Texture>(4, 4, pixels)));
        provide("puppet", R"(
            <SkeletonData sprites="parts">
              <bone name="arm"/><slot name="hand" bone="arm" sprite="hand"/>
              <animation name="idle" length="1"/><animation name="wave" length="1"/><animation name="bow" length="1"/>
            </SkeletonData>)");
    }

    static void provide(const std::string& path, std::string_view xml) {
        Assets::provide(path, ComponentRegistry::readDataAsset(Markup::parse(xml, path)));
    }

    // The argument becomes attributes of the third state, so a test can leave its animation out,
    // empty it, or name one and forbid playing it on entry.
    static std::shared_ptr<TemplatePool<Puppet>> makePool(std::string_view stillState) {
        return TemplatePoolCollection<int>().initialize<Puppet>(0,
                                                                SceneTemplate::fromXml(fmt::format(R"(
                <node>
                  <Puppet/><PuppetMachine/>
                  <PuppetState number="0" animationName="idle" loop="true"/>
                  <PuppetState number="1" animationName="wave"/>
                  <PuppetState number="2" {}/>
                  <node name="body"><WorldSkeleton data="puppet"/></node>
                </node>)",
                                                                                                   stillState)),
                                                                0, false);
    }

    static std::string playing(const Puppet& puppet) {
        const auto track = puppet.figure().current(0);
        return track ? track->animation->name + (track->loop ? " looping" : " once") : "nothing";
    }

    Testing::FreshScene scene;
};

TEST_F(AnimatedCharacterTest, AStatePlaysItsAnimationOnEnteringUnlessItHasNoneOrIsToldNotTo) {
    for (const std::string_view still : {R"(animationName="")", R"(animationName="bow" playOnEnter="false")"}) {
        const auto pool = makePool(still);
        const Handle<Puppet> puppet = pool->getTemplateInstance();
        EXPECT_EQ(playing(*puppet), "idle looping") << still;
        puppet->stateMachine().forceGoToState(Wave);
        EXPECT_EQ(playing(*puppet), "wave once") << still;
        // Still is entered from Wave, so a state that starts nothing must leave the wave track in
        // place; "bow once" would mean that playOnEnter was ignored.
        puppet->stateMachine().forceGoToState(Still);
        EXPECT_EQ(playing(*puppet), "wave once") << still;
    }
}

TEST_F(AnimatedCharacterTest, ThePlayedTrackReplacesTheLastAndTheSpeedLastsUntilThePoolTakesTheFigureBack) {
    const auto pool = makePool("");
    Handle<Puppet> puppet = pool->getTemplateInstance();
    puppet->playAnim("wave", false);
    // Both calls go to the same track, so the second replaces the first together with its loop
    // flag.
    puppet->playAnim("bow", true);
    EXPECT_EQ(playing(*puppet), "bow looping");
    EXPECT_EQ(puppet->currentTrack(), puppet->figure().current(0));

    puppet->setTimeScale(2);
    EXPECT_EQ(puppet->figure().timeScale(), 2);
    puppet->recycle();
    EXPECT_EQ(puppet->timeScale(), 1);
    // Recycling resets the controller's own speed at once, but the skeleton keeps 2 until the
    // figure is taken from the pool again.
    EXPECT_EQ(puppet->figure().timeScale(), 2);
    puppet = pool->getTemplateInstance();
    EXPECT_EQ(puppet->figure().timeScale(), 1);
}

}  // namespace
}  // namespace Kestin::Orvale
