/*
 * Checks how texts reach a label: slots filled from properties, words looked up by language or
 * state, fonts swapped with the language, and effects that reveal or move a text over time. Tests
 * set properties on an element, bind markup to it and then change a property, the language or the
 * clock, comparing the label after each step. Timed tests advance the frame loop themselves, so
 * their numbers follow from speeds and intervals.
 */
#include "TextFixture.h"
#include "zuengine/concurrent/Futures.h"
#include "zuengine/concurrent/Promise.h"
#include "zuengine/foundation/containers/LocalizedText.h"
#include "zustage/ui/elements/TextElement.h"
#include "zustage/ui/text/RichTextUtils.h"
#include "zustage/ui/text/ZuText.h"
#include "zustage/ui/text/binders/WidgetTextBinder.h"
#include "zustage/ui/text/fonts/ZuRichTextFontSettings.h"

using namespace Platform;
using namespace Testing;
using namespace ZuEngine;
using namespace ZuStage;
using testing::ElementsAre;

using Text = TextFixture;

TEST_F(Text, FillsTheSlotsOfATemplate) {
    element.setProperty("a", 5);
    element.setProperty("{b", "odd");
    const BoundTemplate view(element, "<node><ZuText/><WidgetTextBinder canChangeText='true'/></node>");
    // A slot runs from a brace to the next closing one, so "{{b}}" reads the property "{b" and
    // leaves a brace over. Empty braces and an unclosed one stay as written, and a property that
    // is not set yields nothing.
    const std::pair<std::string, std::string> cases[] = {{"{a}{a}", "55"},  {"50% {", "50% {"}, {"{} {a}!", "{} 5!"},
                                                         {"{{b}}", "odd}"}, {"", ""},           {"{a}/{max}", "5/"}};
    for (const auto& [pattern, shown] : cases) {
        element.setProperty("text", pattern);
        EXPECT_EQ(textOf(view), shown) << pattern;
    }
    // The last pattern is still in place, so setting the missing property completes it; the other
    // property no longer has a slot.
    element.setProperty("max", 10);
    element.setProperty("{b", "no longer watched");
    EXPECT_EQ(textOf(view), "5/10");

    // From here a changed property waits for restart. The pattern outlives its removed property:
    // restart fills the old "{a}/{max}" again and gives "6/10".
    view.get<WidgetTextBinder>().markRestart();
    element.setProperty("a", 6);
    EXPECT_EQ(textOf(view), "5/10");
    element.removeProperty("text");
    view.get<WidgetTextBinder>().restart();
    EXPECT_EQ(textOf(view), "6/10");

    // Alpha is dropped from the colour, and 0.5 is rounded up to 80 in hexadecimal.
    EXPECT_EQ(RichTextUtils::wrapWithColor(7, {1, 0.5f, 0, 0.2f}), "<color=#FF8000>7</color>");
}

TEST_F(Text, ALanguageChangeRendersTheTextsAgain) {
    element.setProperty("level", 3);
    // Text and binder stand in both orders, because whichever starts first must not leave the slot
    // unfilled.
    const BoundTemplate view(element, R"(<node>
        <node name="textFirst"><ZuRichTextWidget isLocalized="true" localizationKey="level"/><WidgetTextBinder/></node>
        <node name="binderFirst"><WidgetTextBinder/><ZuText isLocalized="true" localizationKey="level"/></node>
        <node name="world"><ZuRichText isLocalized="true" localizationKey="level"/><WidgetTextBinder myScope="/"/></node>
        <node name="gone"><ZuText isLocalized="true" localizationKey="level"/></node>
        <ZuScope/>
    </node>)");
    const auto shown = [&] {
        return std::vector{textOf(view, "textFirst"), textOf(view, "binderFirst"), textOf(view, "world")};
    };
    EXPECT_THAT(shown(), testing::Each("Level 3"));

    // This text is gone when the language changes. No label is left to compare, so a stale
    // listener would be noticed through the exception check in TearDown.
    view.object("gone").destroyNow();
    // An inactive text must follow the language as well.
    view.object("textFirst").setActive(false);
    speak("German");
    EXPECT_THAT(shown(), testing::Each("Stufe 3"));
    element.setProperty("level", 4);
    EXPECT_THAT(shown(), testing::Each("Stufe 4"));
}

TEST_F(Text, ASlotThatHoldsAKeyIsReadAgainInTheNewLanguage) {
    // A name and a share written once, as a row does when it is made, into a template that is no key of its own.
    element.setProperty("name", LocalizationKey("pip"));
    element.setProperty("share", LocalizedText("share", "15.63%"));
    element.setProperty("plain", "Pip");
    // A key inside a keyed text: both the sentence and the name in its slot have to be looked up
    // again.
    element.setProperty("text", LocalizedText("share", LocalizationKey("pip")));
    const BoundTemplate view(element, R"xml(<node>
        <node name="row"><ZuText text="{name}: {share} ({plain})"/><WidgetTextBinder/></node>
        <node name="whole"><ZuText/><WidgetTextBinder canChangeText="true"/></node>
    </node>)xml");
    EXPECT_EQ(textOf(view, "row"), "Pip: 15.63% of income (Pip)");
    EXPECT_EQ(textOf(view, "whole"), "Pip of income");

    speak("German");
    EXPECT_EQ(textOf(view, "row"), "Pipp: 15.63% des Einkommens (Pip)") << "a finished text stays as it was written";
    EXPECT_EQ(textOf(view, "whole"), "Pipp des Einkommens");

    // Plain values replace the keyed ones, so the next language change must not bring the old
    // words back.
    element.setProperty("share", "none");
    element.setProperty("text", "{plain}");
    speak("English");
    EXPECT_EQ(textOf(view, "row"), "Pip: none (Pip)") << "the slot of a plain text is not read again";
    EXPECT_EQ(textOf(view, "whole"), "Pip");
}

