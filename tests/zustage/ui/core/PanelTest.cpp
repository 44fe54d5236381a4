#include "platform/assets/AssetArchive.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Resources.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/EventSystem.h"
#include "platform/device/Input.h"
#include "platform/scene/FrameLoop.h"
#include "tests/support/LogCapture.h"
#include "zustage/concurrent/executor/MainThreadExecutor.h"
#include "zustage/ui/core/ZuScope.h"
#include "zustage/ui/core/panels/AnimatedAsyncPopupUIPanelElement.h"
#include "zustage/ui/core/panels/AnimatedPopupUIPanelElement.h"
#include "zustage/ui/core/panels/AnimatedUIPanelElement.h"
#include "zustage/ui/core/panels/UIRoot.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

using namespace Platform;
using namespace ZuEngine;
using namespace ZuStage;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct PlainScreen : UIPanelElement {
    bool destructibleInLowSpec() const override { return true; }
    void onPanelShown(const StateParamPtr&, int prevState) override { shownFrom.push_back(prevState); }

    std::vector<int> shownFrom;
};
struct AnimatedScreen : AnimatedUIPanelElement {
    using AnimatedUIPanelElement::delayedHidePanel;
};
struct Popup : SimplePopupPanel {};
struct AnimatedPopup : AnimatedPopupUIPanelElement {
    using AnimatedPopupUIPanelElement::delayedHidePanel;
};

template <template <class, class> class Base>
struct Question : Base<std::string, int> {
    using Popup = Base<std::string, int>;
    using Popup::abortRemaining, Popup::enquire, Popup::hideAndResolve;
    using typename Popup::IfAborted;

    void onClickClose() override { hideAndResolve(0); }
    void setData(const std::string& data) override { shown = data; }

    std::string shown;
};
struct AnimatedQuestion : Question<AnimatedAsyncPopupUIPanelElement> {
    using Popup::delayedHideAndResolve;
};

const auto& popups() {
    return PopupPanelElement::popupUIStack();
}

void pressBack() {
    popups().back()->hidePanel();
}

/// Reports the end of the tween that was started last, as its binder would, and returns its id.
std::string endTween(const UIElement& panel) {
    const auto tweenId = panel.getProperty("playTween", std::string());
    panel.getProperty("tweenEndCallback").as<OnElementCallback>().dispatch({}, tweenId);
    return tweenId;
}

/// Each test meets the one root of the process with none of the panels of a test before it, on a device that is not
/// low-spec, and removes its own panels as the game removes a panel.
class Panels : public testing::Test {
protected:
    void SetUp() override {
        MainThreadExecutor::create();
        if (!UIRoot::instance().uiRoot()) {
            provide("Root");
            UIRoot::instance().loadRoot("Root");
            finishLoads();
        }
    }
    void TearDown() override {
        PopupPanelElement::clearPopupStacks();
        for (const std::string& path : paths)
            UIRoot::instance().removeUI(path);
        UIPanelElement::setIsLowSpec(false);
        finishLoads();
    }

    /// Adds a template, empty unless told otherwise, to the built-in resources.
    void provide(const std::string& path, const std::string& xml = "<node/>") {
        paths.insert(path);
        std::vector<AssetArchive::Entry> entries;
        for (const std::string& each : paths)
            entries.push_back({each, "template", {}});
        Resources::use(std::make_shared<AssetArchive>(AssetArchive::encode("resources", entries)));
        Assets::provide(path, SceneTemplate::fromXml(xml));
    }
    static void finishLoads() { FrameLoop::runFor(0.2); }

    void attach(UIPanelElement& panel, const std::string& path = "Panel") {
        provide(path);
        UIRoot::instance().attachUI(path, panel);
    }
    void preload(UIPanelElement& panel, const std::string& path = "Panel") {
        attach(panel, path);
        UIRoot::instance().loadLocalPanel(path);
        finishLoads();
    }

