/*
 * Checks tween binders, which wait on a node until an element starts their id, then drive one
 * quantity from a curve and report the end to the element. Tests bind a template, start or reset
 * an id and step frames of an eighth of a second. A run shows time zero in its first frame, so 0.5
 * s of curve needs five frames. Bars work differently: they take values instead of ids and move
 * their fill towards the target.
 */
#include "zustage/ui/animation/tweens/TweenBinder.h"

#include "platform/animation/particles/ParticleSystem.h"
#include "platform/assets/Assets.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/graphics/RawImage.h"
#include "platform/canvas/layout/LayoutElement.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/text/Label.h"
#include "zustage/ui/elements/Bars.h"
#include "zustage/ui/elements/TweenElement.h"

#include "AnimationBinderFixture.h"

namespace ZuStage {
namespace {

using namespace Platform;
using Testing::BoundTemplate;
using testing::ElementsAre;

class TweenBinderTest : public Testing::AnimationBinderFixture {
protected:
    // Ends are recorded by default; a test that needs another reaction replaces this callback.
    TweenBinderTest() { element.setTweenFinishCallback(recorder()); }

    TweenElement element;
};

TEST_F(TweenBinderTest, EachBinderOfAnIdRunsOnUnscaledTimeAndReportsItsOwnEnd) {
    const BoundTemplate view(element, R"(
        <node size="10"><CanvasGroup/>
          <WidgetCanvasGroupAlphaTweenBinder tweenId="show" alphaCurve="linear 0.5"/>
          <UniformScaleTweenBinder tweenId="show" scaleCurve="linear 0.25"/>
          <RotationTweenBinder tweenId="show" rotationCurveZ="0:0 1:90" triggerFinishCallback="false"/>
          <ScaleTweenBinder tweenId="hide"/>
        </node>)");
    const auto& group = view.get<CanvasGroup>();
    // With scaled time standing still, progress can only come from unscaled time.
    Time::setTimeScale(0);
    element.startTween("show");
    // The first curve value is applied by the start itself, before a frame has passed.
    EXPECT_EQ(group.alpha(), 0);
    eighths(2);
    element.startTween("show");  // the interrupted run reports nothing
    eighths(3);
    // The restart counts from zero: three frames reach 0.25 s of 0.5 s, hence 0.5. The scale curve
    // of 0.25 s is finished by then and gives the single report.
    EXPECT_EQ(group.alpha(), 0.5f);
    EXPECT_THAT(heard, ElementsAre("show"));
    eighths(20);
    // The second report is the alpha tween's. The rotation also ends, after 1 s, but has its
    // callback turned off.
    EXPECT_THAT(heard, ElementsAre("show", "show"));
    EXPECT_EQ(group.alpha(), 1);

    element.startTween("show");
    eighths(2);
    element.resetTween("show");
    eighths(20);
    EXPECT_EQ(group.alpha(), 0);
    EXPECT_EQ(heard.size(), 2u);
    // Binders are disabled when idle, and that includes the "hide" binder, which was not started
    // at all.
    for (const auto* binder : view.root().getComponents<TweenBinder>())
        EXPECT_FALSE(binder->enabled());
}

TEST_F(TweenBinderTest, StartsFromAStandingIdLoopsAndWaitsWhileHidden) {
    AutoPlayTweenElement looping("spin", true);
    const BoundTemplate view(looping, R"(
        <node size="10"><AnchoredPositionTweenBinder tweenId="spin" posCurveX="0:0 0.5:40"/></node>)");
    int ends = 0;
    const auto listening = view.get<TweenBinder>().onTweenEnd.addListener([&] { ++ends; });
    eighths(2);
    view.root().setActive(false);
    eighths(20);
    view.root().setActive(true);
    EXPECT_EQ(ends, 0);
    // A round of 0.5 s takes five frames. Two were shown before hiding, so three finish the first
    // round and five each the next two. Time spent hidden does not count.
    eighths(3 + 5 + 5);
    EXPECT_EQ(ends, 3);
}

TEST_F(TweenBinderTest, AnEndCallbackMayDestroyThePanel) {
    const BoundTemplate view(element, R"(<node><UniformScaleTweenBinder tweenId="hide" scaleCurve="0"/></node>)");
    // A handle can be tested after the object is gone, which a plain reference could not.
    const Handle<SceneObject> root = view.root();
    // The callback runs inside the binder's own update, so the binder must not touch its node
    // after reporting.
    element.setTweenFinishCallback([&](const std::string&) { root->destroyNow(); });
    element.startTween("hide");
    frame();
    EXPECT_FALSE(root);
}

// A table test: each row names a companion component, a binder, a way to read the driven value,
// and what to expect at half time and after a reset. The readers are lambdas without captures,
// because they are stored as plain function pointers.
TEST_F(TweenBinderTest, EveryKindDrivesItsQuantity) {
    using Read = float (*)(SceneObject&);
    const Read x = [](SceneObject& node) { return node.rectTransform().anchoredPosition().x; };
    const Read anchor = [](SceneObject& node) { return node.rectTransform().anchorMax().x; };
    const Read angle = [](SceneObject& node) { return node.transform().eulerAngles().z; };
    const Read alpha = [](SceneObject& node) { return node.getComponent<Graphic>()->color().a; };
    const struct {
        std::string beside, binder;
        Read read;
        float halfway, afterReset;
    } cases[] = {
        {"<Image/>", "WidgetAlphaTweenBinder alphaCurve='linear 1'", alpha, 0.5f, 0},
        {"<CanvasText/>", "WidgetTextAlphaTweenBinder alphaCurve='linear 1'", alpha, 0.5f, 0},
        {"<SpriteRenderer/>", "SpriteRendererAlphaTweenBinder alphaCurve='linear 1'",
         [](SceneObject& node) { return node.getComponent<SpriteRenderer>()->color().a; }, 0.5f, 0},
        {"<CanvasParticles/>", "ParticleMaxAlphaTweenBinder alphaCurve='linear 1'",
         [](SceneObject& node) { return node.getComponent<ParticleSystem>()->startColor().evaluate(0, 1).a; }, 0.5f, 0},
        {"", "AnchoredDestPositionTweenBinder destination='30 0' lerpCurve='linear 1'", x, 20, 30},
        {"", "AnchoredDestPositionTweenBinder destination='30 0' lerpCurve='0:0 1:4' setStartPosOnStartTween='false'",
         x, 30, 0},
        {"", "AnchorMinMaxTweenBinder lerpCurve='linear 1'", anchor, 0.75f, 1},
        {"", "WidgetAnchorMinMaxTweenBinder endMax='1' lerpCurve='linear 1'", anchor, 0.5f, 0},
        {"", "PositionPointTweenBinder startPoint='a' destPoint='b' lerpCurve='linear 1'", x, 150, 100},
        {"", "RotationTweenBinder rotationCurveZ='0:10 1:90'", angle, 50, 10},
        {"", "RotationPointTweenBinder destRotation='0 0 90' lerpCurve='linear 1'", angle, 45, 0},
        {"", "ScaleTweenBinder scaleCurveY='0:1 1:3'",
         [](SceneObject& node) { return node.transform().localScale().x * node.transform().localScale().y; }, 2, 1},
        {"<Image/>", "WidgetImageFillTweenBinder fillCurve='linear 1'",
         [](SceneObject& node) { return node.getComponent<Image>()->fillAmount(); }, 0.5f, 0},
        {"<RawImage uvRect='0 0 3 1'/>", "WidgetRawImageRectTweenBinder rectCurveX='linear 1'",
         [](SceneObject& node) { return node.getComponent<RawImage>()->uvRect().max().x; }, 3.5f, 3},
        {"<LayoutElement/>", "WidgetLayoutElementMinHeightTweenBinder curve='0:0 1:80'",
         [](SceneObject& node) { return node.getComponent<LayoutElement>()->layoutSizes(Vertical).min; }, 40, 0},
    };
    for (const auto& [beside, binder, read, halfway, afterReset] : cases) {
        // A new element for each row keeps a started id from carrying over. It is declared before
        // the view, so it outlives it.
        TweenElement own;
        const BoundTemplate view(own, "<node size='10'><node name='a' at='100 0'/><node name='b' at='200 0'/>"
                                      "<node name='it' at='10 0'>" +
                                          beside + "<" + binder + " tweenId='go'/></node></node>");
        own.startTween("go");
        // Five frames reach 0.5 s of the one-second curves.
        eighths(5);
        EXPECT_NEAR(read(view.object("it")), halfway, 1e-3) << binder;
        own.resetTween("go");
        EXPECT_NEAR(read(view.object("it")), afterReset, 1e-3) << binder;
    }
}

TEST_F(TweenBinderTest, FlipsPicturesCountsInTextAndLeavesASharedMaterialAlone) {
    for (const char* name : {"one", "two"})
        Assets::provide(name, std::make_shared<Sprite>(std::make_shared<Texture>(1, 1)));
    const auto shared = std::make_shared<Material>();
    Assets::provide("shine", shared);
    // Started before the template is bound, so the binders have to begin from the element's
    // standing state.
    element.startTween("go");
    const BoundTemplate view(element, R"(
        <node size="10"><Image material="shine"/>
          <WidgetImageMaterialPropertyTweenBinder tweenId="go" propertyName="offsetX" curve="2" disableImage="true"/>
          <WidgetSpriteSwapTweenBinder tweenId="go" repeatTime="0.6">
            <data><item sprite="one"/><item sprite="two" time="0.2"/></data>
          </WidgetSpriteSwapTweenBinder>
          <node><CanvasText/><WidgetTextFormatFloatTweenBinder tweenId="go" curve="0:1 0.5:2.5" format="x{0}"/></node>
        </node>)");
    const auto& image = view.get<Image>();
    EXPECT_EQ(image.sprite()->name(), "one");
    wait(1);
    // At 1 s the second round of 0.6 s is 0.4 s old, past the 0.2 s at which "two" takes over.
    EXPECT_EQ(image.sprite()->name(), "two");
    EXPECT_EQ(view.get<Label>().text(), "x2.50");
    EXPECT_TRUE(image.enabled());
    EXPECT_EQ(image.material()->getFloat("offsetX"), 2);
    // The tween writes to a material of the image's own; writing to the shared one would alter
    // other graphics that use it.
    EXPECT_EQ(shared->getFloat("offsetX"), 0);

    element.resetTween("go");
    EXPECT_EQ(image.sprite()->name(), "one");
    // A reset shows the first sprite again and, because of disableImage, turns the image off.
    EXPECT_FALSE(image.enabled());
}

TEST_F(TweenBinderTest, ABarArrivesOnceGoesOnAfterBeingHiddenAndTakesATargetFromItsEndCallback) {
    // Both binders need 0.5 s from 0.75 to 0.25: one moves at 1 per second, the other waits 0.25 s
    // and then moves for 0.25 s.
    for (const std::string binder : {"WidgetImageFillTweenedBinder fillRate='1'",
                                     "WidgetSlicedFillImageTweenBinder delay='0.25' tweenDuration='0.25'"}) {
        TweenedBar bar;
        bar.updateMinMax(0, 100);
        const BoundTemplate view(bar, "<node size='10'><SlicedFilledImage/><" + binder + "/></node>");
        std::vector<float> steps, ends;
        bar.setFillUpdateCallBack([&](float fill) { steps.push_back(fill); });
        bar.setFillFinishCallback([&] {
            // Reading the image here proves that the final fill is in place before the callback is
            // made.
            ends.push_back(view.get<Image>().fillAmount());
            // Only the first end sets a new target. It is set from within the callback, so the
            // binder must not overwrite it on the way out.
            if (ends.size() == 1)
                bar.setTarget(100);
        });

        bar.setCurrent(75, 25);
        eighths(2);
        view.root().setActive(false);
        // Hiding halfway must neither finish the movement nor restart it: 0.5 still appears as a
        // step and the end is told once.
        view.root().setActive(true);
        eighths(2);
        EXPECT_THAT(steps, testing::Contains(0.5f)) << binder;
        EXPECT_THAT(ends, ElementsAre(0.25f)) << binder;
        eighths(20);
        EXPECT_THAT(ends, ElementsAre(0.25f, 1)) << binder;
    }
}

}  // namespace
}  // namespace ZuStage
