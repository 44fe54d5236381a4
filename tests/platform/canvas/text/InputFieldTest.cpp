/*
 * Drives an InputField with posted input events and whole frames, then compares its text, the
 * events it sent and whether the keyboard is wanted. The fixture builds a canvas with one field
 * and writes change, submit and end events into one list, so their order across kinds can be
 * checked. The helpers post an event and run the frame that takes it up, so a test reads as a
 * player's steps with the result ready after each line.
 */
#include "platform/canvas/text/InputField.h"

#include "platform/assets/SceneTemplate.h"
#include "platform/device/Application.h"
#include "platform/scene/FrameLoop.h"
#include "tests/picture/Picture.h"
#include "tests/platform/support/FreshScene.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

using testing::ElementsAre;

/// Stands for a binder that shares the field's object.
struct KeyListener : Component, ISubmitHandler, ICancelHandler {
    void onSubmit() override { ++heard; }
    void onCancel() override { ++heard; }
    // Counts both handlers together, so zero shows that neither was called.
    int heard = 0;
};

class InputFieldTest : public testing::Test {
protected:
    InputFieldTest() {
        // An event becomes its name, a space and the text, so clearing the field is recorded as
        // "changed " with the space at its end.
        const auto record = [this](const char* name) {
            return [this, name](const std::string& text) { events.push_back(name + (" " + text)); };
        };
        registrations = {field.onValueChanged().register_(record("changed")),
                         field.onSubmit().register_(record("submit")), field.onEndEdit().register_(record("end"))};
        // The new scene gets one frame before the first tap or key of a test reaches it.
        FrameLoop::runFrame();
    }
    // The body runs before the members are destroyed, so a callback that fires while the field
    // goes still finds the events list.
    ~InputFieldTest() override { root.destroyNow(); }

    static void send(InputEvent event) {
        Input::post(std::move(event));
        FrameLoop::runFrame();
    }
    // Press and release get a frame each, so the field sees them as separate steps.
    static void tap(Vector2 position) {
        send(InputEvent::pointerDown(position));
        send(InputEvent::pointerUp(position));
        FrameLoop::runFor(0.4);  // or the next tap would be a double click
    }
    static void type(std::string text) { send(InputEvent::typed(std::move(text))); }
    // The release follows in a frame of its own, so no key stays held into the next step of a
    // test.
    static void press(Key key, bool shift = false, bool control = false) {
        send({.kind = InputEvent::Kind::KeyDown, .key = key, .shift = shift, .control = control});
        send(InputEvent::keyUp(key));
    }
    static void shortcut(Key key) { press(key, false, true); }

    // The field is 200 wide around the middle of a 540 wide canvas, so it spans x 170 to 370 and
    // the two ends lie 2 inside its edges.
    static constexpr Vector2 leftEnd{172, 480}, rightEnd{368, 480}, elsewhere{20, 20};

    // Declared first, so it is set up before the scene below is built and goes after the other
    // members.
    Testing::FreshScene fresh;
    // The field refers to its two texts by node name, and the lookups below use the same names as
    // paths: a renamed node has to change in all these places.
    SceneObject& root = SceneTemplate::fromXml(R"(
        <node size="540 960"><Canvas/>
          <node name="field" size="200 44">
            <Image color="#3b2c55"/>
            <InputField textComponent="text" placeholder="hint"/>
            <node name="hint" anchor="fill"><CanvasText text="Your name" alignment="Left"/></node>
            <node name="text" anchor="fill"><CanvasRichText alignment="Left" margin="8 0 8 0"/></node>
          </node>
        </node>)")
                            ->instantiate();
    InputField& field = *root.getComponentInChildren<InputField>();
    CanvasText& hint = *root.transform().find("field/hint")->getComponent<CanvasText>();
    CanvasText& shown = *root.transform().find("field/text")->getComponent<CanvasText>();
    // Declared before the registrations, which are therefore destroyed first: the list outlives
    // the callbacks' handles.
    std::vector<std::string> events;
    std::vector<ZuEngine::Registration> registrations;
};