    static std::vector<ZuScope*> instances(bool includeHidden = true) {
        return UIRoot::instance().uiRoot()->getComponentsInChildren<ZuScope>(includeHidden);
    }
    static std::vector<ZuScope*> visible() { return instances(false); }

    Testing::LogCapture log;
    std::set<std::string> paths;
};

TEST_F(Panels, TheFirstShowLoadsAndLaterShowsAreImmediate) {
    PlainScreen screen;
    EXPECT_THROW(screen.showPanel(), Exception);
    attach(screen);
    screen.showPanel(nullptr, 1);
    screen.showPanel(nullptr, 2);
    EXPECT_THAT(screen.shownFrom, IsEmpty());
    finishLoads();
    ASSERT_EQ(visible().size(), 1u);
    EXPECT_EQ(visible()[0]->map(), screen.map());

    screen.hidePanel();
    EXPECT_THAT(visible(), IsEmpty());
    screen.showPanel(nullptr, 3);
    EXPECT_THAT(screen.shownFrom, ElementsAre(2, 3));
    EXPECT_EQ(visible().size(), 1u);
}

TEST_F(Panels, APanelCountsAsMadeOnlyOnceItHasBeenShown) {
    PlainScreen shown, unseen;
    attach(shown);
    attach(unseen, "Unseen");
    EXPECT_THAT(UIRoot::instance().panelPaths(), ElementsAre("Panel", "Unseen"));
    shown.showPanel(nullptr, 1);
    finishLoads();
    shown.hidePanel();
    EXPECT_TRUE(UIRoot::instance().wasCreated("Panel"));
    EXPECT_FALSE(UIRoot::instance().wasCreated("Unseen") || UIRoot::instance().wasCreated("Nothing"));

    // Contents that a panel makes inside itself count with the panels, once, from their declaration on.
    UIRoot::instance().declareContent("Inside/Unseen");
    UIRoot::instance().declareContent("Inside/Shown");
    UIRoot::instance().declareContent("Panel");
    UIRoot::instance().contentCreated("Inside/Shown");
    EXPECT_THAT(UIRoot::instance().panelPaths(), ElementsAre("Inside/Shown", "Inside/Unseen", "Panel", "Unseen"));
    EXPECT_TRUE(UIRoot::instance().wasCreated("Inside/Shown") && UIRoot::instance().wasCreated("Panel"));
    EXPECT_FALSE(UIRoot::instance().wasCreated("Inside/Unseen"));
}

TEST_F(Panels, APanelHiddenWhileLoadingArrivesHidden) {
    PlainScreen screen;
    attach(screen);
    screen.showPanel();
    screen.hidePanel();
    finishLoads();
    EXPECT_EQ(instances().size(), 1u);
    EXPECT_THAT(visible(), IsEmpty());
    EXPECT_THAT(screen.shownFrom, IsEmpty());
}

// A screen left before its template has arrived must not tween in over the next one when it does.
TEST_F(Panels, AnAnimatedScreenLeftWhileLoadingArrivesHidden) {
    AnimatedScreen screen;
    attach(screen);
    screen.showPanel(nullptr, 0);
    screen.hidePanel();
    finishLoads();
    EXPECT_FALSE(screen.enabled());
    EXPECT_THAT(visible(), IsEmpty());
    EXPECT_FALSE(screen.containsKey("playTween"));

    screen.showPanel(nullptr, 0);
    EXPECT_EQ(screen.getProperty("playTween"), "show_panel");
    EXPECT_EQ(visible().size(), 1u);
}

TEST_F(Panels, AFailedLoadFailsItsFutureAndIsTriedAgain) {
    PlainScreen screen;
    UIRoot::instance().attachUI("Late", screen);
    screen.showPanel(nullptr, 1);
    const auto scope = UIRoot::instance().getPanelFuture("Late", true);
    finishLoads();
    EXPECT_TRUE(scope.isFailure());

    provide("Late");
    screen.showPanel(nullptr, 2);
    finishLoads();
    EXPECT_THAT(screen.shownFrom, ElementsAre(2));
}

