/*
 * Binds panels written in code to layouts loaded from the test content, drives them with taps,
 * drags and typed text, and reads the results back from labels, element state and recorded sounds.
 * Each panel type attaches its elements to layout nodes by name and notes what the input handlers
 * did, so a test can compare a tap with its effect. The fixture prepares content, language,
 * sprites and the shared UI root before a test, and takes the attached panels off that root
 * afterwards. Because the root outlives a single test, panels should go through the fixture's own
 * attach or open, which remember the paths to remove.
 */
#include "platform/assets/Assets.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/Markup.h"
#include "platform/canvas/scroll/ScrollView.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/text/Label.h"
#include "tests/picture/Picture.h"
#include "tests/platform/support/CanvasFixture.h"
#include "tests/platform/support/TestContent.h"
#include "tests/zustage/support/Language.h"
#include "tests/zustage/support/SoundRecorder.h"
#include "zuengine/foundation/containers/LocalizationKey.h"
#include "zustage/concurrent/executor/MainThreadExecutor.h"
#include "zustage/services/assets/SpriteAtlasManager.h"
#include "zustage/services/audio/WidgetAudioManager.h"
#include "zustage/services/language/LanguageManager.h"
#include "zustage/ui/binders/graphics/BaseSpriteBinder.h"
#include "zustage/ui/core/panels/AnimatedAsyncPopupUIPanelElement.h"
#include "zustage/ui/core/panels/AnimatedPopupUIPanelElement.h"
#include "zustage/ui/core/panels/AnimatedUIPanelElement.h"
#include "zustage/ui/core/panels/UIRoot.h"
#include "zustage/ui/elements/Bars.h"
#include "zustage/ui/elements/CountdownTimer.h"
#include "zustage/ui/elements/InputElements.h"
#include "zustage/ui/elements/PageElements.h"
#include "zustage/ui/elements/SelectionHandlers.h"
#include "zustage/ui/elements/SpriteElement.h"
#include "zustage/ui/elements/StateButtonElement.h"
#include "zustage/ui/elements/TextElement.h"
#include "zustage/ui/lists/ExpandingUISequence.h"
#include "zustage/ui/lists/SubUIElement.h"

using namespace Platform;
using namespace ZuEngine;
using namespace ZuStage;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using Testing::Picture;

namespace {

using Properties = std::initializer_list<std::pair<std::string_view, Value>>;

template <class Element>
Element& with(Element& element, Properties properties) {
    for (const auto& [key, value] : properties)
        element.setProperty(key, value);
    return element;
}

std::shared_ptr<UIElement> elementWith(Properties properties) {
    auto element = std::make_shared<UIElement>();
    with(*element, properties);
    return element;
}

// The constructor body relies on the reference members further down: their initialisers run first,
// so green, off, music and the others are already attached when the body configures them. A member
// turned into an attach call in the body would have to come before its first use there. The click
// handlers capture this, so the panel has to stay where it was made.
struct Widgets : AnimatedUIPanelElement {
    Widgets() {
        attach<ButtonElement>("cancelButton", [this] { hidePanel(); });
        green.attach<AutoPlayTweenElement>("news", "notifier", true);
        with(dear, {{"cost", "<sprite name=token_HardCurrency>240"}}).setInteractable(false);
        off.setInteractable(false);
        with(attach<ButtonElement>("ad"), {{"state", "active"}});
        with(attach<SpriteElement>("purse", "currency_Soft0"), {{"amount", "7.31b"}});
        // 3 * 3600 + 330 is 11130 seconds, or 3 hours, 5 minutes and 30 seconds.
        attach<CountdownTimer>("timer").start(3 * 3600 + 330);
        attach<CountdownTimer>("cooldown").start(3);
        attach<CountdownTimer>("race").start(3726.5);
        attach<AutoPlayTweenElement>("nudge", "nudge", true);
        attach<SimpleBar>("progress", 0, 20).setCurrent(13);
        attach<StateButtonElement<ActiveInactiveState>>("hints").setCurrentState(ActiveInactiveState::inactive);
        music.setCurrentValue(true);
        volume.setSliderValue(0.6f, false);

        attach<SubUIElement<UIElement>>(
            "coins", elementWith({{"state", "Currency"}, {"spriteName", "currency_Soft0"}, {"content", "x4.2k"}}));
        const auto soul = elementWith({{"state", "General"}});
        soul->attach<StateControl<int>>("rarity", 4);
        const auto soulReward = elementWith({{"state", "AgentSoul"}, {"content", "x5"}});
        soulReward->attach<SubUIElement<UIElement>>("", soul);
        // attach returns the element just made, so bling hangs beneath the SubUIElement that shows
        // soulReward, not beneath soulReward itself.
        UIElement& bling = attach<SubUIElement<UIElement>>("soul", soulReward).attach<UIElement>("bling");
        for (const char* id : {"bling1", "bling2", "bling3"})
            bling.attach<AutoPlayTweenElement>(id, id, true);
        with(attach<SubUIElement<UIElement>>("hired", character), {{"state", "active"}});
        with(attach<UIElement>("vacant"), {{"state", "inactive"}});
    }

