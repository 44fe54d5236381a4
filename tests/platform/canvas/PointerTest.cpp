/*
 * Sends pointer and key events through the canvas input path and checks who hears them and in what
 * order. A Listener adds a word to a string for each event it handles, and take hands the string
 * over and empties it, so a check covers what came since the last take. Other tests ask HitTest
 * directly which object lies at a point or would receive a tap there. Points are in screen pixels
 * with y growing upwards, and 270, 480 is the middle of the canvas.
 */
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/input/BoxCollider2D.h"
#include "platform/canvas/input/HitTest.h"
#include "platform/canvas/widgets/Button.h"
#include "platform/canvas/widgets/Slider.h"
#include "platform/canvas/widgets/Toggle.h"
#include "platform/device/Screen.h"
#include "tests/platform/support/CanvasFixture.h"

namespace Platform {
namespace {

using testing::ElementsAre;

// Handles all the events checked here, so an extra or missing one shows up as much as a wrong
// order. Each word ends in a space, which the expected strings have to repeat.
class Listener : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public ISelectHandler,
                 public IDeselectHandler,
                 public ISubmitHandler,
                 public ICancelHandler {
public:
    std::string take() { return std::exchange(heard, {}); }

    void onPointerEnter(PointerEvent&) override { heard += "enter "; }
    void onPointerExit(PointerEvent&) override { heard += "exit "; }
    void onPointerDown(PointerEvent&) override { heard += "down "; }
    void onPointerUp(PointerEvent&) override { heard += "up "; }
    void onPointerClick(PointerEvent& event) override {
        // Quick repeats raise the count, giving click1 and then click2. Buttons other than the
        // left are written as other.
        heard += fmt::format("{}{} ", event.button == PointerButton::Left ? "click" : "other", event.clickCount);
    }
    void onSelect() override { heard += "select "; }
    void onDeselect() override { heard += "deselect "; }
    void onSubmit() override { heard += "submit "; }
    void onCancel() override { heard += "cancel "; }

private:
    std::string heard;
};

class PointerTest : public Testing::CanvasFixture {
protected:
    static constexpr Vector2 middle{270, 480};