TEST_F(InputFieldTest, TakesTextOnlyWhileEditingAndShowsItAsTyped) {
    type("lost");
    EXPECT_TRUE(hint.enabled());

    tap(leftEnd);
    EXPECT_TRUE(Input::wantsText());
    type("<color=#FF0000>");
    EXPECT_FALSE(hint.enabled());
    // The component is a rich text, for which this would be markup; the tag in its plain text
    // shows that typed text is displayed literally.
    EXPECT_EQ(shown.plainText(), "<color=#FF0000>");

    tap(elsewhere);
    type("lost");
    field.setText("");
    // The text is empty already, so this second call sends no event: the list below has a single
    // "changed " for the two calls.
    field.setText("");
    EXPECT_TRUE(hint.enabled());
    EXPECT_FALSE(Input::wantsText());
    EXPECT_THAT(events, ElementsAre("changed <color=#FF0000>", "end <color=#FF0000>", "changed "));
}

TEST_F(InputFieldTest, ReturnSubmitsAndEscapeOnlyEndsTheEdit) {
    const auto& listener = field.sceneObject().addComponent<KeyListener>();
    std::vector<bool> endedBySubmit;
    // The callback asks during the event itself, because the submit key counts as gone down for
    // one frame; this is how a listener tells Return from Escape.
    const auto registration =
        field.onEndEdit().register_([&](const std::string&) { endedBySubmit.push_back(Input::submitWentDown()); });

    tap(leftEnd);
    type("a");
    // The key alone neither submits nor adds a character: text comes from typed events, and the
    // recorded text stays "a".
    press(Key::Space);
    press(Key::Return);
    tap(leftEnd);
    press(Key::Escape);

    // Return gives the submit and the first end, in that order; Escape gives the second end and
    // leaves the text as it was.
    EXPECT_THAT(events, ElementsAre("changed a", "submit a", "end a", "end a"));
    EXPECT_THAT(endedBySubmit, ElementsAre(true, false));
    EXPECT_EQ(listener.heard, 0);  // it would act a second time on what the end of the edit tells it
}

TEST_F(InputFieldTest, TheLimitCountsSixteenBitUnitsAndNeverCutsACharacter) {
    field.setCharacterLimit(4);
    tap(leftEnd);
    // The first three characters take one unit each. The emoji needs two and would make five, so
    // it is left out whole, and the "b" after it is not taken either, though one unit is still
    // free.
    type("é灯a😀b");
    EXPECT_EQ(field.text(), "é灯a");

    shortcut(Key::A);
    // The line break and the tab are dropped before the limit counts: counted, they would leave
    // "12", but the result is "1234", with the 5 beyond the limit.
    Application::setClipboardText("1\n2\t345");
    shortcut(Key::V);
    EXPECT_EQ(field.text(), "1234");

    // The limit binds the player's input, not the code: these nine characters stay, while the
    // typed "x" is refused.
    field.setText("from code");
    type("x");
    EXPECT_EQ(field.text(), "from code");
}

TEST_F(InputFieldTest, KeysAndPointerMoveTheCaretAndSelect) {
    field.setText("ламп");
    tap(leftEnd);
    // The caret is at the start, where Backspace has nothing to remove; Delete then takes the
    // first letter, and Right steps over the second, a whole letter though it is two bytes in
    // UTF-8.
    press(Key::Backspace);
    press(Key::Delete);
    press(Key::Right);
    type("-");
    EXPECT_EQ(field.text(), "а-мп");

    // Shift selects from behind the dash to the end, so the cut takes the last two letters and the
    // paste at the start puts them before the rest.
    press(Key::End, true);
    shortcut(Key::X);
    press(Key::Home);
    shortcut(Key::V);
    EXPECT_EQ(field.text(), "мпа-");

    // Dragging from the right end to the left selects the whole text backwards, so what is typed
    // next replaces it.
    send(InputEvent::pointerDown(rightEnd));
    send(InputEvent::pointerMove(leftEnd));
    send(InputEvent::pointerUp(leftEnd));
    Testing::Picture::take("input-field-selection");
    type("new");
    EXPECT_EQ(field.text(), "new");
}

