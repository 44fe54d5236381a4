/*
 * Checks how a widget's interaction states turn into announcements, animation clips and sounds.
 * The fixture puts a node built from markup under a canvas and ties it to one element, so a test
 * can act from two sides: with pointer input, or by setting properties on the element. A spy
 * component records the states its base class hands over, while the clip and sound tests read the
 * node's scale and a recorder.
 */
#include "platform/assets/ComponentRegistry.h"
#include "tests/zustage/support/SoundRecorder.h"
#include "zustage/services/audio/WidgetAudioManager.h"
#include "zustage/ui/animation/triggers/WidgetEventTriggerBase.h"

#include "AnimationBinderFixture.h"

namespace ZuStage {
namespace {

using namespace Platform;
using Testing::BoundTemplate;
using testing::ElementsAre;

class TriggerSpy : public WidgetEventTriggerBase {
public:
    std::vector<State> announced;

private:
    void triggerState(State state) override { announced.push_back(state); }
};
REGISTER_COMPONENT(TriggerSpy);

class EventTriggerTest : public Testing::AnimationBinderFixture {
protected:
    // The canvas has to exist before widget() runs, since that takes the canvas's transform as the
    // parent.
    EventTriggerTest() { show(""); }

    BoundTemplate widget(const std::string& components) {
        return {element, "<node name='widget' size='100'><Image/>" + components + "</node>", &canvas->transform()};
    }

    UIElement element;
};

TEST_F(EventTriggerTest, AnnouncesEachChangeByPriority) {
    using enum WidgetEventTriggerBase::State;
    element.setProperty(BinderProperty::interactable, false);
    const auto view = widget("<TriggerSpy monitorInteractable='true' selectType='Binder'/>");
    auto& announced = view.get<TriggerSpy>().announced;
    const Vector2 middle = centreOf("widget");
    tap(middle);
    EXPECT_THAT(announced, ElementsAre());

    element.setProperty(BinderProperty::interactable, true);
    send(InputEvent::pointerDown(middle, PointerButton::Right));
    tap(middle);
    // The pointer still rests on the widget after the refused tap, so enabling it announces
    // Highlighted at once. The right button adds nothing, and the left tap gives the other three.
    EXPECT_THAT(std::exchange(announced, {}), ElementsAre(Highlighted, Pressed, Highlighted, Submitted));

    press(middle);
    element.setProperty(BinderProperty::interactable, false);
    element.setProperty(BinderProperty::selectElement, true);
    // Selected arrives although the widget is still not interactable, so selection outranks
    // Disabled, which in turn outranks the press that is still held.
    EXPECT_THAT(announced, ElementsAre(Pressed, Disabled, Selected));
}

TEST_F(EventTriggerTest, AClipThatCannotBeInterruptedIsCaughtUpWithUnlessThatIsMuted) {
    for (const bool muted : {false, true}) {
        const auto view = widget(fmt::format(R"(
            <AnimationPlayer/>
            <WidgetAnimationEventTrigger>
              <settings>
                <item state="Normal"><clip><AnimationClip><animate scale="1"/></AnimationClip></clip></item>
                <item state="Pressed" canInterrupt="false">
                  <clip><AnimationClip><animate scale="0:1 0.5:2"/></AnimationClip></clip>
                </item>
              </settings>
              <mixSettings><item from="Normal" to="Normal"/></mixSettings>
              <muteSettings><item from="Pressed" to="Normal" muted="{}"/></muteSettings>
            </WidgetAnimationEventTrigger>)",
                                             muted));
        const Transform& shape = view.root().transform();
        EXPECT_THAT(std::exchange(complaints, {}), ElementsAre(testing::HasSubstr("Invalid Mix Setting")));
        press(centreOf("widget"));
        // Letting go away from the widget leads to Normal. After 0.3 s the Pressed clip, 1 to 2
        // over 0.5 s, stands near 1.6 and so was not cut short. After 0.8 s the Normal clip has
        // set the scale back to 1, unless the change is muted and it stays at 2.
        release({1, 1});
        wait(0.3);
        EXPECT_GT(shape.localScale().x, 1.5f);
        wait(0.5);
        EXPECT_EQ(shape.localScale().x, muted ? 2 : 1);
    }
}

TEST_F(EventTriggerTest, EachStatePlaysItsLastNamedSound) {
    const auto sounds = std::make_shared<Testing::SoundRecorder>();
    WidgetAudioManager::setAudioManager(sounds);
    const auto view = widget(R"(
        <WidgetAudioEventTrigger><settings>
          <item state="Pressed" eventName="thud"/><item state="Pressed" eventName="tick"/><item state="Pressed"/>
          <item state="Submitted" eventName="chime"/>
        </settings></WidgetAudioEventTrigger>)");
    tap(centreOf("widget"));
    // The entry without a name neither loads anything nor displaces "tick"; "thud" is loaded but
    // not played.
    EXPECT_THAT(sounds->loaded, ElementsAre("thud", "tick", "chime"));
    EXPECT_THAT(sounds->played, ElementsAre("tick", "chime"));
}

}  // namespace
}  // namespace ZuStage
