/*
 * Checks how binders turn an element's state into visible children, colours, sprites and layout,
 * at once or after a load, a delay or a clip. Each test binds markup, writes states and reads the
 * result, directly where the change is immediate and after a frame or a wait where it is not. The
 * timed tests share one concern: work begun for a state that has since been replaced must not
 * show.
 */
#include "../BoundCanvas.h"
#include "platform/assets/AssetArchive.h"
#include "platform/assets/Resources.h"
#include "platform/canvas/graphics/Image.h"

using namespace Platform;
using namespace testing;

namespace ZuStage {
namespace {

class StatefulBinders : public Testing::BoundCanvas {
protected:
    StatefulBinders() {
        // The fixture is built anew for each test, but the static registers this kind only once in
        // the process. Its loader ignores the data and makes a 1 x 1 sprite.
        static const AssetKind blankSprite("blankSprite", [](const AssetData&) -> std::shared_ptr<Asset> {
            return std::make_shared<Sprite>(std::make_shared<Texture>(1, 1));
        });
        std::vector<AssetArchive::Entry> entries;
        for (const char* path : {"sun", "moon", "cloud"})
            entries.push_back({.path = path, .kind = "blankSprite"});
        Resources::use(std::make_shared<AssetArchive>(AssetArchive::encode("resources", entries)));
    }

