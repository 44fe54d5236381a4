/*
 * Drives the element classes without real widgets: a test sets values on an element, then reads
 * the properties a binder would read or fires the callbacks a binder would fire. The cases cover
 * echoes of values already set, the exact types and texts of properties, tween resets, the
 * arithmetic of bars and the rules by which tabs are selected.
 */
#include "tests/support/LogCapture.h"
#include "zustage/ui/elements/AnimationElements.h"
#include "zustage/ui/elements/Bars.h"
#include "zustage/ui/elements/CountdownTimer.h"
#include "zustage/ui/elements/InputElements.h"
#include "zustage/ui/elements/ScrollRectElement.h"
#include "zustage/ui/elements/SelectionHandlers.h"
#include "zustage/ui/elements/StateButtonElement.h"
#include "zustage/ui/elements/TextElement.h"
#include "zustage/ui/elements/TweenElement.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace ZuStage;
using testing::ElementsAre;

namespace {

/// What a binder does when its widget has an event.
template <class... Ts>
void report(const UIElement& element, std::string_view key, Ts... arguments) {
    // Finds the callback the element stored under the key and dispatches it, as a widget event
    // would. The arguments must have the types the callback expects, which is why the tests pass
    // floats to sliders and ints to dropdowns.
    propertyAs<OnElementCallback>(element.getProperty(key)).dispatch({}, arguments...);
}

TEST(Elements, AWidgetsEchoIsNoChange) {
    std::vector<Value> heard;
    const auto hear = [&](auto value) { heard.emplace_back(value); };

    ToggleElement toggle;
    toggle.onToggle = hear;
    // Setting true makes the widget report true back; that echo must stay unheard, and only the
    // later false is a change.
    toggle.setCurrentValue(true);
    report(toggle, "toggle", true);
    report(toggle, "toggle", false);

    SliderElement slider;
    slider.onSliderChanged = hear;
    // The flag decides whether the echo counts: after false the report of 0.5 is swallowed, after
    // true the report of 0.25 reaches the listener.
    slider.setSliderValue(0.5f, false);
    report(slider, "sliderCallback", 0.5f);
    slider.setSliderValue(0.25f, true);
    report(slider, "sliderCallback", 0.25f);

    DropdownElement dropdown;
    dropdown.onOptionChange = hear;
    dropdown.setValue(2);
    report(dropdown, "popupListIndexCallback", 2);
    report(dropdown, "popupListIndexCallback", 1);

    // The text given at construction is already the current value, so reporting it again is an
    // echo.
    ValueInputElement input("Pip");
    input.onValueChange.addListener(hear);
    report(input, "inputCallback", "Pip");
    report(input, "inputCallback", "Pippa");

    EXPECT_THAT(heard, ElementsAre(Value(false), Value(0.25f), Value(1), Value("Pippa")));
}

TEST(Elements, PropertiesHaveTheTypesThatBindersCastTo) {
    CountdownTimer timer;
    timer.start(60);
    EXPECT_EQ(timer.getProperty("countdown"), Value(60.0));
    ScrollRectElement scroll;
    scroll.scrollToTop();
    EXPECT_EQ(scroll.getProperty("posY"), Value(1.0f));
    EXPECT_EQ(LabelElement("count", 42).getProperty("count"), "42");
    EXPECT_EQ(LabelElement("count", nullptr).getProperty("count"), "NULL");
    EXPECT_EQ(StateControl(true).getProperty("state"), "True");
    EXPECT_EQ(StateControl(ActiveInactiveState::inactive).getProperty("state"), "inactive");
    // A state without a name falls back on its number.
    EXPECT_EQ(StateControl(ActiveInactiveState{7}).getProperty("state"), "7");

    ButtonElement button([] { FAIL(); });
    // Clearing the handler must both drop the failing one and leave a callback that can still be
    // dispatched.
    button.setLeftClick(nullptr);
    report(button, "leftClickCallback");

    TimelineElement timeline;
    std::string marker;
    timeline.setTriggerCallback([&](const std::string& key) { marker = key; });
    timeline.getProperty("timelineTrigger").as<OnElementCallback>().dispatch("reveal");
    EXPECT_EQ(marker, "reveal");
}

TEST(Elements, StartingATweenWithdrawsOnlyItsOwnReset) {
    TweenElement tween;
    tween.resetTween("show");
    tween.startTween("hide");
    // The pending reset belongs to "show", so starting "hide" leaves it in place.
    EXPECT_TRUE(tween.containsKey("playTweenReset"));
    tween.startTween("show");
    EXPECT_FALSE(tween.containsKey("playTweenReset"));
}

TEST(Bars, ASimpleBarCountsFromItsMinimum) {
    const struct {
        std::int64_t min, max, amount;
        bool capped, invert;
        std::int64_t current, shownMax;
        float fill;
    } cases[] = {
        {100, 200, 150, false, false, 50, 100, 0.5f},
        {100, 200, 250, false, false, 150, 100, 1},
        {100, 200, 250, true, false, 100, 100, 1},
        {100, 200, 50, false, false, -50, 100, 0},
        {100, 200, 100, false, true, 0, 100, 1},
        {-10, 0, -5, false, false, 5, 0, 0.5f},
        {5, 5, 5, false, false, 0, 0, 0},
        {5, 5, 6, false, false, 1, 0, 1},
    };
    // Amounts are shown relative to the minimum: in 100 to 200, 150 shows as 50 of 100 and fills
    // 0.5. Without the cap 250 shows as 150, with it as 100, and the fill stays within 0 and 1
    // either way. Inverting turns an empty bar full without changing the number shown.
    for (const auto& row : cases) {
        // Names the failing row by its index; this works only while the loop variable is a
        // reference into the array.
        SCOPED_TRACE(&row - cases);
        SimpleBar bar(row.min, row.max);
        bar.setCurrent(row.amount, row.capped, row.invert);
        EXPECT_EQ(bar.getProperty("current"), Value(row.current));
        EXPECT_EQ(bar.getProperty("max"), Value(row.shownMax));
        EXPECT_EQ(bar.fillPercent(), row.fill);
    }
}

TEST(Bars, APreviewIsSignedAndLeavesTheBarAlone) {
    PreviewBar bar(0, 100);
    bar.setCurrent(40);
    // The text is the amount less the current 40, with an explicit plus sign, and is empty when
    // nothing would change. The last amount, 30, stays previewed for the checks below.
    for (const auto& [amount, text] : {std::pair(55, "+15"), std::pair(40, ""), std::pair(30, "-10")}) {
        bar.preview(amount);
        EXPECT_EQ(bar.getProperty("changePreview"), text);
    }
    EXPECT_EQ(bar.fillPercent(), 0.4f);
    EXPECT_EQ(bar.attach("preview").getProperty("fillPercent"), Value(0.3f));
}

TEST(Bars, ATweenedBarWithAnEmptyRangeIsFull) {
    EXPECT_EQ(TweenedBar(1, 1).calculatePercentage(1), 1);
    // Unlike the fill of a simple bar this is not limited to 1: 15 over a range of 10 gives 1.5.
    EXPECT_EQ(TweenedBar(10, 20).calculatePercentage(25), 1.5f);
}

using Tab = SelectToggleButtonElement;

TEST(Selection, ATogglerKeepsOneTab) {
    // In inverse mode a tab is interactable only while it is not selected.
    Tab first(ToggleInteracterableMode::Inverse), second;
    SelectionToggler<Tab> tabs, optional(true);
    EXPECT_TRUE(tabs.select(first));
    EXPECT_FALSE(tabs.select(first));
    EXPECT_TRUE(first.isSelected() && !first.interactable());

    tabs.select(second);
    EXPECT_TRUE(!first.isSelected() && first.interactable());
    EXPECT_EQ(tabs.getCurrent().get(), &second);

    optional.select(first);
    // A toggler made with true allows an empty selection, so choosing the current tab again clears
    // it; the other toggler refuses the same call.
    EXPECT_TRUE(optional.select(first));
    EXPECT_FALSE(first.isSelected() || optional.hasSelected());
}

TEST(Selection, AListKeepsTheEarliestThatFit) {
    Tab p, q, r, stranger;
    FlexibleSelectionList<Tab> team(2);
    EXPECT_TRUE(team.select(p) && team.select(q) && team.isFull());
    EXPECT_FALSE(team.select(r));
    // Selecting p again removes it, which frees the place for r. The order is then q, r, so
    // lowering the limit to 1 keeps q and drops r.
    EXPECT_TRUE(team.select(p) && team.select(r));
    team.updateMax(1);
    EXPECT_TRUE(!p.isSelected() && q.isSelected() && !r.isSelected());

    Testing::LogCapture log;
    // Marked as selected without being in the list, a contradiction that the list refuses and
    // logs.
    stranger.setIsSelected(true);
    EXPECT_FALSE(team.select(stranger));
    EXPECT_THAT(log.errors(), ElementsAre("Unexpected Selection Case Detected"));
}

}  // namespace