    std::vector<std::string> taps;
    ButtonElement& green = attach<ButtonElement>("green", [this] { taps.push_back("green"); });
    ButtonElement& dear = attach<ButtonElement>("dear", [this] { taps.push_back("dear"); });
    ButtonElement& off = attach<ButtonElement>("off", [this] { taps.push_back("off"); });
    ToggleElement& music = attach<ToggleElement>("music");
    SliderElement& volume = attach<SliderElement>("volume");
    ValueInputElement& name = attach<ValueInputElement>("name");
    // Kept as a member so that a test can still reach the element after it has been attached under
    // "hired", and disable it there.
    std::shared_ptr<UIElement> character = elementWith({{"state", "5"}, {"spriteName", "glyph_soul"}, {"level", 27}});
};

struct Upgrade : AnimatedPopupUIPanelElement {
    Upgrade() {
        with(*this, {{"floor", 1}, {"level", 126}});
        attach<StateControl<int>>("rank", 3);
        attach<TweenedBar>("progress", 100, 150).setCurrent(100, 126);
        attach<UIElement>("progress").attach<SpriteElement>("predicted").setFill(0.72f);
        with(buy, {{"cost", "<sprite name=currency_Soft0>1.84b"}});
        for (const char* step : {"x1", "x10", "x100", "Max"}) {
            auto& tab = attach<SelectToggleButtonElement>(step);
            // The handler is set after the attach because it needs the tab itself. Capturing the
            // reference is fine beyond this loop, since it refers to the attached element; step is
            // copied because the loop variable ends with each round.
            tab.setLeftClick([this, &tab, step] {
                steps.select(tab);
                chosen = step;
            });
        }
    }

    ButtonElement& buy = attach<ButtonElement>("buy");
    SelectionToggler<SelectToggleButtonElement> steps;
    std::string chosen;
};

// A popup that takes a text and resolves to a yes or no. One object serves several enquiries at
// once, so what it shows has to be set again from the text each time setData runs.
struct Question : AnimatedAsyncPopupUIPanelElement<std::string, bool> {
    Question() {
        attach<ButtonElement>("yes", [this] { hideAndResolve(true); });
        attach<ButtonElement>("no", [this] { hideAndResolve(false); });
    }
    using AnimatedAsyncPopupUIPanelElement::enquire;
    // Closing counts as a no, so whoever enquired gets an answer this way too.
    void onClickClose() override { hideAndResolve(false); }
    void setData(const std::string& text) override { setProperty("question", text); }
};

// One list for each kind of filling and scrolling. Every row writes its own text into tapped, so a
// test can tell which row really lay under the finger.
struct Lists : AnimatedUIPanelElement {
    struct Page : SubPageElement {};

