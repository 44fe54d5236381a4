/*
 * Turns XML into scene objects and checks the fields, references, rectangles, kit pieces and
 * events that come out, as well as the messages for faulty input. Lamp, Wick and Tune are small
 * types made to cover the kinds of field that markup can fill, and they must be registered before
 * a template names them. A template is read once and can then be instantiated repeatedly;
 * references are settled within each copy before its hooks run. Objects stay in the shared scene
 * after a test, which is why the error test compares counts instead of expecting an empty scene.
 */
#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/EventList.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/RectTransform.h"
#include "tests/platform/support/TestContent.h"

#include <gmock/gmock.h>

namespace {

using namespace Platform;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::instantiateXml;

// Markup may write these names in either case: the tests use both "bright" and "Bright". Messages
// list them in this order.
BOOST_DEFINE_ENUM_CLASS(Mood, Calm, Bright)

struct Tune : Asset {
    std::vector<int> notes;
    DESCRIBE_FIELDS(Tune, (), notes)
};

// A new Wick is 3 long, which is what an empty <item/> in a list gives; the Lamp's own wick starts
// at 7 instead.
struct Wick {
    float length = 3;
    Handle<SceneObject> holder;
    DESCRIBE_FIELDS(Wick, (), length, holder)
};

struct Lamp : Component {
    // Leaves a trace of when the hook ran: 0 means not yet, -1 means it ran without a partner, and
    // other values are the partner's oil at that moment.
    void onCreate() override { partnerOilAtCreation = partner ? partner->oil_ : -1; }
    void refill(int amount) { oil_ += amount; }
    // Destroys the object that holds this lamp, and with it the onLit list that may be making the
    // call.
    void snuff() { sceneObject().destroyNow(); }

