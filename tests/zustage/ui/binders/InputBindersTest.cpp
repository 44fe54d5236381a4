/*
 * Sends pointer and keyboard events to bound widgets and checks which callbacks reach the element,
 * and in which order. Callbacks are first registered by name, then a template is bound, and their
 * calls collect in one list with the argument appended. Several tests bind again in a loop and
 * destroy the canvas after each round, so that an old widget cannot answer the next press. The
 * last group follows one highlight shared by two buttons and reads where it stands.
 */
#include "../BoundCanvas.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/text/InputField.h"
#include "platform/canvas/widgets/Slider.h"
#include "platform/canvas/widgets/Toggle.h"

using namespace Platform;
using namespace testing;

namespace ZuStage {
namespace {

class InputBinders : public Testing::BoundCanvas {
protected:
    void bindButton(const std::string& binder) {
        // More callbacks are registered than a single case expects, so an unwanted one shows up in
        // the list too.
        listen({"leftClickCallback", "doubleClickCallback", "rightClickCallback", "submitCallback",
                "leftLongPressCallback", "longPressHoverCallback"});
        bind("<node name='button'><Image/><Button/>" + binder + "</node>");
    }
    void hold(double seconds) {
        press(middle);
        wait(seconds);
        release(middle);
    }
    void hit(Platform::Key key) {
        send(InputEvent::keyDown(key));
        send(InputEvent::keyUp(key));
    }

