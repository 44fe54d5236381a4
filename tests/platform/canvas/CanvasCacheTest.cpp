/*
 * Compares what a canvas draws from its kept contents with what newly built contents draw from the
 * same tree, after hundreds of random changes. drawn() flattens a draw list into plain vertices
 * and same() compares two of these. The test first builds a tree of coloured images and runs a
 * frame, then changes one object at a time and compares after each step. Both sides draw the same
 * live objects, so a difference can only come from what the canvas has kept.
 */
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasContents.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/render/DrawList.h"
#include "tests/platform/support/CanvasFixture.h"

#include <random>

namespace Platform {
namespace {

using CanvasCacheTest = Testing::CanvasFixture;

std::vector<DrawList::ScreenVertex> drawn(const std::function<void(DrawList&)>& draw) {
    DrawList list;
    list.reset({540, 960});
    list.setView(Matrix(1));
    draw(list);
    std::vector<DrawList::ScreenVertex> vertices;
    // Following the indices makes the result independent of how quads are split into batches,
    // while the drawing order still counts.
    for (const DrawList::Batch& batch : list.batches())
        for (const std::uint32_t index : batch.indices)
            vertices.push_back(batch.vertices[index]);
    return vertices;
}

bool same(const std::vector<DrawList::ScreenVertex>& a, const std::vector<DrawList::ScreenVertex>& b) {
    // Lists of different length are unequal. Positions may differ by rounding, but colours must
    // match exactly.
    return std::ranges::equal(a, b, [](const auto& x, const auto& y) {
        return glm::all(glm::epsilonEqual(x.position, y.position, 0.01f)) && x.color == y.color;
    });
}

// The canvas keeps what it draws until something marks the tree changed. After any run of the changes that lists and
// binders make (switching objects on and off, moving, reordering, reparenting, fading and switching components), it
// must still draw what a fresh look at the tree gives. The kept world matrices have their own such test.
TEST_F(CanvasCacheTest, WhatIsKeptForDrawingFollowsEveryChangeOfTheTree) {
    show("<node name='grid' anchor='fill'/>");
    // The grid stays at index 0: it can become a parent, but the steps below skip it, so every
    // object they change has a parent.
    std::vector<SceneObject*> nodes{&node("grid")};
    // The fixed seed repeats the same run of changes, so the step named in a failure can be
    // reached again.
    std::mt19937 random(7);
    // Gives 0 to count - 1, so count must be at least 1.
    const auto pick = [&random](int count) { return std::uniform_int_distribution(0, count - 1)(random); };
    for (int index = 0; index < 24; ++index) {
        SceneObject& parent = *nodes[pick(static_cast<int>(nodes.size()))];
        SceneObject& added = SceneObject::createRect("n" + std::to_string(index), &parent.transform(), index % 3 != 0);
        added.rectTransform().setSizeDelta({20, 20});
        added.rectTransform().setAnchoredPosition({static_cast<float>(pick(200)), static_cast<float>(pick(200))});
        // Each image has a colour of its own, so two swapped in order show up as a difference.
        added.addComponent<Image>().setColor({index / 24.f, 1 - index / 24.f, 0.5f, 1});
        nodes.push_back(&added);
    }
    // Lets the canvas fill what it keeps before the first change; otherwise there would be nothing
    // old to draw.
    frame();

    Canvas& drawer = *canvas->getComponent<Canvas>();
    for (int step = 0; step < 600; ++step) {
        SceneObject& object = *nodes[1 + pick(static_cast<int>(nodes.size()) - 1)];
        Transform& transform = object.transform();
        switch (pick(7)) {
        case 0: object.setActive(!object.activeSelf()); break;
        case 1: object.rectTransform().setAnchoredPosition({static_cast<float>(pick(300)), 40}); break;
        case 2: transform.setSiblingIndex(pick(std::max(transform.parent()->childCount(), 1))); break;
        case 3: {
            Transform& target = nodes[pick(static_cast<int>(nodes.size()))]->transform();
            // The target may lie beneath the object itself, and moving it there would close the
            // tree into a loop.
            if (!target.isChildOf(transform))
                transform.setParent(&target, pick(2) == 0);
            break;
        }
        case 4: object.getComponent<Image>()->setEnabled(pick(2) == 0); break;
        case 5: transform.setLocalScale(Vector3(0.5f + static_cast<float>(pick(3)) / 2, 1, 1)); break;
        // The first time an object is picked here it gets a group, and later times set its alpha
        // to 0, 0.5 or 1.
        case 6:
            if (auto* group = object.getComponent<CanvasGroup>())
                group->setAlpha(static_cast<float>(pick(3)) / 2);
            else
                object.addComponent<CanvasGroup>();
            break;
        }
        // A frame runs after about one step in three, so changes also pile up, and drawing must
        // notice them without a frame in between.
        if (pick(3) == 0)
            frame();

        CanvasContents freshContents(drawer);
        ASSERT_TRUE(same(drawn([&](DrawList& list) { drawer.draw(list); }),
                         drawn([&](DrawList& list) { freshContents.draw(list, 1); })))
            << "the canvas draws an old tree after step " << step;
    }
}

}  // namespace
}  // namespace Platform