TEST_F(Text, AStatePicksATextAndAnUnlistedOneLeavesNone) {
    element.setProperty("level", 9);
    element.setProperty("state", "Locked");
    // A stateName may list several states. The first binder shows its key attribute as it stands:
    // "Zz" is not in the string table, where a lookup would throw. The second looks its key up,
    // and the text binder then fills the level.
    const BoundTemplate view(element, R"(<node>
        <node name="fixed">
            <ZuText/>
            <WidgetStatefulTextBinder><texts><item stateName="Idle, Locked" key="Zz"/></texts></WidgetStatefulTextBinder>
        </node>
        <node name="worded">
            <ZuText/><WidgetTextBinder/>
            <WidgetStatefulLocalizedTextBinder>
                <texts><item stateName="Locked" key="locked"/></texts>
            </WidgetStatefulLocalizedTextBinder>
        </node>
    </node>)");
    EXPECT_EQ(textOf(view, "fixed"), "Zz");
    speak("German");
    EXPECT_EQ(textOf(view, "worded"), "Ab 9");

    element.setProperty("state", "Busy");
    // After a state without an entry, neither a new level nor a new language may revive the
    // earlier text.
    element.setProperty("level", 10);
    speak("English");
    EXPECT_EQ(textOf(view, "fixed"), "");
    EXPECT_EQ(textOf(view, "worded"), "");
}

TEST_F(Text, ALanguageBringsItsFontAndKeepsThePreset) {
    const auto body = std::dynamic_pointer_cast<FontAsset>(provide("Body", "<FontAsset/>"));
    const auto fraktur = provide("Fraktur", "<FontAsset/>");
    provide("Title", "<FontAsset/>");
    provide("Title_Glow", "<FontMaterial/>");
    provide("Title_Default", "<FontMaterial/>");
    // Tag 1 is listed twice: the first font, Fraktur, is kept and the second is reported as an
    // error.
    provide("ZuRichTextFontSetting", R"(<ZuRichTextFontSettings>
        <settings><item language="German"><fontPairs>
            <item fontTag="0" fontPath="Body"/><item fontTag="1" fontPath="Fraktur"/><item fontTag="1" fontPath="Twice"/>
        </fontPairs></item></settings>
        <preloadFonts><item fontAsset="Body"><fallbacks><item fontPath="Fraktur"/></fallbacks></item></preloadFonts>
    </ZuRichTextFontSettings>)");

    std::vector<std::string> asked;
    // Stays open until resolved below, which holds the texts in the state where their material is
    // still loading.
    Promise<std::shared_ptr<FontMaterial>> preset;
    ZuRichTextFontSettings::setMaterialLoader([&](const std::string& name) {
        asked.push_back(name);
        return preset.future();
    });
    EXPECT_THAT(log.errors(), ElementsAre(testing::StartsWith("Duplicate Font Settings detected")));

    auto& changer = LocalizationFontChanger::instance();
    // English has no entry in the settings, so there is nothing to load and it succeeds even
    // without a loader.
    EXPECT_TRUE(changer.loadLanguage({.key = "English"}).isSuccess());
    EXPECT_TRUE(changer.loadLanguage({.key = "German"}).isFailure());  // no loader yet
    LocalizationFontChanger::setLoader<FontAsset>([&](const std::string& path) {
        asked.push_back(path);
        return Futures::success(Assets::find(path));
    });
    LanguageManager::setLanguageLoader([&](const ZuLanguage& language) { return changer.loadLanguage(language); });

    const BoundTemplate view(element, R"(<node>
        <node name="a"><ZuRichTextWidget font="Title" fontMaterial="Title_Glow" fontTag="1"/></node>
        <node name="b"><ZuRichText font="Title" fontMaterial="Title_Glow" fontTag="1"/></node>
        <node name="bare"><ZuRichTextWidget font="Title" fontMaterial="Title_Default" fontTag="1"/></node>
    </node>)");
    speak("German");
    changer.loadLanguage({.key = "German"});
    // One request for each asset: the repeated load of German reuses the font, and "a" and "b"
    // share one material request. The name keeps its ending, Title_Glow becoming Fraktur_Glow,
    // while the default material leads to no request. The earlier failure is not remembered, or
    // Fraktur would be missing here.
    EXPECT_THAT(asked, ElementsAre("Fraktur", "Fraktur_Glow"));
    EXPECT_THAT(body->fallbacks(), ElementsAre(fraktur));
    EXPECT_EQ(view.get<Label>("bare").font(), fraktur);

    auto& glowing = view.get<ZuRichTextWidget>("a");
    // The text is disabled until its material has arrived.
    EXPECT_FALSE(glowing.enabled());
    // Destroyed while its material is still on the way, so the answer below meets a widget that no
    // longer exists.
    view.object("b").destroyNow();
    const auto glow = std::make_shared<FontMaterial>();
    preset.resolve(glow);
    EXPECT_TRUE(glowing.enabled());
    EXPECT_EQ(glowing.fontMaterial(), glow);
}