    Lists() {
        attach<UISequence<ButtonElement>>("long", rows("Row ", 500));
        growing.setSequence(MutableSeq<std::shared_ptr<ButtonElement>>::create(rows("g", 200)));
        attach<UISequence<ButtonElement>>("plain", rows("Plain ", 3));
        attach<UISequence<ButtonElement>>("cells", rows("c", 50));
        attach<UISequence<ButtonElement>>("side", rows("s", 8));
        attach<UISequence<ButtonElement>>("paged", rows("Page ", 3))
            .attach<PagedElement>()
            .setPageChangeCallback([this](int turnedTo) { page = turnedTo; });
        attach<UISequence<ButtonElement>>("fixed", rows("Slot ", 2));
        attach<SubUIKeyedElement<std::string, ButtonElement>>("keyed").set("Card", rows("k", 1).front());
        with(attach<Page>("page"), {{"text", "Selected"}}).setIsSelected(true);
    }

    // Rows are numbered from 0, so rows("Row ", 500) ends with "Row 499", and a count of 0 gives
    // an empty list. The handler holds its own copy of the text, because the local one ends with
    // the loop round.
    std::vector<std::shared_ptr<ButtonElement>> rows(const std::string& prefix, int count) {
        std::vector<std::shared_ptr<ButtonElement>> made;
        for (int index = 0; index < count; ++index) {
            const std::string text = prefix + std::to_string(index);
            with(*made.emplace_back(std::make_shared<ButtonElement>([this, text] { tapped = text; })),
                 {{"text", text}});
        }
        return made;
    }

    // Attached by its initialiser, and thus before the constructor body gives it a sequence.
    AutoExpandingUISequence<ButtonElement>& growing = attach<AutoExpandingUISequence<ButtonElement>>("growing");
    std::string tapped;
    int page = 0;
};

class Kit : public Testing::CanvasFixture {
protected:
    void SetUp() override {
        Testing::openTestContent();
        // Two languages that share the strings below, so that a switch re-reads the texts however a test before left
        // them. The first look at the list keeps it.
        const std::string_view languages = R"(
            <ZuLanguageSettings><settings><item key="English"/><item key="German"/></settings></ZuLanguageSettings>)";
        Assets::provide("ZuLanguageSettings",
                        ComponentRegistry::readDataAsset(Markup::parse(languages, "ZuLanguageSettings")));
        Testing::startInLanguage("English");
        MainThreadExecutor::create();
        // Looks a key up in this fixture's own map, where a missing key throws std::out_of_range
        // instead of showing an empty text. Each test has a fixture object of its own, so the
        // function has to be set anew in every SetUp.
        LocalizationKey::setGetFunction([this](const std::string& key) { return strings.at(key); });

        auto& atlases = SpriteAtlasManager::instance();
        atlases.initialize();
        atlases.loadAtlas(std::vector<std::string>{"Atlas/misc", "Atlas/icons"});
        BaseSpriteBinder::setSpriteLoader([&atlases](const std::string& name) { return atlases.getSprite(name); });

        // The game loads its root once, and it is kept across scenes.
        if (!UIRoot::instance().uiRoot())
            UIRoot::instance().loadRoot("LocalUI/UIRoot");
        wait(0.2);
        canvas = UIRoot::instance().uiRoot();
    }
    void TearDown() override {
        CanvasFixture::TearDown();
        // An error or a warning in the log fails the test, even if its own expectations held.
        EXPECT_THAT(log.errors(), IsEmpty());
        EXPECT_THAT(log.warnings(), IsEmpty());
        // The panels go with the elements that they show, so that the next test meets each as it is first loaded.
        PopupPanelElement::clearPopupStacks();
        // The panels were locals of the test body and are gone by now, so their layouts are
        // removed by the remembered paths.
        for (const std::string& path : attached)
            UIRoot::instance().removeUI(path);
        frame();
    }

    void attach(UIPanelElement& panel, const std::string& path) {
        UIRoot::instance().attachUI(path, panel);
        attached.push_back(path);
    }
    // The second of waiting lets the panel finish appearing before input is sent. It also counts
    // towards timers that are already running, which the expected countdown texts take into
    // account.
    void open(UIPanelElement& panel, const std::string& path) {
        attach(panel, path);
        panel.showPanel(nullptr, 0);
        wait(1);
    }
    // Taps a place rather than an element: whatever lies on top at the node's centre receives it.
    // The popup test depends on this to show that a covered button gets nothing.
    void tapOn(std::string_view name) { tap(centreOf(name)); }