TEST_F(InputFieldTest, ALongTextScrollsToItsCaretAndStaysInsideTheField) {
    tap(leftEnd);
    type("WWWWWWWWWWWWWWWWWWWW end");
    const auto picture = Testing::Picture::take("input-field-scrolled");

    // The text's margin of 8 puts its right edge at 362, and the caret of an overlong text stands
    // just inside it.
    EXPECT_TRUE(Testing::looksLike(picture.at(361, 480), {255, 255, 255, 255}));  // the caret
    // The field begins at x 170: the columns left of it must look like the empty corner, or the
    // scrolled text has spilled out.
    for (int x = 0; x < 170; ++x)
        ASSERT_EQ(picture.at(x, 480), picture.at(0, 0)) << x;
    // The tap has to be read against the scrolled text: it puts the caret behind "end", not at the
    // letter that would stand there unscrolled.
    tap(rightEnd);
    type("!");
    EXPECT_TRUE(field.text().ends_with("end!"));
}

TEST_F(InputFieldTest, GivesTheKeyboardBackWhenLockedOrDestroyed) {
    tap(leftEnd);
    // Locking ends the running edit, and the tap below cannot start another.
    field.setInteractable(false);
    type("lost");
    tap(leftEnd);
    EXPECT_FALSE(Input::wantsText());

    field.setInteractable(true);
    tap(leftEnd);
    // The field is destroyed from inside its own change event. After that the test looks at Input
    // and the recorded events, as the reference to the field no longer leads anywhere.
    const auto closer = field.onValueChanged().register_([&](const std::string&) { field.sceneObject().destroyNow(); });
    // Posted without a frame, so that "a" and "b" arrive in the same one: the field is gone after
    // the first and must not handle the second.
    Input::post(InputEvent::typed("a"));
    type("b");
    EXPECT_FALSE(Input::wantsText());
    EXPECT_THAT(events, testing::Not(testing::Contains("changed ab")));
}

// Code goes on turning widgets on beneath the popup that holds the field, as a login that finishes does: the keyboard
// stays with the field, unless what code selects is in reach, as a press would have it.
TEST_F(InputFieldTest, CodeTakesTheKeyboardFromTheFieldOnlyForAWidgetInReach) {
    // Returns the first selectable at or below the new node, which for the popup is the tab inside
    // it.
    const auto add = [&](const char* node) -> Selectable& {
        SceneObject& made = SceneTemplate::fromXml(node)->instantiate(&root.transform());
        return *made.getComponentInChildren<Selectable>();
    };
    Selectable& beneath = add("<node name='beneath' at='0 300' size='100 40'><Image/><Button/></node>");
    Selectable& inReach = add(R"(<node name='popup' anchor='fill'><Image color='#00000080'/>
                                   <node name='tab' at='0 -300' size='100 40'><Image/><Button/></node></node>)");
    // Now the popup's full-size image covers the button beneath, while the field lies above the
    // popup. The tab is part of the popup and covered by nothing.
    field.transform().setAsLastSibling();
    FrameLoop::runFrame();

    tap(leftEnd);
    type("WEL");
    // The word is typed in two halves around this call, so a lost keyboard would leave "WEL".
    beneath.select();
    type("COME");
    EXPECT_TRUE(field.isEditing());
    EXPECT_EQ(field.text(), "WELCOME");

    inReach.select();
    type("lost");
    EXPECT_FALSE(field.isEditing());
    EXPECT_TRUE(inReach.isSelected());
    EXPECT_EQ(field.text(), "WELCOME");
}

}  // namespace
}  // namespace Platform