TEST_F(Text, ATypewriterRestsAtFullStopsAndReportsEachTextOnce) {
    TypeWriterElement writer;
    int ends = 0;
    writer.setProperty("animationEndCallback", OnElementCallback([&](auto&&...) { ++ends; }));
    writer.setText("ä.bc");
    const BoundTemplate view(
        writer, "<node><ZuText/><WidgetTypeWriterBinder charsPerSecond='10' animationEndCallback='true'/></node>");
    EXPECT_EQ(textOf(view), "ä");
    // At 10 characters a second the whole text would be out by now; the full stop holds it back.
    // The first letter takes two bytes in UTF-8 but counts as one character.
    FrameLoop::runFor(0.45);
    EXPECT_EQ(textOf(view), "ä.");
    FrameLoop::runFor(0.3);
    EXPECT_EQ(textOf(view), "ä.bc");
    EXPECT_EQ(ends, 1);

    writer.setText("A long speech");
    FrameLoop::runFor(0.2);
    // The same words again, now at once: the text running since 0.2 seconds is finished, and its
    // end is counted once, not once for either call.
    writer.setInstantText("A long speech");
    FrameLoop::runFor(0.2);
    EXPECT_EQ(textOf(view), "A long speech");
    EXPECT_EQ(ends, 2);
}

TEST_F(Text, EffectsUncoverCharactersInTurn) {
    element.setProperty("text", "<color=#ff0000>ABCDEFG</color>");
    const BoundTemplate view(element, R"(<node>
        <node name="typed"><ZuRichTextWidget/><WidgetRichTextTypeWriterBinder charsPerSecond="10"/></node>
        <node name="dots">
            <ZuRichTextWidget text="Go..."/><RichTextLoadingDotEffectBinder interval="0.25" wrapMode="Loop"/>
        </node>
        <node name="mask">
            <ZuRichTextWidget text="ABCD"/>
            <RichTextCharacterScrollingMaskEffectBinder interval="0.25" visibleCharacter="2" wrapMode="PingPong"/>
        </node>
    </node>)");
    std::vector<int> typed, dots;
    std::vector<std::string> windows;
    for (int step = 0; step < 5; ++step) {
        // Slightly more than the interval of 0.25, so that each of the five frames passes exactly
        // one effect step.
        FrameLoop::runFrame(0.26);
        typed.push_back(view.get<Label>("typed").maxVisibleCharacters());
        dots.push_back(view.get<Label>("dots").maxVisibleCharacters());
        std::string& window = windows.emplace_back();
        // Gathers the letters not masked out, so a window two wide starting at "B" reads "BC".
        for (int character = 0; character < 4; ++character)
            if (view.get<Label>("mask").characterAlpha(character) > 0)
                window += "ABCD"[character];
    }
    // 2.6, 5.2 and 7.8 characters are due after three frames, cut to whole ones and to the seven
    // letters; the colour tags do not count.
    EXPECT_THAT(typed, ElementsAre(2, 5, 7, 7, 7));
    // The loop runs from 2, "Go" without dots, to 5 and starts over.
    EXPECT_THAT(dots, ElementsAre(3, 4, 5, 2, 3));
    // The window's start goes 1, 2, 3, 3, 2: the turning point counts twice, and at 3 only "D" is
    // left inside.
    EXPECT_THAT(windows, ElementsAre("BC", "CD", "D", "D", "CD"));
}

TEST_F(Text, AnAutoScrollWaitsThenGoesThereAndBack) {
    const BoundTemplate view(element, R"(<node size="100"><node name="line" size="40 20">
        <ZuRichTextWidget text="A long name"/><RichTextAutoScroll direction="Left" delay="1" scrollSpeed="40"/>
    </node></node>)");
    // Time adds up over the calls, so the checks fall at 0.9, 1.5, 2.5 and 4.5 seconds.
    const auto offsetAfter = [&](double seconds) {
        FrameLoop::runFor(seconds);
        return view.object("line").transform().localPosition().x;
    };
    EXPECT_EQ(offsetAfter(0.9), 0);
    // Half a second past the delay, at 40 a second, makes 20 to the left. The full 40 is reached
    // at 2.0 and still held at 2.5.
    EXPECT_NEAR(offsetAfter(0.6), -20, 2);
    EXPECT_NEAR(offsetAfter(1), -40, 2);
    EXPECT_EQ(offsetAfter(2), 0);
}