    // Tells apart a disabled image (off), an enabled one without a sprite (plain) and one with a
    // sprite, which gives its name.
    std::string picture(std::string_view name) const {
        const Image& image = get<Image>(name);
        return !image.enabled() ? "off" : image.sprite() ? image.sprite()->name() : "plain";
    }
};

TEST_F(StatefulBinders, EachStatePicksItsLookOrTheFallback) {
    bind(R"(<node name='looks'><WidgetStatefulBinder/><node name=' Open , Closed'/><node name='Open'/></node>
            <node name='tinted'><Image/><WidgetStatefulGraphicColorBinder><colors>
              <item stateName='Open' color='#f00'/><item stateName='Open, Closed' color='#000'/>
            </colors></WidgetStatefulGraphicColorBinder></node>
            <node name='icon'><Image/><WidgetStatefulImageBinder><sprites>
              <item stateName='Open' sprite='sun'/><item stateName='Closed'/>
            </sprites></WidgetStatefulImageBinder></node>)");
    // A name may list several states, with spaces around them ignored, while case counts: open
    // matches nothing and gets the fallback. Every matching child is shown, but the first matching
    // colour wins, so Open is red although the second item lists it too. Closed has an item
    // without a sprite, which leaves the image on but plain.
    const std::tuple<const char*, Names, Color, const char*> cases[] = {
        {"Open", {" Open , Closed", "Open"}, {1, 0, 0, 1}, "sun"},
        {"open", {}, Color::white(), "off"},
        {"Closed", {" Open , Closed"}, Color::black(), "plain"}};
    for (const auto& [state, children, color, sprite] : cases) {
        set("state", state);
        EXPECT_EQ(activeChildren("looks"), children);
        EXPECT_EQ(get<Image>("tinted").color(), color);
        EXPECT_EQ(picture("icon"), sprite);
    }
}

// A second choice of look follows a property of its own, and the element's state leaves it as it is.
TEST_F(StatefulBinders, ALookByAnotherPropertyFollowsThatOneAlone) {
    bind(R"(<node name='byState'><WidgetStatefulBinder/><node name='Open'/><node name='True'/></node>
            <node name='byTag'><WidgetStatefulBinder property='tagged'/><node name='Open'/><node name='True'/></node>)");
    set("state", "Open");
    set("tagged", true);
    EXPECT_EQ(activeChildren("byState"), Names{"Open"});
    EXPECT_EQ(activeChildren("byTag"), Names{"True"});
    set("tagged", false);
    EXPECT_EQ(activeChildren("byState"), Names{"Open"});
    EXPECT_EQ(activeChildren("byTag"), Names{});
}

TEST_F(StatefulBinders, AStateThatShowsNothingGivesUpItsRoomInARowWhenAskedTo) {
    bind(R"(<node name='row' size='300 50'><HorizontalLayoutGroup spacing='10' childAlignment='MiddleCenter'/>
              <node name='fixed' size='100 50'/>
              <node name='collapsing' size='100 50'><WidgetStatefulBinder collapsesWhenEmpty='true'/>
                <node name='on'/></node>
              <node name='keeping' size='40 50'><WidgetStatefulBinder/><node name='on'/></node></node>)");
    // With all three in the row the widths are 100 + 100 + 40 plus two gaps of 10, so 260 of 300
    // is used and the left edge is at 20. Without the collapsing node 150 is used and the edge is
    // at 75; the keeping node still takes its 40 while it shows nothing.
    const std::tuple<const char*, float> cases[] = {{"on", 20}, {"off", 75}, {"on", 20}};
    for (const auto& [state, fixedLeft] : cases) {
        set("state", state);
        frame();
        EXPECT_EQ(placeOf("fixed").x, fixedLeft) << state;
    }
}

TEST_F(StatefulBinders, ALoadCountsOnlyWhileItsStateLasts) {
    bind(R"(<node name='icon'><Image/><WidgetStatefulImageRefBinder fallback='cloud'><spriteRefs>
              <item stateName='day' path='sun'/><item stateName='night' path='moon'/><item stateName='lost' path='x'/>
            </spriteRefs></WidgetStatefulImageRefBinder></node>)");
    // The states are written with no frame between them, so a load begun for an earlier one can
    // end only after its state has gone.
    const auto shownAfter = [this](const Names& states) {
        for (const std::string& state : states)
            set("state", state);
        wait(0.1);
        return picture("icon");
    };
    EXPECT_EQ(shownAfter({"day", "unlisted"}), "cloud");
    EXPECT_EQ(shownAfter({"night", "day"}), "sun");
    EXPECT_EQ(shownAfter({"night"}), "moon");
    // The archive has no x, so a listed state whose load fails also ends at the fallback.
    EXPECT_EQ(shownAfter({"lost"}), "cloud");
}

TEST_F(StatefulBinders, ADelayShowsOnlyTheLastOfABurst) {
    bind("<node name='looks'><WidgetDelayStatefulBinder delay='0.5'/><node name='a'/><node name='b'/><node "
         "name='c'/></node>");
    for (const char* state : {"a", "b", "c"}) {
        set("state", state);
        // The first state shows without the delay. Each later one restarts it: b is 0.4 old when c
        // replaces it, and c is 0.4 old at the last check in the loop, so a stays until the wait
        // below brings c to 0.6.
        wait(0.4);
        EXPECT_THAT(activeChildren("looks"), ElementsAre("a"));
    }
    wait(0.2);
    EXPECT_THAT(activeChildren("looks"), ElementsAre("c"));
}

TEST_F(StatefulBinders, AClipPlaysBeforeItsStateUnlessAnotherStateComes) {
    bind(R"(<node name='looks'><AnimationPlayer/><WidgetAnimatedStatefulBinder><settings>
              <item key='open'><clip><AnimationClip name='lid' length='0.5'/></clip></item>
            </settings></WidgetAnimatedStatefulBinder><node name='open'/><node name='shut'/></node>)");
    set("state", "open");
    set("state", "shut");
    wait(1);
    EXPECT_THAT(activeChildren("looks"), ElementsAre("shut"));

    // The middle shut cancels the first open, and the last open has to play its clip of 0.5 from
    // the start: shut is still up at 0.4, and open is there by 0.6.
    for (const char* state : {"open", "shut", "open"})
        set("state", state);
    wait(0.4);
    EXPECT_THAT(activeChildren("looks"), ElementsAre("shut"));
    wait(0.2);
    EXPECT_THAT(activeChildren("looks"), ElementsAre("open"));
}

}  // namespace
}  // namespace ZuStage