    int oil_ = 5;
    std::string label = "plain";
    Mood mood = Mood::Calm;
    Color glow;
    Wick wick{7};
    std::vector<Wick> spares;
    Handle<Lamp> partner;
    std::shared_ptr<SceneTemplate> spark;
    std::vector<std::shared_ptr<Tune>> tunes;
    EventList onLit;
    int partnerOilAtCreation = 0;
    // These are the fields markup can set, with oil_ written as "oil". partnerOilAtCreation stays
    // out, so that only the hook changes it. Naming Component as the base brings in fields such as
    // enabled.
    DESCRIBE_FIELDS(Lamp, (Component), oil_, label, mood, glow, wick, spares, partner, spark, tunes, onLit)
};

// Adds nothing, but shows that a derived component takes its base's fields and methods and is
// found when a Lamp is asked for.
struct StreetLamp : Lamp {};

REGISTER_COMPONENT(Lamp);
REGISTER_COMPONENT(StreetLamp);
REGISTER_METHODS(Lamp, refill, snuff);
REGISTER_DATA_ASSET(Tune);

// The path must lead to an existing node with a Lamp on it, since both results are dereferenced
// unchecked.
Lamp& lampAt(SceneObject& root, std::string_view path) {
    return *root.transform().find(path)->getComponent<Lamp>();
}

// A node comes before its children, and siblings keep their order, so the result can be compared
// as a list.
std::vector<std::string> paths(SceneObject& root) {
    std::vector<std::string> all;
    for (const auto* object : root.subtree())
        all.push_back(object->path());
    return all;
}

TEST(SceneTemplate, SetsTheWrittenFieldsAndKeepsTheOthers) {
    auto& root = instantiateXml(R"(
        <node tag="Light" layer="5" position="1 2" scale="2">
          <StreetLamp oil="9" mood="bright" glow="#f00 0.5" enabled="false" wick.holder="post">
            <spares><item length="1"/><item/></spares>
            <tunes><Tune name="dawn" notes="1 2, 3"/></tunes>
            <spark><node name="spark"><Lamp oil="1"/></node></spark>
          </StreetLamp>
          <node name="post"/>
        </node>)");
    const auto& lamp = *root.getComponent<StreetLamp>();

    EXPECT_EQ(lamp.oil_, 9);
    EXPECT_EQ(lamp.label, "plain");
    EXPECT_EQ(lamp.mood, Mood::Bright);
    EXPECT_EQ(lamp.glow, (Color{1, 0, 0, 0.5f}));
    EXPECT_FALSE(lamp.enabled());
    // Only wick.holder was written, so the length keeps the Lamp's 7 and does not fall back to the
    // Wick's 3.
    EXPECT_EQ(lamp.wick.length, 7);
    // The post has no layer of its own in the markup and takes the 5 of its parent.
    EXPECT_EQ(lamp.wick.holder->layer(), 5);
    EXPECT_THAT(lamp.spares, ElementsAre(testing::Field(&Wick::length, 1), testing::Field(&Wick::length, 3)));
    EXPECT_EQ(lamp.tunes.at(0)->name(), "dawn");
    EXPECT_THAT(lamp.tunes.at(0)->notes, ElementsAre(1, 2, 3));
    EXPECT_EQ(lamp.spark->instantiate().getComponent<Lamp>()->oil_, 1);
    EXPECT_EQ(lamp.wick.holder->transform().position(), Vector3(1, 2, 0));
}

TEST(SceneTemplate, EveryCopyRefersToItsOwnNodesBeforeAnyHookRuns) {
    const auto pair = SceneTemplate::fromXml(R"(
        <node>
          <node name="a"><Lamp partner="b" wick.holder=".." wick.length="2"/></node>
          <node name="b" active="false"><Lamp oil="8"/></node>
        </node>)");
    // Changes the prototype alone; the copies below must still get the 8 that was written.
    lampAt(pair->prototype(), "b").oil_ = 0;

    // Both copies exist before either is checked, so a reference that strayed into the other copy
    // would show.
    for (auto* copy : {&pair->instantiate(), &pair->instantiate()}) {
        EXPECT_EQ(lampAt(*copy, "a").partner.get(), &lampAt(*copy, "b"));
        EXPECT_EQ(lampAt(*copy, "a").wick.holder.get(), copy);
        // Node b comes later in the text and is inactive, yet its oil is already in place when a's
        // hook reads it.
        EXPECT_EQ(lampAt(*copy, "a").partnerOilAtCreation, 8);
    }
    // The prototype and an inactive copy have run no hooks, so the field still has its initial 0.
    EXPECT_EQ(lampAt(pair->prototype(), "a").partnerOilAtCreation, 0);
    EXPECT_EQ(lampAt(pair->instantiateInactive(), "a").partnerOilAtCreation, 0);

    pair->prototype().destroyNow();
    FrameLoop::runFrame();
    EXPECT_EQ(lampAt(pair->instantiate(), "b").oil_, 8);
}

TEST(SceneTemplate, PlacesRectangles) {
    // The parent covers (0, 0) to (200, 100). Without an anchor the child is centred: x = 100 + 5
    // - 20 = 85. Four inset numbers are left, right, top and bottom, so "1 3 2 4" leaves 200 - 1 -
    // 3 = 196 by 100 - 2 - 4 = 94. Two are across and up, and one serves both: 200 - 10 - 30 = 160
    // at the top right.
    const std::pair<std::string, Rect> cases[] = {
        {R"(size="40 20" at="5 0")", {85, 40, 40, 20}},
        {R"(anchor="fill")", {0, 0, 200, 100}},
        {R"(inset="1 3 2 4")", {1, 4, 196, 94}},
        {R"(anchor="top-right" size="30" inset="10")", {160, 60, 30, 30}},
        {R"(anchor="fill-bottom" height="20" inset="8 5")", {8, 5, 184, 20}},
        {R"(anchor="0.5 0 1 1" pivot="0")", {100, 0, 100, 100}},
    };
    for (const auto& [attributes, expected] : cases) {
        auto& root = instantiateXml(R"(<node size="200 100" pivot="0"><node )" + attributes + "/></node>");
        EXPECT_EQ(root.transform().child(0).rectTransform().worldBounds(), expected) << attributes;
    }
}

TEST(Kit, ExpandsPiecesWithParametersSlotsAndOverrides) {
    // The dialog hands its own content on to the frame's "foot" slot, so "ok" takes the place of
    // the fallback "close", while the first frame fills no foot and keeps it. Rows go to the
    // unnamed slot in the body, without row1. In the heading the braces end the name before the
    // "s", $$ gives one dollar sign, and $2 stays as it is.
    auto& root = instantiateXml(R"(
        <template>
          <constants full="100"/>
          <define tag="frame" required="title" oil="$full" label="" trim="false">
            <node>
              <Lamp oil="$oil" label="$label" partner="heading"/>
              <node name="heading"><Lamp label="${title}s cost $$1 or $2"/></node>
              <node name="trim" if="$trim"/>
              <node name="body"><slot/></node>
              <slot name="foot"><node name="close"/></slot>
            </node>
          </define>
          <define tag="dialog">
            <frame title="Oil" trim="true"><slot slot="foot"/></frame>
          </define>
          <node name="street">
            <frame title="Wick" Lamp.mood="Bright">
              <repeat count="3"><node name="row$i" unless="$i == 1"/></repeat>
            </frame>
            <dialog name="ask"><Lamp oil="2"/><node name="ok"/></dialog>
          </node>
        </template>)");

    EXPECT_THAT(paths(root),
                ElementsAre("street", "street/frame", "street/frame/heading", "street/frame/body",
                            "street/frame/body/row0", "street/frame/body/row2", "street/frame/close", "street/ask",
                            "street/ask/heading", "street/ask/trim", "street/ask/body", "street/ask/ok"));
    EXPECT_EQ(lampAt(root, "frame").oil_, 100);
    EXPECT_EQ(lampAt(root, "frame").label, "plain");
    EXPECT_EQ(lampAt(root, "frame").mood, Mood::Bright);
    EXPECT_EQ(lampAt(root, "frame").partner->label, "Wicks cost $1 or $2");
    // The Lamp given to the dialog is merged into the one the frame already has: its oil wins over
    // the default 100, and the partner set by the piece remains.
    EXPECT_EQ(lampAt(root, "ask").oil_, 2);
    EXPECT_EQ(lampAt(root, "ask").partner.get(), &lampAt(root, "ask/heading"));
}

TEST(Kit, APieceCanBeAComponentAndASlotCanFillATemplateField) {
    // The piece is a component here, so its tag adds a Lamp to the node around it. The oil at the
    // place of use replaces the 1 in the definition, and the mood is kept.
    auto& root = instantiateXml(R"(
        <template>
          <define tag="emitter"><Lamp oil="1" mood="Bright"><spark><slot/></spark></Lamp></define>
          <define tag="ember"><node/></define>
          <node><emitter oil="4"><ember/></emitter></node>
        </template>)");
    const auto& lamp = *root.getComponent<Lamp>();

    EXPECT_EQ(lamp.oil_, 4);
    EXPECT_EQ(lamp.mood, Mood::Bright);
    EXPECT_EQ(lamp.spark->name(), "ember");
}

TEST(EventList, CallsTheWrittenMethodsThenTheListeners) {
    // A call may name a node, a node and one of its components, or nothing, which means the lamp's
    // own object. The last call destroys that object, and far and shade with it.
    auto& root = instantiateXml(R"x(
        <node>
          <Lamp onLit="far.refill(3); far:StreetLamp.setEnabled(false); shade.setActive(false); snuff"/>
          <node name="far"><StreetLamp/></node>
          <node name="shade"/>
        </node>)x");
    const Lamp& far = lampAt(root, "far");
    const SceneObject& shade = root.transform().find("shade")->sceneObject();
    int oilSeen = 0;
    const auto listening = root.getComponent<Lamp>()->onLit.addListener([&] { oilSeen = far.oil_; });
    // A copy is called because snuff destroys the lamp that owns the original list while the call
    // is still under way.
    const EventList survivor = root.getComponent<Lamp>()->onLit;

    survivor.invoke();
    // The lamp starts with 5 and refill adds 3, and the listener sees 8 because it runs after the
    // written methods.
    EXPECT_EQ(oilSeen, 8);
    EXPECT_FALSE(far.enabled());
    EXPECT_FALSE(shade.activeSelf());
    EXPECT_FALSE(root.isAlive());

    listening.unregister();
    FrameLoop::runFrame();
    survivor.invoke();  // every target is gone
}

TEST(SceneTemplate, NamesTheFileTheLineAndTheReason) {
    // What the tests before this one in the process made is still there: a refused template puts nothing beneath the
    // roots. The templates' own root, made on first use, holds nothing of them either.
    const auto placed = [] {
        std::size_t objects = 0;
        // Roots themselves are not counted, so a root made on first use adds nothing.
        for (const SceneObject* root : SceneObject::roots())
            objects += root->subtree().size() - 1;
        return objects;
    };
    const std::size_t before = placed();
    const std::pair<std::string, std::string> cases[] = {
        {"<node>\n<Lamp>\n</node>", "lamp.xml:3: malformed XML"},
        {"<node>\n<Lump/></node>", "lamp.xml:2: unknown component <Lump> (did you mean \"Lamp\"?)"},
        {"<node><Lamp\n\n oill='1'/></node>", "lamp.xml:3: Lamp has no field \"oill\" (did you mean \"oil\"?)"},
        {"<node><Lamp oil='1.5'/></node>", "oil: expected a whole number, not \"1.5\""},
        {"<node><Lamp oil='9999999999'/></node>", "out of range"},
        {"<node><Lamp mood='Sad'/></node>", "one of Calm, Bright"},
        {"<node><Lamp partner='x'/></node>", "there is no node \"x\""},
        {"<node><Lamp partner='x'/><node name='x'/></node>", "the node \"x\" has no Lamp"},
        {"<node><Lamp partner='x'/><node name='x'/><node name='x'/></node>", "several nodes"},
        {"<node><Lamp spark='Gone'/></node>", "unknown asset \"Gone\""},
        {"<node><Lamp><spark><Tune/></spark></Lamp></node>", "is a Tune, not a SceneTemplate"},
        {"<node><Lamp onLit='refill'/></node>", "refill takes an argument"},
        {"<node><Lamp onLit='explode'/></node>", "no component with a method \"explode\""},
        {"<node anchor='up'/>", "expected an anchor"},
        {"<node anchor='0.8 0 0.76 1'/>",
         "anchor: expected an anchor whose first corner is left of and below its second"},
        {"<template><define tag='a' split='0.5'><node anchor='$split 0 0.76 1'/></define>\n<a split='0.8'/></template>",
         "not \"0.8 0 0.76 1\"\n    used at lamp.xml:2"},
        {"<node widht='1'/>", "did you mean \"width\""},
        {"<node name='$who'/>", "unknown parameter or constant $who"},
        {"<node><popup/></node>", "unknown kit piece <popup>"},
        {"<template><define tag='a' required='b'><node/></define><a/></template>", "<a> needs \"b\""},
        {"<template><define tag='a'><node/></define><a><node slot='s'/></a></template>", "has no slot \"s\""},
        {"<template><define tag='a'><node><a/></node></define><a/></template>", "uses itself"},
        {"<template><define tag='a' n='1'>\n<node size='$n'/></define>\n<a n='x'/></template>",
         "lamp.xml:2: size: expected a number, not \"x\"\n    used at lamp.xml:3"},
    };
    for (const auto& [xml, message] : cases) {
        // Reading alone must fail, without instantiating, and the message need only contain the
        // given part. A fault that a piece's parameter causes is reported with both places: the
        // line in the piece and the line that uses it.
        EXPECT_THAT([&] { SceneTemplate::fromXml(xml, "lamp.xml"); },
                    testing::ThrowsMessage<ContentException>(HasSubstr(message)));
    }
    EXPECT_EQ(placed(), before) << "a refused template left objects behind";
}

TEST(Markup, DamagedBytesAreRefusedOrHarmless) {
    const auto bytes = Markup::parse("<node name='a'><Lamp oil='1'/><node/></node>", "lamp.xml").encode();
    // Each shorter prefix, the empty one included, must be refused. Then a single byte is changed
    // in a fresh copy, which may be refused or may still give a tree that can be built; other
    // kinds of exception fail the test.
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        EXPECT_THROW(Markup::decode(bytes.substr(0, at)), ZuEngine::FormatException);
        auto damaged = bytes;
        damaged[at] ^= 0x55;
        try {
            SceneTemplate(Markup::decode(damaged)).instantiate();
        } catch (const ZuEngine::FormatException&) {
        }
    }
}

}  // namespace