    // The point where the centred widgets of these templates are hit.
    const Vector2 middle{270, 480};
};

TEST_F(InputBinders, ClicksReachTheElementWhileTheButtonIsInteractable) {
    bindButton("<WidgetButtonBinder useDoubleClick='true' canChangeInteractable='true'/>");
    // The second tap completes a double click and the third counts as a new single click, so three
    // taps give left, double, left.
    for (int i = 0; i < 3; ++i)
        tap(middle);
    send(InputEvent::pointerDown(middle, PointerButton::Right));
    send(InputEvent::pointerUp(middle, PointerButton::Right));
    // Return goes to the selected widget, which is the button after the taps.
    hit(Key::Return);
    EXPECT_THAT(takeCalls(), ElementsAre("leftClickCallback", "doubleClickCallback", "leftClickCallback",
                                         "rightClickCallback", "submitCallback"));
    set("interactable", false);
    tap(middle);
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(InputBinders, HoverAndSelectionAreReported) {
    listen({"hoverCallback", "selectCallback", "deselectCallback", "cancelCallback", "leftMouseDownCallback",
            "leftMouseUpCallback"});
    bind("<node><Image/><Button/><WidgetButtonUpDownBinder selectOnHover='true'/></node>");
    tap(middle);
    hit(Key::Escape);
    tap({5, 5});
    // Selection comes before the hover report because selectOnHover acts as the pointer enters.
    // Tapping the empty corner first ends the hover and then removes the selection.
    EXPECT_THAT(calls, ElementsAre("selectCallback", "hoverCallback True", "leftMouseDownCallback",
                                   "leftMouseUpCallback", "cancelCallback", "hoverCallback False", "deselectCallback"));
}

TEST_F(InputBinders, WhatAHeldPressCallsDependsOnTheBinder) {
    const std::string click = "leftClickCallback";
    const std::string withSupport = "<WidgetButtonMobileSupport/><WidgetButtonBinder mobileSupport='.'/>";
    // The same press means different things: a click on pressing down, clicks repeated while held,
    // or one long press in place of the click. For the long-press hold, 0.9 s gives one click and
    // 1.5 s gives three.
    const std::tuple<std::string, double, Names> cases[] = {
        {"<WidgetPointerDownBinder/>", 1, {click}},
        {"<WidgetButtonHoldBinder/>", 1, Names(4, click)},
        {"<WidgetButtonLongPressHoldBinder/>", 0.9, {click}},
        {"<WidgetButtonLongPressHoldBinder/>", 1.5, Names(3, click)},
        {"<WidgetButtonLongPressBinder/>", 0.4, {click}},
        {"<WidgetButtonLongPressBinder/>", 1.2, {"leftLongPressCallback"}},
        {withSupport, 0.4, {"longPressHoverCallback False", click}},
        {withSupport, 1.5, {"longPressHoverCallback True", "longPressHoverCallback False"}}};
    for (const auto& [binder, seconds, expected] : cases) {
        bindButton(binder);
        hold(seconds);
        // Time goes on after the release, so a binder that kept repeating would add calls and fail
        // the comparison.
        wait(2);
        EXPECT_EQ(takeCalls(), expected) << binder << seconds;
        canvas->destroyNow();
    }
}

TEST_F(InputBinders, AButtonHiddenInMidPressForgetsIt) {
    for (const std::string binder :
         {"WidgetButtonHoldBinder", "WidgetButtonLongPressHoldBinder", "WidgetButtonLongPressBinder"}) {
        bindButton("<" + binder + "/>");
        // Replaces the recorder, so that a binder which clicks during the press is hidden by its
        // own callback. The property set after the press covers binders that have not clicked by
        // then.
        element.setCallback("leftClickCallback", [this] { set("enable", false); });
        press(middle);
        set("enable", false);
        release(middle);
        // The recorder is put back before the widget is shown again; a press remembered from
        // before would now be noted.
        listen({"leftClickCallback"});
        set("enable", true);
        wait(2);
        EXPECT_THAT(takeCalls(), IsEmpty()) << binder;
        canvas->destroyNow();
    }
}

TEST_F(InputBinders, TogglesAndSlidersReportTheirFirstValueAndRealChanges) {
    listen({"toggle", "sliderCallback"});
    bind("<node name='toggle'><Image/><Toggle isOn='true'/><WidgetToggleBinder canChangeValue='true'/></node>");
    set("value", true);
    tap(middle);
    // The first value is reported although the toggle was already on; after that only the change
    // made by the tap follows.
    EXPECT_THAT(takeCalls(), ElementsAre("toggle True", "toggle False"));
    canvas->destroyNow();

    set("value", 7.f);
    set("max", 10.f);
    bind(R"(<node name='slider' size='200 20'><Image/><Slider/>
              <WidgetSliderBinder canChangeMinMax='true' canChangeCurrent='true'/></node>)");
    tap(middle);
    // The value 7 is reported unclipped, so the maximum of 10 counts from the start. A tap in the
    // middle of the track then gives half the range, 5.
    EXPECT_THAT(calls, ElementsAre("sliderCallback 7", "sliderCallback 5"));
}

TEST_F(InputBinders, AnInputFieldKeepsItsLimitAndTellsHowTheEditEnded) {
    listen({"inputCallback", "submitCallback", "cancelCallback"});
    bind(R"(<node name='field'><Image/><InputField characterLimit='5' textComponent='text'/>
              <WidgetInputFieldBinder canChangeValue='true' canChangeCharacterLimit='true'/>
              <node name='text' anchor='fill'><CanvasText/></node></node>)");
    set("inputValue", "Émberwick");
    set("characterLimit", 3);
    // Return ends the first edit with a submit, Escape the second with a cancel. The third is
    // ended by tapping elsewhere and calls neither of them.
    for (const auto key : {Key::Return, Key::Escape}) {
        tap(middle);
        hit(key);
    }
    tap(middle);
    tap({5, 5});
    set("enable", false);
    // The limit counts characters, not bytes: "Émber" has five letters, though É takes two bytes
    // in UTF-8. Lowering the limit to 3 shortens the text already there and reports it.
    EXPECT_THAT(calls, ElementsAre("inputCallback Émber", "inputCallback Émb", "submitCallback", "cancelCallback",
                                   "inputCallback "));
}

// A screen that is not shown goes on refreshing its tabs, and a tab that turns on asks for the selection.
TEST_F(InputBinders, OnlyAWidgetThatIsShownTakesTheKeyboardFromAFieldWhenCodeSelectsIt) {
    for (const bool shown : {false, true}) {
        // The field's binder ignores selectElement, so setting the property can only concern the
        // tab.
        bind(R"(<node name='field'><Image/><InputField textComponent='text'/>
                  <WidgetInputFieldBinder canSelectElement='false'/>
                  <node name='text' anchor='fill'><CanvasText/></node></node>
                <node name='tab' at='0 300' size='100 40'><Image/><Button/><WidgetButtonBinder/></node>)");
        const InputField& field = get<InputField>("field");
        tap(middle);
        send(InputEvent::typed("Ne"));
        node("tab").setActive(shown);
        set("selectElement", true);
        send(InputEvent::typed("w"));
        hit(Key::Backspace);
        send(InputEvent::typed("x"));
        // A hidden tab leaves the field editing: "Ne" gains w, loses it to Backspace and gains x,
        // giving "Nex". A shown tab takes the selection, and none of the three inputs reach the
        // field.
        EXPECT_EQ(field.isEditing(), !shown) << "shown " << shown;
        EXPECT_EQ(field.text(), shown ? "Ne" : "Nex") << "shown " << shown;
        set("selectElement", false);
        canvas->destroyNow();
    }
}

TEST_F(InputBinders, ASwipeCountsInTheDirectionsOfItsThresholds) {
    listen({"dragClickCallBack"});
    bind("<node anchor='fill'><Image/><WidgetSwipeBinder swipeThreshold='-100 80'/></node>");
    // The sign of a threshold picks the direction: at least 100 to the left or 80 upwards. The
    // opposite ways do not count, and a diagonal that passes both thresholds still makes one call.
    const std::pair<Vector2, int> cases[] = {
        {{-150, 0}, 1}, {{150, 0}, 0}, {{0, -150}, 0}, {{50, 120}, 1}, {{-150, 150}, 1}};
    for (const auto& [way, count] : cases) {
        drag(middle, way);
        EXPECT_THAT(takeCalls(), SizeIs(count)) << way.x << " " << way.y;
    }
}

TEST_F(InputBinders, AColliderInTheWorldTakesClicksWhileItIsInteractable) {
    listen({"leftClickCallback"});
    make("<node position='0 0 -10'><Camera/><ColliderRaycaster/></node>");
    SceneObject& chest = make(R"(<node><ZuScope/><BoxCollider2D/><node name='chain'/>
        <ColliderInteractableBinder canChangeInteractable='true' disableState='chain'/></node>)");
    // The chest stands outside the bound canvas, so its scope is given the element's properties by
    // hand.
    chest.getComponent<ZuScope>()->setProperty(element.map());
    for (const bool interactable : {true, false}) {
        set("interactable", interactable);
        tap(middle);
        EXPECT_THAT(takeCalls(), SizeIs(interactable ? 1 : 0));
        // The chain is the object shown for the disabled state, hence active exactly when clicks
        // are refused.
        EXPECT_EQ(chest.transform().child(0).sceneObject().activeSelf(), !interactable);
    }
}

class Highlights : public InputBinders {
protected:
    void bindPair(const std::string& highlighter) {
        // The highlighter text is pasted in as the start of a tag, so it may carry extra
        // attributes after the component name.
        const std::string parts =
            "><Image/><Button/><WidgetButtonBinder/><" + highlighter + " graphic='glow' relocate='true'/></node>";
        bind("<node name='glow'><PositionToTween/></node><node name='a' at='-100 0'" + parts +
             "<node name='b' at='100 0'" + parts);
    }
    void select(std::string_view name) { get<Selectable>(name).select(); }
    /// The name of the button that the highlight is on.
    std::string lit() const {
        // Visibility is checked first, since a hidden highlight still has a position.
        if (!node("glow").activeSelf())
            return "none";
        return centreOf("glow") == centreOf("a") ? "a" : centreOf("glow") == centreOf("b") ? "b" : "between";
    }
};

TEST_F(Highlights, ASharedHighlightGlidesToTheSelectionAndFollowsIt) {
    bindPair("SelectedTweenGraphic tween='glow'");
    EXPECT_EQ(lit(), "none");
    select("a");
    // The highlight sets out from the centre between the buttons and has not arrived right after
    // the selection.
    EXPECT_EQ(lit(), "between");
    wait(2);
    node("b").setActive(false);
    // Switching the unselected button off and on must not pull the highlight away from "a".
    node("b").setActive(true);
    rect("a").setAnchoredPosition({-100, 200});
    frame();
    // The selected button has moved, and one frame is enough for the highlight to be at its new
    // place.
    EXPECT_EQ(lit(), "a");
}

TEST_F(Highlights, AfterTheFirstSelectionOnlyAClickMovesAButtonHighlight) {
    bindPair("ButtonSelectedGraphic");
    select("a");
    EXPECT_EQ(lit(), "a");
    select("b");
    // Selecting "b" from code clears the highlight from "a" without moving it over; the click
    // below does that.
    EXPECT_EQ(lit(), "none");
    tap(centreOf("b"));
    EXPECT_EQ(lit(), "b");
}

TEST_F(Highlights, AHoverHighlightStaysOnlyOnTheSelectedWidget) {
    bindPair("HoverGraphic");
    moveTo(centreOf("a"));
    EXPECT_EQ(lit(), "a");
    moveTo({5, 5});
    EXPECT_EQ(lit(), "none");
    tap(centreOf("b"));
    moveTo({5, 5});
    // The tap selected "b", so its highlight outlasts the hover, unlike the one on "a" before.
    EXPECT_EQ(lit(), "b");
}

}  // namespace
}  // namespace ZuStage