TEST_F(Panels, OnALowSpecDeviceEveryVisitGetsANewInstanceOfTheSameProperties) {
    UIPanelElement::setIsLowSpec(true);
    PlainScreen screen;
    attach(screen);
    screen.showPanel(nullptr, 0);
    screen.hidePanel();
    finishLoads();
    EXPECT_THAT(instances(), IsEmpty());

    for (const int visit : {1, 2}) {
        screen.showPanel(nullptr, 0);
        screen.hidePanel();
        screen.showPanel(nullptr, visit);
        finishLoads();
        ASSERT_EQ(visible().size(), 1u);
        EXPECT_EQ(visible()[0]->map(), screen.map());
        screen.hidePanel();
        FrameLoop::runFrame();
        EXPECT_THAT(instances(), IsEmpty());
    }
    EXPECT_THAT(screen.shownFrom, ElementsAre(1, 2));
}

TEST_F(Panels, ThePopupStackHoldsEachOpenPopupOnce) {
    Popup first, second, third;
    preload(first, "First");
    preload(second, "Second");
    preload(third, "Third");
    for (Popup* popup : {&third, &first, &second, &third})
        popup->showPanel();
    second.hidePanel();
    EXPECT_THAT(popups(), ElementsAre(&first, &third));
    pressBack();
    EXPECT_THAT(popups(), ElementsAre(&first));
    EXPECT_THAT(log.errors(), IsEmpty());

    second.showPanel();
    PopupPanelElement::clearPopupStacks();
    EXPECT_THAT(popups(), IsEmpty());
    EXPECT_THAT(visible(), IsEmpty());
}

// The back key is meant for what the player saw: a popup on its way, or one that is still drawn at no opacity, drops
// it and shields the screen, and the key goes to the popup on top once that has been seen.
TEST_F(Panels, APopupTakesTheBackKeyOnlyOnceItHasBeenSeen) {
    Popup question, fading;
    attach(question, "Question");
    provide("Fading", "<node><CanvasGroup alpha='0'/></node>");
    UIRoot::instance().attachUI("Fading", fading);

    question.showPanel();
    EXPECT_TRUE(PopupPanelElement::isOpening());
    EXPECT_TRUE(PopupPanelElement::takeBackKey());
    finishLoads();
    EXPECT_THAT(popups(), ElementsAre(&question));
    EXPECT_TRUE(question.seen());

    fading.showPanel();
    finishLoads();
    EXPECT_THAT(popups(), ElementsAre(&question, &fading));
    EXPECT_FALSE(fading.seen());
    EXPECT_TRUE(PopupPanelElement::isOpening());
    EXPECT_TRUE(PopupPanelElement::takeBackKey());
    EXPECT_THAT(popups(), ElementsAre(&question, &fading));

    UIRoot::instance().panelObject("Fading")->getComponent<CanvasGroup>()->setAlpha(0.2f);
    EXPECT_TRUE(PopupPanelElement::takeBackKey());  // not before it has been drawn
    EXPECT_THAT(popups(), ElementsAre(&question, &fading));
    FrameLoop::runFrame();
    EXPECT_FALSE(PopupPanelElement::isOpening());
    EXPECT_TRUE(PopupPanelElement::takeBackKey());
    EXPECT_THAT(popups(), ElementsAre(&question));

    // Shown again in the frame of a key, it is new to the player.
    fading.showPanel();
    EXPECT_TRUE(PopupPanelElement::takeBackKey());
    EXPECT_THAT(popups(), ElementsAre(&question, &fading));
    FrameLoop::runFrame();
    EXPECT_TRUE(PopupPanelElement::takeBackKey());
    EXPECT_TRUE(PopupPanelElement::takeBackKey());
    EXPECT_THAT(popups(), IsEmpty());
    EXPECT_FALSE(PopupPanelElement::takeBackKey());
}