    static std::string hitAt(Vector2 point) {
        // A null object means that nothing was hit, so no node in these tests may itself be named
        // "nothing".
        const SceneObject* hit = HitTest::at(point).object;
        return hit ? hit->name() : "nothing";
    }
};

TEST_F(PointerTest, EventsReachEveryEnabledHandlerOfTheNearestAncestor) {
    show(R"(<node name="outer"><node name="inner"><node><Image/></node></node></node>)");
    auto& outer = node("outer").addComponent<Listener>();
    auto& first = node("inner").addComponent<Listener>();
    auto& second = node("inner").addComponent<Listener>();

    tap(middle);
    tap(middle);
    // Half a second breaks the run of clicks, so the third tap counts from 1 again.
    wait(0.5);
    tap(middle);
    EXPECT_EQ(first.take(), "enter select down up click1 down up click2 down up click1 ");
    EXPECT_EQ(second.take(), "enter select down up click1 down up click2 down up click1 ");
    // Presses stop at inner, the nearest object with handlers, while entering is told to outer as
    // well.
    EXPECT_EQ(outer.take(), "enter ");

    send(InputEvent::keyDown(Key::Return));
    send(InputEvent::keyDown(Key::Escape));
    press(middle);
    // Let go away from the object, so exit comes before up and no click follows. The tap on empty
    // space then takes the selection away.
    release({0, 0});
    tap({0, 0});
    EXPECT_EQ(first.take(), "submit cancel down exit up deselect ");

    first.setEnabled(false);
    second.setEnabled(false);
    // Drops what outer heard during the steps above. With both listeners on inner disabled, the
    // presses below now go up to outer.
    outer.take();
    send(InputEvent::pointerDown(middle, PointerButton::Right));
    send(InputEvent::pointerUp(middle, PointerButton::Right));
    send(InputEvent::pointerLeave());
    // There is no select in this list: the right button clicks without selecting.
    EXPECT_EQ(outer.take(), "enter down up other1 exit ");
}

TEST_F(PointerTest, ADragCancelsTheClickButAShakyTapDoesNot) {
    show(R"(<node name="free" at="0 300"><Image/></node>
        <node size="200"><ScrollView content="content"/>
            <node name="content" size="200 900"><node name="listed"><Image/></node></node></node>)");
    auto& free = node("free").addComponent<Listener>();
    auto& listed = node("listed").addComponent<Listener>();

    drag(centreOf("free"), {20, 0});
    EXPECT_EQ(free.take(), "enter select down up click1 ");
    drag(middle, {0, 4});
    EXPECT_EQ(listed.take(), "enter select down up click1 ");
    // Inside a scroll view a move of 40 is a drag. The listener gets its up while the pointer is
    // still held, and the real release later brings nothing more.
    pull(middle, {0, 40});
    EXPECT_EQ(listed.take(), "down up ");
    release(middle + Vector2(0, 40));
    EXPECT_EQ(listed.take(), "");
}

TEST_F(PointerTest, HitsRespectOrderMasksGroupsAndSorting) {
    show(R"(<node name="back" anchor="fill"><Image/></node>
        <node name="lifted" at="0 -300"><Canvas overrideSorting="true" sortingOrder="1"/><Image/></node>
        <node name="cover" at="0 -300"><Image/></node>
        <node name="group"><CanvasGroup/><RectMask/><node name="wide" size="400 50"><Image/></node></node>
        <node><Image raycastTarget="false"/></node>)");
    EXPECT_EQ(hitAt(middle), "wide");
    // wide reaches 200 to either side, but the mask on the 100 wide group cuts it off at 50.
    EXPECT_EQ(hitAt(middle + Vector2(100, 0)), "back");
    get<CanvasGroup>("group").setBlocksRaycasts(false);
    EXPECT_EQ(hitAt(middle), "back");

    // lifted comes before cover in the tree and wins by its sorting order alone. Without the
    // override, tree order decides again.
    EXPECT_EQ(hitAt({270, 180}), "lifted");
    get<Canvas>("lifted").setOverrideSorting(false);
    EXPECT_EQ(hitAt({270, 180}), "cover");
    rect("cover").setLocalScale(Vector3(0));
    EXPECT_EQ(hitAt({270, 180}), "lifted");
    rect("back").setAsLastSibling();
    EXPECT_EQ(hitAt({270, 180}), "back");
    node("back").destroyNow();
    // cover is still scaled to nothing, so with this canvas off no image is left to hit here.
    get<Canvas>("lifted").setEnabled(false);
    EXPECT_EQ(hitAt({270, 180}), "nothing");
}

TEST_F(PointerTest, TheOverlayScalesWithTheScreen) {
    show(R"(<node name="corner" anchor="top-right"><Image/></node>)");
    Screen::setSize(1080, 2400);
    frame();
    // 1080 is twice the canvas width of 540, so 2400 pixels of height become 1200 units. The
    // corner's 100 units cover 200 pixels, which puts it at 1080 - 200 = 880 and 2400 - 200 =
    // 2200.
    EXPECT_EQ(get<Canvas>("canvas").scaleFactor(), 2);
    EXPECT_EQ(rect("canvas").rect().size(), Vector2(540, 1200));
    EXPECT_THAT(rect("corner").worldBounds(), Testing::IsRect(880, 2200, 200, 200));
}

TEST_F(PointerTest, CollidersAndWorldCanvasesAreHitThroughTheCamera) {
    show(R"(<node name="hud" at="0 30" size="20"><Image/></node>)");
    SceneObject& world = make(R"(<node>
        <node name="camera" position="0 10 -10"><Camera orthographicSize="4.8"/><ColliderRaycaster/></node>
        <node name="chest" position="0 10"><BoxCollider2D size="2 1"/></node>
        <node name="sign" position="0.8 10" size="40" scale="0.01"><Canvas mode="World"/><Image/></node></node>)");
    SceneObject& chest = world.transform().find("chest")->sceneObject();
    auto& listener = chest.addComponent<Listener>();

    // An orthographic size of 4.8 shows 9.6 world units over 960 pixels, so one unit is 100
    // pixels. The chest reaches 100 to either side and 50 up and down, the sign is 40 wide around
    // a point 80 to the right, and 60 below the middle misses both.
    EXPECT_EQ(hitAt(middle + Vector2(0, 30)), "hud");
    EXPECT_EQ(hitAt(middle + Vector2(80, 0)), "sign");
    EXPECT_EQ(hitAt(middle + Vector2(0, -60)), "nothing");
    tap(HitTest::tapPointOf(chest).value());
    // The pointer is still over the chest after 40 pixels, yet this is a drag and ends without a
    // click.
    drag(middle, {-40, 0});
    EXPECT_EQ(listener.take(), "enter select down up click1 down up ");
    chest.getComponent<BoxCollider2D>()->setEnabled(false);
    EXPECT_EQ(hitAt(middle), "nothing");
}

TEST_F(PointerTest, TappablesAreThoseThatATapWouldReach) {
    show(R"(<node name="covered"><Image/><Button/></node>
        <node name="peeking" at="0 70"><Image/><Button/><node name="caption" size="10"/></node>
        <node size="160"><Image/></node>
        <node name="off" at="0 -200"><Image/><Button interactable="false"/></node>
        <node name="outside" at="900 0"><Image/><Button/></node>)");
    // The last image but two hides 80 each way from the middle. covered lies wholly beneath it,
    // while peeking spans 20 to 120 above the middle and shows from 80 up, so a tap at its own
    // centre, 70, would miss it.
    const auto tappables = HitTest::tappables();
    ASSERT_EQ(tappables.size(), 1u);
    EXPECT_EQ(HitTest::tapTargetAt(tappables[0].point), &node("peeking"));
    EXPECT_FALSE(HitTest::tapPointOf(node("covered")));
    EXPECT_FALSE(HitTest::tapPointOf(node("outside")));
}

// What is fading in unseen, or was only just switched on, shields what lies beneath it but takes no tap itself until it
// has been drawn with something to see.
TEST_F(PointerTest, WhatThePlayerHasYetToSeeTakesNoTapButShieldsWhatIsBeneath) {
    show(R"(<node name="under" anchor="fill"><Image/></node>
        <node name="popup" anchor="fill"><CanvasGroup alpha="0"/><Image/><node name="ok"><Image/><Button/></node></node>)");
    auto& under = node("under").addComponent<Listener>();
    auto& ok = node("ok").addComponent<Listener>();
    EXPECT_THAT(HitTest::tappables(), testing::IsEmpty());
    tap(middle);
    EXPECT_EQ(ok.take(), "enter ");
    EXPECT_EQ(under.take(), "");

    get<CanvasGroup>("popup").setAlpha(1);
    frame();
    ASSERT_EQ(HitTest::tappables().size(), 1u);
    tap(middle);
    EXPECT_EQ(ok.take(), "select down up click1 ");

    node("popup").setActive(false);
    // Off and on again with no frame between, so the button has not been drawn since and the next
    // tap does not press it. By the tap after that it has been drawn.
    node("popup").setActive(true);
    tap(middle);
    EXPECT_EQ(ok.take(), "deselect ");
    tap(middle);
    EXPECT_EQ(ok.take(), "select down up click1 ");

    // While this function returns true a tap presses neither object, though it still clears the
    // selection.
    EventSystem::instance().setShield([] { return true; });
    tap(middle);
    EventSystem::instance().setShield(nullptr);
    EXPECT_EQ(ok.take(), "deselect ");
    EXPECT_EQ(under.take(), "");
}

TEST_F(PointerTest, TheBackKeyComesInItsPlaceAmongTheFramesInput) {
    show(R"(<node name="button"><Image/><Button/></node>)");
    auto& listener = node("button").addComponent<Listener>();
    std::string heard;
    // Taking what the button has heard so far fixes the key's place among the events: down falls
    // before it and up after it. The lambda refers to locals, so the handler has to be cleared
    // before the test returns.
    EventSystem::instance().setBackKeyHandler([&] { heard += listener.take() + "back "; });
    Input::post(InputEvent::pointerDown(middle));
    Input::post(InputEvent::keyDown(Key::Escape));
    Input::post(InputEvent::keyUp(Key::Escape));
    Input::post(InputEvent::pointerUp(middle));
    Input::post(InputEvent::keyDown(Key::Escape));
    frame();
    EventSystem::instance().setBackKeyHandler(nullptr);
    // cancel follows back both times: the handler runs before the selected button hears of the
    // key.
    EXPECT_EQ(heard + listener.take(), "enter select down back cancel up click1 back cancel ");
}

TEST_F(PointerTest, AButtonShowsThePressAndMayDestroyItself) {
    show(R"(<node name="group"><CanvasGroup/><node name="button"><Image/><Button/></node></node>)");
    auto& button = get<Button>("button");
    int clicks = 0;
    auto counting = button.onClick().addListener([&] { ++clicks; });

    press(middle);
    EXPECT_LT(button.drawScale(), 1);
    EXPECT_LT(button.targetGraphic()->tint().r, 1);
    release(middle);
    wait(0.2);
    EXPECT_EQ(button.drawScale(), 1);
    EXPECT_EQ(button.targetGraphic()->tint(), Color::white());
    // The press left the button selected, so Return clicks it a second time.
    send(InputEvent::keyDown(Key::Return));
    EXPECT_EQ(clicks, 2);

    get<CanvasGroup>("group").setInteractable(false);
    tap(middle);
    EXPECT_EQ(clicks, 2);

    get<CanvasGroup>("group").setInteractable(true);
    // The button goes while its own click is being reported. The first tap raises the count from 2
    // to 3 and the second finds no button, and the reference held in button must not be used from
    // here on.
    auto destroying = button.onClick().addListener([&] { node("group").destroyNow(); });
    tap(middle);
    tap(middle);
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(EventSystem::instance().selectedObject(), nullptr);
}

TEST_F(PointerTest, AToggleGroupKeepsOneOnAndReportsRealChangesOnly) {
    show(R"(<node name="tabs"><ToggleGroup/>
        <node name="a" at="-100 0"><Image/><Toggle group="tabs" isOn="true" whileOn="mark"/><node name="mark"/></node>
        <node name="b" at="100 0"><Image/><Toggle group="tabs"/></node></node>)");
    std::vector<std::string> changes;
    const auto watch = [&](std::string name) {
        // Indexing the literal with the bool picks the minus for off and the plus for on. name is
        // captured by value because the lambda outlives the call to watch.
        return get<Toggle>(name).onValueChanged().register_([&, name](bool on) { changes.push_back(name + "-+"[on]); });
    };
    const auto a = watch("a"), b = watch("b");

    // a is already on and the group will not be left with none on, and b is already off, so the
    // first two steps report nothing. The third turns a off before it turns b on.
    tap(centreOf("a"));
    get<Toggle>("b").setIsOn(false);
    tap(centreOf("b"));
    EXPECT_THAT(changes, ElementsAre("a-", "b+"));
    EXPECT_FALSE(node("mark").activeSelf());

    get<ToggleGroup>("tabs").setAllowSwitchOff(true);
    tap(centreOf("b"));
    EXPECT_EQ(get<ToggleGroup>("tabs").activeToggle(), nullptr);
}

TEST_F(PointerTest, ASliderFollowsThePointerWithinItsLimits) {
    show(R"(<node name="slider" size="200 20"><Image/>
        <Slider maxValue="10" wholeNumbers="true" fillRect="fill" handleRect="knob"/>
        <node name="fill" anchor="fill"/><node name="knob" size="60"><Image/></node></node>)");
    auto& slider = get<Slider>("slider");
    std::vector<float> values;
    const auto watching = slider.onValueChanged().register_([&](float value) { values.push_back(value); });

    // 141 of 200 along the track is 7.05 out of 10, rounded to 7, which fills 140.
    tap(middle + Vector2(41, 0));
    EXPECT_THAT(placeOf("fill"), Testing::IsRect(0, 0, 140, 20));
    press(centreOf("knob") + Vector2(25, 0));  // grasping the knob off its middle does not move it
    // The pointer keeps its 25 off the knob's middle, so going to 5 off it takes the knob back by
    // 20, one whole step from 7 to 6.
    moveTo(centreOf("knob") + Vector2(5, 0));
    moveTo({539, 0});
    release({539, 0});
    // The value already stands at 10, so 99 is cut to the same number and not reported. Lowering
    // the limit to 4 does change it.
    slider.setValue(99);
    slider.setMaxValue(4);
    EXPECT_THAT(values, ElementsAre(7, 6, 10, 4));
}

}  // namespace
}  // namespace Platform
