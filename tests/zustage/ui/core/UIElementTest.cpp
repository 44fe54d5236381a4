/*
 * Pins down how elements share property maps and how paths become route codes. An element writes
 * into the map of the tree it belongs to, under its own route. Attaching moves its entries into
 * the parent's map, while splicing mirrors them into a further map until that link ends. The
 * router tests check that a code depends on the names along a path alone, and that tokens count up
 * from 1 to 65535.
 */
#include "zustage/ui/core/UIElement.h"

#include "zuengine/observable/core/Map.h"
#include "zustage/ui/core/UIRouter.h"

#include <gtest/gtest.h>

using namespace ZuStage;
using namespace ZuEngine;

namespace {

// Folds the names into one code, starting from 0 for the root, then reads the text property stored
// under that route.
Value textAt(const UIElement& root, std::initializer_list<std::string_view> path) {
    RouteCode route = 0;
    for (const std::string_view name : path)
        route = UIRouter::getRouteCode(route, name);
    return root.map()->getOrDefault({route, UIRouter::tokenize("text")});
}

TEST(UIElement, AttachingMovesAWholeSubtreeUnderItsPath) {
    UIElement root, header;
    auto& title = header.attach("title");
    title.setProperty("text", "before");
    // Held from before the attachment, because the entries must leave this map rather than be
    // copied out of it.
    const auto ownMap = header.map();
    root.attachSubMap(header, "header");

    EXPECT_EQ(textAt(root, {"header", "title"}), "before");
    EXPECT_TRUE(ownMap->empty());
    title.setProperty("text", "after");
    EXPECT_EQ(textAt(root, {"header", "title"}), "after");

    // A child attached without a name shares its parent's route, so the header reads the text as
    // its own; the root does not, since the header lies one name deeper.
    header.attach().setProperty("text", "shared");
    EXPECT_EQ(header.getProperty("text"), "shared");
    EXPECT_FALSE(root.containsKey("text"));
}

TEST(UIElement, ASpliceMirrorsUntilItIsDetachedOrItsTargetGoes) {
    UIElement card, screen;
    auto& label = card.attach("label");
    label.setProperty("text", "A");
    auto gone = std::make_unique<UIElement>();
    gone->spliceSubMap(card);
    auto& detail = screen.attach("detail");
    detail.spliceSubMap(card, "item");
    EXPECT_EQ(textAt(screen, {"detail", "item", "label"}), "A");

    // Keeps the map readable after its element is destroyed. The one entry left in it shows that
    // the later removal was no longer mirrored there.
    const auto goneMap = gone->map();
    gone = nullptr;
    label.removeProperty("text");
    EXPECT_TRUE(screen.map()->empty());
    EXPECT_EQ(goneMap->Count(), 1);

    label.setProperty("text", "B");
    EXPECT_EQ(textAt(screen, {"detail", "item", "label"}), "B");
    card.detachFrom(detail);
    label.setProperty("text", "C");
    EXPECT_TRUE(screen.map()->empty());
}

TEST(UIElement, AttachingAndSplicingExcludeEachOther) {
    UIElement root, attached, spliced;
    root.attachSubMap(attached);
    root.spliceSubMap(spliced);

    EXPECT_THROW(root.attachSubMap(attached), InvalidOperationException);
    EXPECT_THROW(root.attachSubMap(spliced), InvalidOperationException);
    EXPECT_THROW(root.spliceSubMap(attached), InvalidOperationException);
    EXPECT_THROW(attached.attachSubMap(root), InvalidOperationException);
    EXPECT_THROW(attached.detachAll(), InvalidOperationException);
    EXPECT_THROW(root.detachFrom(spliced), InvalidOperationException);
    EXPECT_NO_THROW(root.detachAll());
}

TEST(UIElement, AChildMayOutliveItsParent) {
    const auto child = std::make_shared<UIElement>();
    // The temporary parent dies at the end of this statement, so the child must not depend on it
    // afterwards.
    UIElement().attachSubMap(child, "child");
    child->setEnabled(false);
    EXPECT_FALSE(child->enabled());
}

TEST(UIRouter, EqualPathsGetOneCodeHoweverTheyAreBuilt) {
    using namespace UIRouter;
    const RouteCode a = getRouteCode("a"), ab = getRouteCode(a, "b"), bc = getRouteCode(getRouteCode("b"), "c");
    const RouteCode abc = getRouteCode(ab, "c");

    EXPECT_EQ(joinRoutes(a, bc), abc);
    // Joining appends the whole second path, whereas connecting overlaps the shared name: a/b and
    // b/c give a/b/c. With a and b/c nothing overlaps, so the next call throws.
    EXPECT_EQ(connectRoutes(ab, bc), abc);
    EXPECT_THROW(connectRoutes(a, bc), InvalidOperationException);
    EXPECT_TRUE(isSubRoute(0, a) && isSubRoute(ab, abc) && isSubRoute(abc, abc));
    EXPECT_FALSE(isSubRoute(a, 0) || isSubRoute(abc, ab) || isSubRoute(bc, abc));
}

TEST(UIRouter, AKeyIsDescribedByItsNamesForMessages) {
    using namespace UIRouter;
    const RouteCode buttons = getRouteCode(getRouteCode("window"), "close button");
    EXPECT_EQ(describe({buttons, tokenize("enable")}), "window/close button/enable");
    EXPECT_EQ(describe({0, tokenize("title")}), "title");
    EXPECT_THROW(Tokenizer().maximize(1), KeyNotFoundException);
}

TEST(UIRouter, TokensRunOutRatherThanWrap) {
    UIRouter::Tokenizer tokenizer;
    for (int token = 1; token <= 65535; ++token)
        ASSERT_EQ(tokenizer.minimize(std::to_string(token)), token);
    // Every token is taken, so a new name throws, yet a known name still finds its number.
    EXPECT_THROW(tokenizer.minimize("one more"), OverflowException);
    EXPECT_EQ(tokenizer.minimize("7"), 7);
}

}  // namespace