// A popup that comes up by itself, and not at the player's input, may come under a tap or a key meant for what was
// there before it: until its show has ended it takes neither, and shields what lies beneath. One that the player's
// input opened is the player's to answer at once.
TEST_F(Panels, APopupThatComesUpByItselfIsAnsweredOnlyOnceItHasComeInWhole) {
    AnimatedPopup popup;
    provide("Offer", "<node><CanvasGroup/></node>");
    UIRoot::instance().attachUI("Offer", popup);
    UIRoot::instance().loadLocalPanel("Offer");
    finishLoads();

    popup.showPanel();
    FrameLoop::runFrame();
    EXPECT_FALSE(popup.seen());
    EXPECT_TRUE(PopupPanelElement::isOpening());
    EXPECT_TRUE(PopupPanelElement::takeBackKey());
    EXPECT_THAT(popups(), ElementsAre(&popup));
    EXPECT_EQ(endTween(popup), "show_panel");
    FrameLoop::runFrame();
    EXPECT_TRUE(popup.seen());
    EXPECT_TRUE(PopupPanelElement::takeBackKey());
    EXPECT_EQ(endTween(popup), "hide_panel");
    EXPECT_THAT(popups(), IsEmpty());

    EventSystem::instance().setBackKeyHandler([&] { popup.showPanel(); });
    Input::post(InputEvent::keyDown(Key::Escape));
    FrameLoop::runFrame();
    EventSystem::instance().setBackKeyHandler(nullptr);
    EXPECT_THAT(popups(), ElementsAre(&popup));
    EXPECT_TRUE(popup.seen()) << "opened by the player, it is up while it tweens in";
}

// A busy popup holds the key back from itself and from what lies beneath it, each on its own: one that lets go while
// another is still up releases nothing, and a question over them answers the key.
TEST_F(Panels, ABusyPopupKeepsTheBackKeyFromItselfAndWhatLiesBeneath) {
    struct Busy : SimplePopupPanel {
        bool busy() const override { return true; }
    };
    Busy veil, curtain;
    Popup question, beneath;
    preload(beneath, "Beneath");
    preload(curtain, "Curtain");
    preload(veil, "Veil");
    preload(question, "Question");
    for (PopupPanelElement* popup : std::initializer_list<PopupPanelElement*>{&beneath, &curtain, &veil, &question})
        popup->showPanel();
    FrameLoop::runFrame();

    EXPECT_TRUE(PopupPanelElement::takeBackKey());
    EXPECT_THAT(popups(), ElementsAre(&beneath, &curtain, &veil));
    for (int press = 0; press < 2; ++press)
        EXPECT_TRUE(PopupPanelElement::takeBackKey());
    EXPECT_THAT(popups(), ElementsAre(&beneath, &curtain, &veil));

    veil.hidePanel();
    EXPECT_TRUE(PopupPanelElement::takeBackKey());
    EXPECT_THAT(popups(), ElementsAre(&beneath, &curtain));
    curtain.hidePanel();
    EXPECT_TRUE(PopupPanelElement::takeBackKey());
    EXPECT_THAT(popups(), IsEmpty());
}

TEST_F(Panels, AnAnimatedScreenTweensInOnlyFromAGameState) {
    AnimatedScreen screen;
    preload(screen);
    screen.showPanel();
    EXPECT_FALSE(screen.containsKey("playTween"));
    screen.showPanel(nullptr, 0);
    screen.hidePanel();
    EXPECT_EQ(screen.getProperty("playTweenReset"), "show_panel");
    EXPECT_TRUE(screen.enabled());
    EXPECT_EQ(endTween(screen), "hide_panel");
    EXPECT_FALSE(screen.enabled());
}

