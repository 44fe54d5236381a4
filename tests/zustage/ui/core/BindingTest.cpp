/*
 * Pins down how a binder follows the properties of the element its scope is bound to: what it
 * hears on binding, on writes, on removal and after a move to another element. A probe component
 * records each text it receives and can run a hook from inside the notification. The tests use
 * that hook to change elements or binders in mid-dispatch, where iteration and lifetimes are
 * easiest to break.
 */
#include "platform/assets/ComponentRegistry.h"
#include "tests/support/LogCapture.h"
#include "zuengine/events/EventFireException.h"
#include "zustage/ui/core/WidgetBinder.h"

#include "../BoundTemplate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace ZuStage;
using Testing::BoundTemplate;
using testing::ElementsAre;

namespace {

class TextProbe : public WidgetBinder {
public:
    using WidgetBinder::dispatch;

    std::vector<std::string> seen;
    std::function<void()> onText;

private:
    void monitorProperties() override {
        WidgetBinder::monitorProperties();
        monitorProperty(BinderProperty::text, &TextProbe::changeText);
    }
    void changeText(const std::string& text) {
        seen.push_back(text);
        // The hook is taken out before it runs, so it fires once and a nested text change cannot
        // call it again.
        if (onText)
            std::exchange(onText, nullptr)();
    }
};
REGISTER_COMPONENT(TextProbe);

constexpr auto oneProbe = R"(<node name="row"><TextProbe/></node>)";

TEST(Binding, AWatcherGetsThePresentValueAndEveryWriteButNoRemoval) {
    UIElement element;
    element.setProperty("text", "A");
    BoundTemplate view(element, oneProbe);
    element.setProperty("text", "A");
    element.setProperty("text", nullptr);
    view.bind(element);
    element.removeProperty("text");
    // The first A is the value found on binding, the second an equal write that is still reported,
    // and the empty string is the null. Binding the same element again and removing the property
    // add nothing.
    EXPECT_THAT(view.get<TextProbe>().seen, ElementsAre("A", "A", ""));

    // The handler takes a string, so the mismatch surfaces as an exception at the writer.
    EXPECT_THROW(element.setProperty("text", 5), ZuEngine::EventFireException);
}

TEST(Binding, NamespacesFollowAttachedElements) {
    UIElement panel;
    auto& header = panel.attach("header");
    panel.setProperty("text", "panel");
    header.setProperty("text", "header");
    header.attach("title").setProperty("text", "title");
    header.setEnabled(false);
    BoundTemplate view(panel, R"(
        <node name="panel">
          <node name="header"><ZuNamespaceScope/><TextProbe/>
            <node name="inner"><ZuNamespaceScope useSceneObjectName="false" Namespace="title"/><TextProbe/></node>
          </node>
          <node name="blank"><ZuNamespaceScope useSceneObjectName="false" Namespace=" "/><TextProbe/></node>
        </node>)");
    EXPECT_FALSE(view.object("header").activeSelf());
    header.setEnabled(true);
    Platform::FrameLoop::runFrame();

    // The header scope takes its object's name, the inner one resolves title within header, and a
    // blank namespace stays with the panel. Each probe hears its value exactly once, even under a
    // header that was inactive at first.
    EXPECT_THAT(view.get<TextProbe>("header").seen, ElementsAre("header"));
    EXPECT_THAT(view.get<TextProbe>("inner").seen, ElementsAre("title"));
    EXPECT_THAT(view.get<TextProbe>("blank").seen, ElementsAre("panel"));
}

TEST(Binding, ARecycledRowSurvivesWritesDuringTheReplay) {
    UIElement first, second;
    second.setProperty("text", "B");
    second.setEnabled(false);
    BoundTemplate view(first, oneProbe);
    view.get<TextProbe>().onText = [&] {
        // Both changes hit the element whose properties are being replayed: one adds a property,
        // the other removes the one that kept the row inactive.
        second.setProperty("echo", 1);
        second.removeProperty("enable");
    };
    view.bind(second);
    first.setProperty("text", "old");
    second.setProperty("text", "C");

    EXPECT_THAT(view.get<TextProbe>().seen, ElementsAre("B", "C"));
    EXPECT_TRUE(view.root().activeSelf());
}

TEST(Binding, AWatcherThatLeavesInMidChangeCostsNobodyElseTheValue) {
    UIElement element;
    BoundTemplate view(element, R"(<node><node name="a"><TextProbe/></node><node name="b"><TextProbe/></node></node>)");
    auto& leaver = view.get<TextProbe>("a");
    // The leaver stops listening while A is still being delivered, so it misses B; restart then
    // gives it the present value, C. The other probe must miss nothing.
    leaver.onText = [&] { leaver.markRestart(); };
    element.setProperty("text", "A");
    element.setProperty("text", "B");
    element.setProperty("text", "C");
    leaver.restart();

    EXPECT_THAT(leaver.seen, ElementsAre("A", "C"));
    EXPECT_THAT(view.get<TextProbe>("b").seen, ElementsAre("A", "B", "C"));
}

TEST(Binding, ARowOutlivesTheClickThatDropsItAndThenHearsNoMore) {
    auto row = std::make_shared<UIElement>();
    const std::weak_ptr watched = row;
    BoundTemplate view(*row, oneProbe);
    auto& probe = view.get<TextProbe>();
    EXPECT_FALSE(probe.dispatch("click", 7));

    std::vector<int> clicks;
    row->attach().setCallback("click", [&](int number) {
        // This drops the only shared owner while the row's own callback runs. The dispatch has to
        // keep the row alive until it returns, and the later click with 8 finds no one.
        row = nullptr;
        EXPECT_FALSE(watched.expired());
        clicks.push_back(number);
    });
    probe.dispatch("click", 7);
    EXPECT_TRUE(watched.expired());
    probe.dispatch("click", 8);
    EXPECT_THAT(clicks, ElementsAre(7));
}

TEST(Binding, ABinderWithoutAScopeSaysSo) {
    Testing::LogCapture log;
    auto& object = Platform::SceneObject::create("lost");
    object.addComponent<WidgetBinder>();
    Platform::FrameLoop::runFrame();
    EXPECT_THAT(log.errors(), ElementsAre("Scope not found, lost (WidgetBinder)"));
    // No BoundTemplate owns this object, so the test removes it itself.
    object.destroyNow();
}

}  // namespace
