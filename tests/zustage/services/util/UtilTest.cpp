/*
 * Checks the small math, rectangle, property-list and mesh helpers against values worked out by
 * hand, then the searches and layout copies over scene trees, and last two debugging aids. The
 * tree tests build a hierarchy from XML, look up the nodes they care about by path, and compare
 * what the helpers return with those nodes. The debugging aids gather their output outside the
 * test, so their checks are made on what is left after several calls.
 */
#include "platform/animation/curves/Curve.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/platform/support/TestContent.h"
#include "zustage/services/util/Approximate.h"
#include "zustage/services/util/DebugUtil.h"
#include "zustage/services/util/FixedPointExtension.h"
#include "zustage/services/util/GUIDebug.h"
#include "zustage/services/util/MeshExtension.h"
#include "zustage/services/util/PropertyListExtension.h"
#include "zustage/services/util/RectExtension.h"
#include "zustage/services/util/SceneObjectExtension.h"
#include "zustage/services/util/TransformExtension.h"
#include "zustage/services/util/VectorExtension.h"
#include "zustage/services/util/ZuStageMath.h"

#include <gmock/gmock.h>

namespace {

using namespace Platform;
using namespace ZuStage;
using namespace ZuStage::SceneObjectExtension;
using namespace ZuStage::TransformExtension;
using namespace testing;
using StageMathExtension::isApproximatelyEqual;

TEST(StageMathTest, Formulas) {
    EXPECT_EQ(ZuStageMath::remap(Vector2(5), Vector2(0), Vector2(10), Vector2(100), Vector2(200)), Vector2(50));
    // The area under the rise from (1, 0) to (3, 4) is a width of 2 times a mean height of 2, so
    // 4.
    EXPECT_FLOAT_EQ(ZuStageMath::approxIntegrate(AnimationCurve({{1, 0}, {3, 4}}), 4), 4);
    EXPECT_EQ(ZuStageMath::approxIntegrate(AnimationCurve::constant(2), 4), 0);
    // The exact comparison pins the coarse estimate 1.5 where the true root is about 1.414; Sqrt2
    // is held to a tolerance instead.
    EXPECT_EQ(Approximate::Sqrt(2), 1.5f);
    EXPECT_NEAR(Approximate::Sqrt2(100), 10, 0.02);
    // The offset from the pivot, (1, 0, 0), turns by 90 degrees about z into (0, 1, 0), and adding
    // the pivot back gives (1, 1, 0). The comparison is approximate because the rotation rounds.
    EXPECT_TRUE(
        isApproximatelyEqual(VectorExtension::RotateAroundPivot({2, 0, 0}, {1, 0, 0}, Vector3(0, 0, 90)), {1, 1, 0}));
    EXPECT_EQ(FixedPointExtension::toVector3XZ({1, 2}), Vector3(1, 0, 2));
}

TEST(StageMathTest, Rectangles) {
    // Rectangles that only share the edge x = 1 count as within; the next pair has a gap between y
    // = 1 and y = 2.
    EXPECT_TRUE(RectExtension::isWithin({0, 0, 1, 1}, {1, 0, 1, 1}));
    EXPECT_FALSE(RectExtension::isWithin({0, 0, 1, 1}, {0, 2, 1, 1}));
    // The numbers are weights: 1 and 3 split the width of 100 into 25 and 75, and the second slice
    // starts at 10 + 25 = 35.
    EXPECT_THAT(RectExtension::sliceHorizontal({10, 0, 100, 5}, std::array{1, 3}),
                ElementsAre(Rect{10, 0, 25, 5}, Rect{35, 0, 75, 5}));
    EXPECT_THAT(RectExtension::sliceVerticalEqual({0, 0, 1, 4}, 2), ElementsAre(Rect{0, 0, 1, 2}, Rect{0, 2, 1, 2}));
}

TEST(StageMathTest, ABadVectorInAPropertyListGivesTheDefault) {
    const ZuEngine::PropertyList list{"good:1.5;2;9", "short:1.5", "bad:1;x"};
    EXPECT_EQ(PropertyListExtension::getVector2(list, "good", Vector2(7)), Vector2(1.5, 2));
    // Too few components, a component that is no number and an absent key all give the whole
    // default, never a half-read vector. A surplus third component, as in "good", is ignored.
    for (const char* key : {"short", "bad", "missing"})
        EXPECT_EQ(PropertyListExtension::getVector2(list, key, Vector2(7)), Vector2(7)) << key;
}

TEST(StageMathTest, TangentsFollowTheTexture) {
    // Vertex 1 lies at x = 1 but u = -1, so the texture runs against x and the tangent is (-1, 0,
    // 0). Normal cross tangent is then -y while v grows along +y, hence w = -1. The second
    // triangle has no area in texture space: it must add nothing to vertex 0, and vertex 3, which
    // belongs to it alone, gets the fallback tangent.
    SurfaceMesh mesh{.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 5, 0}},
                     .normals = std::vector(4, Vector3(0, 0, 1)),
                     .uv = {{0, 0}, {-1, 0}, {0, 1}, {0, 0}},
                     .triangles = {0, 1, 2, 0, 1, 3}};
    MeshExtension::calculateMeshTangents(mesh);
    EXPECT_EQ(mesh.tangents[0], Vector4(-1, 0, 0, -1)) << "mirrored";
    EXPECT_EQ(mesh.tangents[3], Vector4(1, 0, 0, 1)) << "only in a degenerate triangle";
}