// The screen's state is entered again in the moment between a tap that leaves it and its hide: it stays up, also when
// the hide was asked for twice.
TEST_F(Panels, AShowCancelsADelayedHideThatHasYetToBegin) {
    for (const bool shownInFull : {true, false}) {
        for (const int hides : {1, 2}) {
            AnimatedScreen screen;
            preload(screen, (shownInFull ? "Shown" : "Showing") + std::to_string(hides));
            screen.showPanel(nullptr, 0);
            if (shownInFull)
                endTween(screen);
            for (int each = 0; each < hides; ++each)
                screen.delayedHidePanel(0.1f);
            screen.showPanel(nullptr, 0);
            FrameLoop::runFor(0.5);
            EXPECT_EQ(endTween(screen), "show_panel") << shownInFull << hides;
            EXPECT_TRUE(screen.enabled());
            EXPECT_EQ(screen.getProperty("interactable"), Value(true)) << shownInFull << hides;
        }
    }
}

TEST_F(Panels, AnAnimatedPopupLeavesTheStackWhenItsTweenEnds) {
    AnimatedPopup popup;
    preload(popup);
    popup.showPanel();
    EXPECT_EQ(endTween(popup), "show_panel");
    popup.delayedHidePanel(1);
    pressBack();
    FrameLoop::runFor(0.9);
    EXPECT_EQ(popup.getProperty("playTween"), "show_panel");
    FrameLoop::runFor(0.2);
    EXPECT_THAT(popups(), ElementsAre(&popup));
    EXPECT_EQ(endTween(popup), "hide_panel");
    EXPECT_THAT(popups(), IsEmpty());
    EXPECT_THAT(log.warnings(), IsEmpty());
}

// A screen may put away its popup whether or not it is up: one that is not shown has nothing to hide.
TEST_F(Panels, HidingAnAnimatedPopupThatIsNotShownDoesNothing) {
    AnimatedPopup popup;
    preload(popup);
    popup.hidePanel();
    EXPECT_FALSE(popup.containsKey("playTween"));

    popup.showPanel();
    EXPECT_EQ(endTween(popup), "show_panel");
    popup.hidePanelImmediate();
    popup.hidePanel();
    EXPECT_EQ(popup.getProperty("playTween"), "show_panel");
    EXPECT_THAT(popups(), IsEmpty());
    EXPECT_THAT(log.errors(), IsEmpty());
}

// A popup whose own hide waits a moment hides at once before its template has arrived, without coming back to it.
TEST_F(Panels, AnAnimatedPopupWhoseHideIsDelayedHidesAtOnceWhileLoading) {
    struct DelayedPopup : AnimatedPopupUIPanelElement {
        void hidePanel() override {
            if (++hides < 3)
                delayedHidePanel(1);
        }
        int hides = 0;
    } popup;
    attach(popup);
    popup.showPanel();
    popup.hidePanel();
    EXPECT_EQ(popup.hides, 1);
    finishLoads();
    EXPECT_FALSE(popup.enabled());
    EXPECT_THAT(popups(), IsEmpty());
    EXPECT_THAT(log.errors(), IsEmpty());
}

// A popup put away while its template is still on its way was never on the stack, and must not come up after all.
TEST_F(Panels, AnAnimatedPopupHiddenWhileLoadingArrivesHidden) {
    for (const bool immediate : {false, true}) {
        AnimatedPopup popup;
        attach(popup, immediate ? "Immediate" : "Tweened");
        popup.showPanel();
        if (immediate)
            popup.hidePanelImmediate();
        else
            popup.hidePanel();
        finishLoads();
        EXPECT_FALSE(popup.enabled()) << immediate;
        EXPECT_THAT(popups(), IsEmpty()) << immediate;
    }
    EXPECT_THAT(log.errors(), IsEmpty());
}