    // Expects labels that are hidden to be left out: "hired" has to read as empty once its element
    // is disabled.
    std::vector<std::string> textsIn(std::string_view name) const {
        std::vector<std::string> texts;
        for (const Label* label : node(name).getComponentsInChildren<Label>())
            texts.push_back(label->plainText());
        return texts;
    }

    std::map<std::string, std::string> strings{
        {"about", "Lamplighters drive the glooms out of the cellars beneath the town of Glimmerwick."},
        {"hintsOff", "Hints are off"},
        {"timeFormatter_daySeparator", "d "},
        {"timeFormatter_hourSeparator", "h "},
        {"timeFormatter_minuteSeparator", "m "},
        {"timeFormatter_secondSeparator", "s"},
        {"timeFormatter_millisecondSeparator", "ms"}};
    std::vector<std::string> attached;
};

}  // namespace

TEST_F(Kit, PropertiesReachWidgetsAndInputReachesElements) {
    // The recorder goes in before the panel opens, or the opening sound would be missed.
    const auto sounds = std::make_shared<Testing::SoundRecorder>();
    WidgetAudioManager::setAudioManager(sounds);
    Widgets screen;
    open(screen, "UI/widgets");
    Picture::take("kit_widgets");
    EXPECT_THAT(textsIn("progress"), ElementsAre("13/20"));
    // The timer started at 3726.5 seconds and open waited one, which leaves about 3725.5. That
    // shows as 1 hour, 2 minutes and 5 seconds, with the half second as room for extra frames.
    EXPECT_THAT(textsIn("race"), ElementsAre("01:02:05"));
    EXPECT_THAT(textsIn("soul"), ElementsAre("x5"));

    for (const char* button : {"green", "dear", "off"})
        tapOn(button);
    EXPECT_THAT(screen.taps, ElementsAre("green", "dear"));

    tapOn("music");
    EXPECT_FALSE(screen.music.currentValue());
    tapOn("volume");
    // A tap in the middle of the slider moves it from 0.6 to about 0.5; the tolerance covers the
    // exact place of the tap.
    EXPECT_NEAR(screen.volume.currentValue(), 0.5, 0.02);
    tapOn("name");
    send(InputEvent::typed("Tallow the Magnificent"));
    // The field keeps the first 12 of the 22 characters typed.
    EXPECT_EQ(screen.name.currentValue(), "Tallow the M");

    screen.character->setEnabled(false);
    EXPECT_THAT(textsIn("hired"), IsEmpty());
    EXPECT_TRUE(node("cardFrame").activeInHierarchy());

    // The text changes before the language does, because the switch is what makes the labels read
    // their strings again.
    strings["about"] = "Reworded";
    LanguageManager::instance().setLanguage("German");
    EXPECT_THAT(textsIn("widgets"), Contains("Reworded"));

    // Counted after "hired" was emptied, so its labels must stay away when the panel is shown
    // again. Only the number is compared, as running countdowns change the words.
    const auto before = textsIn("widgets").size();
    tapOn("cancelButton");
    wait(0.5);
    EXPECT_FALSE(node("widgets").activeSelf());
    // Compares how often each sound played, not the order. The button "off", the slider and the
    // name field add nothing to the list.
    EXPECT_THAT(sounds->played, testing::UnorderedElementsAre("event:/open", "event:/tap", "event:/tap",
                                                              "event:/toggle", "event:/tap", "event:/close"));
    screen.showPanel(nullptr, 0);
    wait(0.5);
    EXPECT_EQ(textsIn("widgets").size(), before);  // showing the panel brings back nothing that a state had hidden
}