TEST(SceneHelperTest, Searches) {
    Transform& root = Testing::instantiateXml(R"(
        <node name="root">
          <node name="a" active="false"><node name="deep"><node name="lamp" tag="lit"><SpriteRenderer/></node></node></node>
          <node name="b"><SpriteRenderer/><node name="lamp" tag="lit"><SpriteRenderer/></node></node>
        </node>)")
                          .transform();
    Transform* far = root.find("a/deep/lamp");
    Transform* near = root.find("b/lamp");
    // The lamp under "b" is expected although the inactive "a" comes first among the children.
    EXPECT_EQ(findChildDepthFirst(root, "lamp"), near);
    EXPECT_EQ(findChildContainsName(root, "am"), near);
    // The last argument limits the depth: b/lamp lies two levels down and a/deep/lamp three. With
    // 3 the deeper lamp wins because its branch comes first, so this search is not breadth-first
    // and does not skip inactive nodes.
    EXPECT_EQ(findChildSiblingFirst(root, "lamp", 1), nullptr);
    EXPECT_EQ(findChildSiblingFirst(root, "lamp", 2), near);
    EXPECT_EQ(findChildSiblingFirst(root, "lamp", 3), far);
    EXPECT_THAT(getChildWithTag(root, "lit"), ElementsAre(far, near));
    // The index counts active children only, so 0 means "b".
    EXPECT_EQ(getActiveChild(root, 0), near->parent());
    // The search stops at the first renderer on each branch: "b" has its own, so the lamp beneath
    // it is not listed.
    EXPECT_THAT(getFirstGenDescendantComponents<SpriteRenderer>(root.sceneObject()),
                ElementsAre(far->getComponent<SpriteRenderer>(), near->parent()->getComponent<SpriteRenderer>()));
    EXPECT_EQ(fullPath(*near), "root\\b\\lamp");
    EXPECT_FALSE(isDescendantOf(root, root));
}

TEST(SceneHelperTest, ARectangleIsLaidOverAnother) {
    Transform& root = Testing::instantiateXml(R"(
        <node size="500">
          <node name="left" anchor="left" scale="2"><node name="target" anchor="top-right" size="30 20"/></node>
          <node name="right" anchor="right" scale="0.5">
            <node name="fitted" anchor="bottom-left"/><node name="pasted"/>
          </node>
        </node>)")
                          .transform();
    // The parents differ in anchor and scale, so copying local values would not do. The target
    // covers 60 by 40 in its parent's surroundings, which under a scale of 0.5 takes a local 120
    // by 80.
    RectTransform& target = root.find("left/target")->rectTransform();
    RectTransform& fitted = root.find("right/fitted")->rectTransform();
    RectTransform& pasted = root.find("right/pasted")->rectTransform();
    fitRectTransform(fitted, &target);
    copyPasteTransform(target, pasted, true, true);
    EXPECT_EQ(RectExtension::worldRect(fitted), target.worldBounds());
    EXPECT_EQ(pasted.worldBounds(), target.worldBounds());
}

TEST(DebugAidTest, TheScreenLogKeepsTheLatestLinesAndAColourKeepsItsSphere) {
    // Of 25 entries the latest 21 stay, so 1 to 4 drop out and 5 is in front.
    for (int i = 1; i <= 25; ++i)
        GUIDebug::Log(i, "a", true);
    EXPECT_THAT(GUIDebug::lines(), SizeIs(21));
    EXPECT_EQ(GUIDebug::lines().front(), "5, a, True");

    // The spheres are counted among whatever else the tests before this one in the process left in the scene.
    const auto spheres = [] {
        std::vector<SceneObject*> found;
        std::ranges::copy_if(SceneObject::roots(), std::back_inserter(found),
                             [](const SceneObject* root) { return root->name().starts_with("debuggingSphere_"); });
        return found;
    };
    DebugUtil::showSphereAt({1, 0, 0}, Color::black());
    DebugUtil::showSphereAt({2, 0, 0}, Color::black());
    // An assertion that ends the test here keeps front() from being called on an empty list.
    ASSERT_THAT(spheres(), SizeIs(1));
    EXPECT_EQ(spheres().front()->transform().position(), Vector3(2, 0, 0));
}

}  // namespace