// So is a plain one, as a name asked for on a screen that the player leaves at once is; only a hide after that is one
// too many.
TEST_F(Panels, APopupHiddenWhileLoadingArrivesHiddenAndOnlyAnotherHideIsReported) {
    Popup popup;
    attach(popup);
    popup.showPanel();
    popup.hidePanel();
    finishLoads();
    EXPECT_FALSE(popup.enabled());
    EXPECT_THAT(visible(), IsEmpty());
    EXPECT_THAT(popups(), IsEmpty());
    EXPECT_THAT(log.errors(), IsEmpty());

    popup.hidePanel();
    EXPECT_THAT(log.errors(), ElementsAre("Popup stack is empty at hide panel: Panel"));
}

TEST_F(Panels, StackedEnquiriesAnswerInOrderAndLeaveTheStackEmpty) {
    Question<AsyncPopupPanelElement> popup;
    preload(popup);
    const auto a = popup.enquire("a"), b = popup.enquire("b");
    b.onSuccess([&] { EXPECT_EQ(popup.shown, "a"); });
    EXPECT_EQ(popup.shown, "b");

    popup.hideAndResolve(2);
    EXPECT_EQ(b.value(), 2);
    EXPECT_FALSE(a.isCompleted());
    pressBack();
    EXPECT_EQ(messageOf(a.exception()), "Forced Clean Up");
    EXPECT_THAT(popups(), IsEmpty());
    EXPECT_THAT(visible(), IsEmpty());
}

TEST_F(Panels, AListOfEnquiriesIsShownFromItsEndUnlessReversed) {
    Question<AsyncPopupPanelElement> popup;
    preload(popup);
    const std::vector<std::string> items{"1", "2", "3"};
    for (const bool reversed : {false, true}) {
        const auto answers = popup.enquire(items, reversed);
        std::string order;
        while (popup.enabled()) {
            order += popup.shown;
            popup.hideAndResolve(std::stoi(popup.shown));
        }
        EXPECT_EQ(order, reversed ? "123" : "321");
        EXPECT_EQ(answers.value(), reversed ? std::vector({3, 2, 1}) : std::vector({1, 2, 3}));
    }

    const auto answers = popup.enquire(items, decltype(popup)::IfAborted{-1});
    popup.abortRemaining();
    popup.hideAndResolve(3);
    EXPECT_THAT(answers.value(), ElementsAre(-1, -1, 3));
    EXPECT_THROW(popup.enquire({}, false), InvalidOperationException);
}

TEST_F(Panels, AnAnimatedPopupAnswersAfterItsTweenAndShowsTheNextEnquiryProperly) {
    AnimatedQuestion popup;
    preload(popup);
    const auto a = popup.enquire("a"), b = popup.enquire("b");
    popup.hideAndResolve(1);
    popup.hideAndResolve(2);
    EXPECT_FALSE(b.isCompleted());
    EXPECT_EQ(endTween(popup), "hide_panel");
    EXPECT_EQ(b.value(), 2);

    EXPECT_EQ(popup.shown, "a");
    EXPECT_EQ(popup.getProperty("interactable"), Value(true));
    EXPECT_EQ(endTween(popup), "show_panel");
    popup.hideAndResolve(3);
    endTween(popup);
    EXPECT_EQ(a.value(), 3);
    EXPECT_THAT(popups(), IsEmpty());
    EXPECT_THAT(visible(), IsEmpty());
}

// A clear, as the next account's reset makes, closes an asking popup with everything it had yet to show: nothing of
// the former account comes back after it, off the stack where the back key could not reach it.
TEST_F(Panels, AClearAbortsTheEnquiriesThatWaitBehindTheOneShown) {
    Question<AsyncPopupPanelElement> plain;
    AnimatedQuestion animated;
    preload(plain, "Plain");
    preload(animated, "Animated");
    const auto a = plain.enquire("a"), b = plain.enquire("b");
    const auto c = animated.enquire("c"), d = animated.enquire("d");

    PopupPanelElement::clearPopupStacks();
    EXPECT_EQ(endTween(animated), "hide_panel");
    for (const auto* answer : {&a, &b, &c, &d})
        EXPECT_TRUE(answer->isFailure());
    EXPECT_FALSE(plain.enabled());
    EXPECT_FALSE(animated.enabled());
    EXPECT_THAT(popups(), IsEmpty());
    EXPECT_THAT(visible(), IsEmpty());
}

