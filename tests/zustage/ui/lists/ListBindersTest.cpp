/*
 * Binds small markup lists to a sequence of labelled rows, edits the sequence and compares the
 * labels then shown, in child order. The first tests cover what the binders share: following
 * edits, recycling views, hiding, parking and quitting. Later ones cover keyed lists, lists with
 * fixed places, and lists that reveal their views over time, where waits are chosen to fall
 * between two steps.
 */
#include "BoundList.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/scene/Time.h"
#include "zustage/ui/lists/WidgetStaticKeyedListBinder.h"

using namespace Platform;
using namespace ZuEngine;
using namespace testing;

namespace ZuStage {
namespace {

class ListBinders : public Testing::BoundList {
protected:
    static KeyedElementEntry keyed(const std::string& key, const std::string& label) {
        return {key, row(label)->map()};
    }
    // Returns the sequence behind the bound list, so that a test can go on editing what is shown.
    auto showKeyed(const std::vector<KeyedElementEntry>& entries) {
        auto seq = MutableSeq<KeyedElementEntry>::create(entries);
        set("list", KeyedElementList(seq));
        return seq;
    }
    float alphaOf(int index) const { return child(index).getComponent<CanvasGroup>()->alpha(); }
};

TEST_F(ListBinders, EveryKindFollowsItsSequence) {
    // Two slots. The purely static list gets four, because it must hold "a x b c" at its fullest;
    // the fallback kinds get two and must make the other views from their template.
    const std::string slots = view() + view();
    for (const std::string& kind :
         {binder("WidgetListBinder"), binder("WidgetLayoutListBinder") + "<VerticalLayoutGroup/>",
          binder("WidgetListRebuildLayoutBinder", "layout='.'") + "<VerticalLayoutGroup/>",
          "<WidgetStaticListBinder/>" + slots + slots, binder("WidgetDynamicFallbackStaticListBinder") + slots,
          binder("WidgetAnimationDynamicFallbackStaticListBinder", "interval='0.1'") + slots}) {
        SCOPED_TRACE(kind);
        showRows("a b c");
        bindList(kind);
        EXPECT_EQ(shown(), "a b c");
        rows->insert(1, row("x"));
        EXPECT_EQ(shown(), "a x b c");
        rows->removeAt(0);
        rows->update(2, row("y"));
        EXPECT_EQ(shown(), "x b y");
        showRows("p q");
        EXPECT_EQ(shown(), "p q");
        list.release();
        EXPECT_EQ(shown(), "");
        // Clears the scene, so that the next kind does not meet the children of this one.
        canvas->destroyNow();
    }
    EXPECT_THAT(engineLog, IsEmpty());
}

TEST_F(ListBinders, AClickMayDestroyItsOwnRowAndTheRecycledViewShowsItsNewEntry) {
    showRows("a b");
    const std::weak_ptr<UIElement> first = rows->at(0);
    // Captures a raw pointer, since a shared one would let the row own itself through its callback
    // and never expire. The row is read after its removal, so it has to live until the callback
    // returns.
    rows->at(0)->setCallback("leftClickCallback", [this, self = rows->at(0).get()] {
        rows->removeAt(0);
        calls.push_back(self->getProperty<std::string>("inputValue", ""));
    });
    bindList("<VerticalLayoutGroup/>" + binder("WidgetListBinder", "", view("size='100 50'", "<Image/>")));
    Transform& clicked = child(0);
    tap(clicked.asRect()->worldBounds().center());
    EXPECT_EQ(shown(), "b");
    EXPECT_TRUE(first.expired());

    rows->add(row("c"));
    rows->at(1)->setCallback("leftClickCallback", [this] { calls.push_back("c"); });
    EXPECT_EQ(shown(), "b c");
    // The same object serves again: the view that showed "a" now shows "c", and the next tap must
    // reach the callback of "c".
    EXPECT_EQ(&child(1), &clicked);
    tap(clicked.asRect()->worldBounds().center());
    EXPECT_THAT(calls, ElementsAre("a", "c"));
}

TEST_F(ListBinders, ViewsGoAmongThePlacedChildrenAsTheTemplateSays) {
    // The placed child "head" marks the border: views go behind it in reverse order, or before it
    // in sequence order. The "x" inserted at 1 must land between "a" and "b" either way.
    for (const auto& [settings, expected] :
         {std::pair("reverseSiblingOrder='true'", "head c b x a"), std::pair("startInFront='true'", "a x b c head")}) {
        showRows("a b c");
        bindList(binder("WidgetListBinder", settings) + "<node name='head'/>");
        rows->insert(1, row("x"));
        EXPECT_EQ(shown(), expected);
        canvas->destroyNow();
    }
}

TEST_F(ListBinders, ASequenceThatShrinksWhileTheListIsHiddenLeavesNoDeadViews) {
    showRows("a b c");
    bindList(binder("WidgetListBinder"));
    // While the list is inactive it gets another sequence, which then shrinks from three rows to
    // one; on activation it must show the sequence as it is then.
    node("list").setActive(false);
    showRows("d e f");
    rows->clearUntilRemaining(1);
    node("list").setActive(true);
    EXPECT_EQ(shown(), "d");
    showRows("g h i");
    EXPECT_EQ(shown(), "g h i");
}

TEST_F(ListBinders, ViewsAreReleasedOnlyAfterAFrameHiddenAndThePoolGoesWithItsLastUser) {
    showRows("a b");
    const auto panel = SceneTemplate::fromXml("<node name='list'>" +
                                              binder("WidgetListBinder", "releaseOnDisable='true'") + "</node>");
    bind("");
    SceneObject& one = panel->instantiate(&canvas->transform());
    SceneObject& other = panel->instantiate(&canvas->transform());
    frame();
    // Off and on again within one frame: nothing may be parked, even after the wait.
    one.setActive(false);
    one.setActive(true);
    wait(0.1);
    EXPECT_EQ(parkedCount(), 0);

    one.setActive(false);
    wait(0.1);
    EXPECT_EQ(parkedCount(), 2);
    // Hits the two lists differently: the visible one parks its view of "a", while the hidden one
    // finds a single row when it wakes and takes one view back from the pool.
    rows->removeAt(0);
    one.setActive(true);
    EXPECT_EQ(shown(), "b");

    one.destroyNow();
    frame();
    // Four views were made, two for either list. One is still in use by the other list, which
    // leaves three parked.
    EXPECT_EQ(parkedCount(), 3);
    other.destroyNow();
    frame();
    EXPECT_EQ(parkedCount(), 0);
}

TEST_F(ListBinders, QuittingWithListsOpenIsQuiet) {
    showRows("a b");
    bindList(binder("WidgetListBinder", "releaseOnDisable='true'"));
    // The list is still bound when the quit signal goes out, so the clear below changes its
    // sequence during shutdown.
    FrameLoop::sendQuit();
    rows->clear();
}

TEST_F(ListBinders, AStaticListReportsItsOverflowOnce) {
    showRows("a b");
    bindList("<WidgetStaticListBinder/>" + view());
    rows->removeAt(0);
    // Overflows the single slot a second time, yet the log holds one report. The row without a
    // slot shows up as the dummy.
    rows->add(row("c"));
    EXPECT_EQ(shown(), "b OVERFLOW_DUMMY");
    EXPECT_THAT(engineLog, ElementsAre(HasSubstr("StaticListBinder Overflow - ChildCount: 1 ActivateIndex: 1")));
}

TEST_F(ListBinders, KeysChooseTemplates) {
    // The template's key list is split at commas and trimmed, but an entry's key is taken as it
    // is: " coin" with its leading space matches nothing and gets the fallback.
    const auto seq = showKeyed({keyed("gem", "a"), keyed(" coin", "b"), keyed("coin", "c")});
    bindList("<WidgetKeyedListBinder><subUITemplates><item key='gem, coin'><template>" + view("tag='money'") +
             "</template></item></subUITemplates><fallbackTemplate>" + view("tag='other'") +
             "</fallbackTemplate></WidgetKeyedListBinder>");
    const auto tags = [this] {
        return Names{child(0).sceneObject().tag(), child(1).sceneObject().tag(), child(2).sceneObject().tag()};
    };
    EXPECT_THAT(tags(), ElementsAre("money", "other", "money"));
    // A new key at the same index changes the template too, so the view is exchanged while its
    // place among the others is kept.
    seq->update(0, keyed("hat", "x"));
    seq->update(1, keyed("gem", "y"));
    EXPECT_THAT(tags(), ElementsAre("other", "money", "money"));
    EXPECT_EQ(shown(), "x y c");
}

TEST_F(ListBinders, KeysChooseChildrenAlsoWhenTheyMoveAlongOrArriveLate) {
    // The key picks the child, and the children keep their own order: "third" comes first in the
    // sequence, yet "a" is shown before "c". The ignored title stays throughout.
    const auto seq = showKeyed({keyed("third", "c"), keyed("first", "a")});
    bindList("<WidgetAsyncStaticKeyedListBinder includeLocalChildren='true' ignoreList='title'/><node name='title'/>" +
             view("name='first'") + view("name='second'") + view("name='third'"));
    EXPECT_EQ(shown(), "title a c");
    seq->replaceWith(std::vector{keyed("first", "A"), keyed("second", "B")});
    EXPECT_EQ(shown(), "title A B");

    // No child has this key yet, so it is logged; the entry is kept and appears once a template of
    // that name is registered.
    seq->add(keyed("fourth", "D"));
    EXPECT_THAT(engineLog, ElementsAre(HasSubstr("Missing Static Child: fourth")));
    set("listRegisterTemplates", WidgetAsyncStaticKeyedListBinder::Templates{make(view("name='fourth' size='10'"))});
    EXPECT_EQ(shown(), "title A B D");
}

TEST_F(ListBinders, PagesAndWorldRowsTakeTheirPlaces) {
    showRows("a b c");
    // Two lists share the rows. Pages follow the children already placed in their container; world
    // rows are set apart by index * -1.5, so index 2 lies at -3.
    bind("<node name='list'>" + binder("WorldSpaceListBinder", "spacingY='-1.5'") +
         "</node><node name='snap'><ScrollView content='pages'/><HorizontalScrollSnap/><InfiniteScroll/>" +
         binder("WidgetHorizontalSnapListBinder") +
         "<node name='pages'><node name='cover'/><node name='index'/></node></node>");
    rows->removeAt(0);
    EXPECT_EQ(shown("pages"), "cover index b c");
    EXPECT_EQ(child(1).localPosition().y, -1.5f);
    showRows("d e f");
    EXPECT_EQ(child(2).localPosition().y, -3);
}

TEST_F(ListBinders, ADelayedListShowsOneViewAStepAndSkipsThoseRemoved) {
    showRows("a b c");
    bindList(binder("WidgetDelayedListBinder", "delay='0.2'"));
    // Views appear in order of arrival, one per 0.2 seconds: "a" at 0.2, "c" at 0.4, "x" at 0.6.
    // The removed "b" costs no step. The first wait of 0.1 puts the checks midway, at 0.1, 0.3,
    // 0.5 and 0.7.
    rows->removeAt(1);
    rows->insert(0, row("x"));
    wait(0.1);
    for (const char* expected : {"", "a", "a c", "x a c"}) {
        EXPECT_EQ(shown(), expected);
        wait(0.2);
    }
    showRows("p");
    EXPECT_EQ(shown(), "");
}

TEST_F(ListBinders, ADelayedViewAppearsWhereItsFlightHasReached) {
    showRows("a");
    bindList(binder("WidgetPositionTweenedDeleyedListBinder", "delay='0.5' tweenPosition='goal'",
                    view("size='10'", "<PositionToTween lerpCurve='linear 1'/>")) +
             "<node name='goal' at='200 0'/>");
    // The flight to x 200 takes a second and runs while the view is still held back, so the view
    // turns up about halfway instead of at its start.
    wait(0.5);
    EXPECT_EQ(shown(), "goal a");
    EXPECT_NEAR(child(1).localPosition().x, 105, 8);
}

TEST_F(ListBinders, ViewsFadeInOneAfterAnotherInRealTime) {
    Time::setTimeScale(0);
    showRows("a b c");
    bindList(binder("WidgetAlphaTweenedListBinder", "delay='0.5' interval='0.3' activateOnSeqChange='true'",
                    view("size='10'", "<CanvasGroup/><CanvasGroupAlphaTween lerpCurve='linear 0.05'/>")));
    // Fades start at 0.5, 0.8 and 1.1 seconds and last 0.05; the checks at 0.4, 0.7, 1.0 and 1.3
    // see none, one, two and three finished. The time scale is 0, so scaled time would never move
    // them.
    wait(0.4);
    for (int started = 0; started <= 3; ++started) {
        for (int index = 0; index < 3; ++index)
            EXPECT_EQ(alphaOf(index), index < started ? 1 : 0) << started << " " << index;
        wait(0.3);
    }
    showRows("d");
    EXPECT_EQ(alphaOf(0), 0);
}

TEST_F(ListBinders, AFlyingListCanBeSkippedAndReportsItsEndOnce) {
    listen({"animationEndCallback"});
    showRows("a b c");
    bindList(binder("WidgetPositionTweenedListBinder", "interval='1' tweenPosition='.'",
                    view("size='10'", "<PositionFromTween/>")));
    EXPECT_EQ(shown(), "a");
    set("animationSkip", "");
    // Skipping shows the remaining views at once, but the end is not reported in the same call; it
    // follows during the wait, and once only.
    EXPECT_EQ(shown(), "a b c");
    EXPECT_THAT(calls, IsEmpty());
    wait(3);
    EXPECT_THAT(calls, ElementsAre("animationEndCallback TweenedListAnimationEnd"));
}

TEST_F(ListBinders, AFlyingListGivenANewSequenceListsItAndReportsItsEndAgain) {
    listen({"animationEndCallback"});
    showRows("a");
    bindList(binder("WidgetPositionTweenedListBinder", "interval='1' tweenPosition='.'",
                    view("size='10'", "<PositionFromTween/>")));
    wait(3);
    ASSERT_THAT(calls, SizeIs(1));
    // As long a sequence, and a longer one: neither takes a view away, which used to be all that re-armed the report.
    for (const std::string labels : {"b", "c d e"}) {
        SCOPED_TRACE(labels);
        // Drops the earlier report, so that the count below belongs to this sequence alone.
        calls.clear();
        showRows(labels);
        wait(5);
        EXPECT_EQ(shown(), labels);
        EXPECT_THAT(calls, ElementsAre("animationEndCallback TweenedListAnimationEnd"));
    }
}

}  // namespace
}  // namespace ZuStage