TEST_F(Kit, StackedPopupsAnswerInOrderAndShieldWhatIsBeneath) {
    Widgets screen;
    Upgrade upgrade;
    Question question;
    open(upgrade, "UI/upgrade");
    open(screen, "UI/widgets");  // made later, and still beneath
    // Only attached, not shown: the enquiries bring it up later.
    attach(question, "UI/question");

    tapOn("x10");
    tapOn("green");
    EXPECT_EQ(upgrade.chosen, "x10");
    wait(0.2);
    Picture::take("kit_popup");

    std::vector<std::string> answers;
    upgrade.buy.setLeftClick([&] {
        // Both enquiries are made in one click, so the second lies on top of the first. Each
        // callback copies its question, since the loop variable is gone by the time an answer
        // comes, and notes the first four letters with the answer, such as "EvenFalse".
        for (const std::string asked : {"Spend all your coins?", "Even those that the bank is keeping for you?"})
            question.enquire(asked).onSuccess(
                [&, asked](bool yes) { answers.push_back(asked.substr(0, 4) + toText(yes)); });
    });
    tapOn("buy");
    wait(1);
    Picture::take("kit_stack");
    // The popup beneath the question must not take this tap, so the choice stays at "x10".
    tapOn("x1");
    EXPECT_EQ(upgrade.chosen, "x10");

    // Answers the upper question, after which the earlier one must be showing its own text again.
    tapOn("no");
    wait(1);
    EXPECT_THAT(textsIn("question"), Contains("Spend all your coins?"));
    tapOn("yes");
    wait(1);
    EXPECT_THAT(answers, ElementsAre("EvenFalse", "SpenTrue"));

    tapOn("closeButton");
    tapOn("green");  // while the popup fades
    wait(1);
    EXPECT_THAT(PopupPanelElement::popupUIStack(), IsEmpty());
    EXPECT_THAT(screen.taps, IsEmpty());
    // The same tap as before, now with the popup gone, shows that the button did work and was
    // merely covered.
    tapOn("green");
    EXPECT_THAT(screen.taps, ElementsAre("green"));
}

TEST_F(Kit, AStatRowSplitLateKeepsItsNameValueAndGainApart) {
    Upgrade upgrade;
    open(upgrade, "UI/upgrade");
    // Finds the first node of that name within the row. A missing part throws, so the comparisons
    // below cannot pass on an empty rectangle.
    const auto bounds = [this](std::string_view part) {
        for (const SceneObject* object : node("respawn").subtree())
            if (object->name() == part)
                return object->rectTransform().worldBounds();
        throw std::invalid_argument("no " + std::string(part) + " in the row");
    };
    const Rect name = bounds("name");
    const Rect value = bounds("value");
    const Rect gain = bounds("gain");
    EXPECT_LE(name.max().x, value.x);
    // A value squeezed to no width would still satisfy both order checks, so its width is checked
    // as well.
    EXPECT_GT(value.width, 0);
    EXPECT_LE(value.max().x, gain.x);
}

TEST_F(Kit, ListsFillScrollAndRecycle) {
    Lists screen;
    open(screen, "UI/lists");
    Picture::take("kit_lists");
    EXPECT_THAT(textsIn("keyed"), ElementsAre("k0"));
    EXPECT_THAT(textsIn("fixed"), ElementsAre("Slot 0", "Slot 1"));

    // The number of labels must be the same at the far end of the 500 rows, which shows that the
    // views are used again and not added to.
    const auto views = textsIn("long").size();
    get<ScrollView>("long").setNormalizedPosition(Vertical, 0);
    wait(0.2);
    EXPECT_EQ(textsIn("long").size(), views);
    EXPECT_THAT(textsIn("long"), Not(Contains("Row 0")));
    // A little below the centre, where the last row lies once the list is scrolled to its end.
    tap(centreOf("long") - Vector2(0, 50));
    EXPECT_EQ(screen.tapped, "Row 499");

    const int firstRows = screen.growing.slicedCount();
    EXPECT_GT(firstRows, 0);
    // Dragging up by 120 has to bring in more of the 200 rows than were sliced at first.
    drag(centreOf("growing"), {0, 120}, 0.2);
    EXPECT_GT(screen.growing.slicedCount(), firstRows);

    // Starts 150 right of the centre and ends 150 left of it, which turns from page 0 to page 1.
    // The wait lets the page settle, so that the tap in the middle meets "Page 1".
    drag(centreOf("paged") + Vector2(150, 0), {-300, 0});
    wait(1);
    EXPECT_EQ(screen.page, 1);
    tapOn("paged");
    EXPECT_EQ(screen.tapped, "Page 1");
}