// The popup's close would stand on the window's beneath: that one stays out of sight through every enquiry until the
// popup has really gone, and a button that was hidden already stays so.
TEST_F(Panels, APopupHidesTheCloseBeneathItUntilItHasGone) {
    struct Window : PlainScreen {
        ButtonElement& close = attach<ButtonElement>("close");
        ButtonElement& other = attach<ButtonElement>("other");
    } window;
    preload(window, "Window");
    window.showPanel();
    window.other.setEnabled(false);
    AnimatedQuestion popup;
    preload(popup);

    const auto a = popup.enquire("a"), b = popup.enquire("b");
    popup.hideWhileShown(window.close);
    popup.hideWhileShown(window.other);
    EXPECT_FALSE(window.close.enabled());
    popup.hideAndResolve(1);
    EXPECT_EQ(endTween(popup), "hide_panel");
    EXPECT_EQ(endTween(popup), "show_panel");
    EXPECT_FALSE(window.close.enabled());
    popup.hideAndResolve(2);
    EXPECT_FALSE(window.close.enabled());
    EXPECT_EQ(endTween(popup), "hide_panel");
    EXPECT_TRUE(window.close.enabled());
    EXPECT_FALSE(window.other.enabled());

    AnimatedPopup statistics;
    preload(statistics, "Statistics");
    statistics.showPanel();
    statistics.hideWhileShown(window.close);
    statistics.hidePanel();
    EXPECT_FALSE(window.close.enabled());
    EXPECT_EQ(endTween(statistics), "hide_panel");
    EXPECT_TRUE(window.close.enabled());

    // A popup whose template cannot be loaded never comes, and gives the close back; so does every later try.
    AnimatedPopup missing;
    UIRoot::instance().attachUI("Missing", missing);
    for (int attempt = 0; attempt < 2; ++attempt) {
        missing.showPanel();
        missing.hideWhileShown(window.close);
        EXPECT_FALSE(window.close.enabled());
        finishLoads();
        EXPECT_TRUE(window.close.enabled()) << attempt;
    }
}

// A screen that opens over another, as a calendar does over the shop, hides the close beneath it in the same way.
TEST_F(Panels, AScreenOverAnotherHidesTheCloseBeneathItUntilItHasGone) {
    struct Window : PlainScreen {
        ButtonElement& close = attach<ButtonElement>("close");
    } window;
    preload(window, "Window");
    window.showPanel();
    AnimatedScreen calendar;
    preload(calendar);

    calendar.hideWhileShown(window.close);
    calendar.showPanel(nullptr, 0);
    EXPECT_FALSE(window.close.enabled());
    calendar.hidePanel();
    EXPECT_FALSE(window.close.enabled());
    EXPECT_EQ(endTween(calendar), "hide_panel");
    EXPECT_TRUE(window.close.enabled());
}

TEST_F(Panels, ANewEnquiryNeitherTakesNorCancelsAnAnswerOnItsWay) {
    AnimatedQuestion popup;
    preload(popup);
    const auto a = popup.enquire("a");
    popup.delayedHideAndResolve(1, 1);
    const auto b = popup.enquire("b");
    EXPECT_EQ(a.value(), 1);
    FrameLoop::runFor(2);
    EXPECT_EQ(endTween(popup), "show_panel");

    popup.hideAndResolve(2);
    const auto c = popup.enquire("c");
    EXPECT_EQ(b.value(), 2);
    EXPECT_EQ(endTween(popup), "show_panel");
    EXPECT_FALSE(c.isCompleted());
    EXPECT_THAT(popups(), ElementsAre(&popup));
}

}  // namespace
