/*
 * Adds rectangles to a DrawList and checks which batches come out: how many, in what order and how
 * they are clipped. One test beside these decodes broken images.
 */
#include "platform/render/DrawList.h"

#include "zuengine/foundation/core/Exceptions.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

class DrawListTest : public testing::Test {
protected:
    DrawListTest() { list.reset({540, 960}); }

    void add(const Texture& texture, Rect area, Color tint = {}) {
        Mesh mesh;
        mesh.addRect(area, {});
        list.add(mesh, Matrix(1), {&texture, tint});
    }

    DrawList list;
    Texture atlas{1, 1};
    Texture glyphs{1, 1};
};

TEST_F(DrawListTest, MaskedRowsOfPicturesAndTextsTakeOneCallForEachTexture) {
    for (float y = 0; y < 960; y += 40) {
        list.pushClip({0, y, 500, 30}, Matrix(1));
        // Each of the 24 rows adds three rectangles. The last does not touch the text, so it may
        // join the first one's batch, and 72 meshes end up in two.
        add(atlas, {0, y, 540, 40});
        add(glyphs, {100, y + 5, 200, 20});
        add(atlas, {400, y + 5, 20, 20});
        list.popClip();
    }
    EXPECT_EQ(list.batches().size(), 2);
}

TEST_F(DrawListTest, AMeshNeverSlipsBehindWhatItCovers) {
    add(atlas, {0, 0, 100, 100});
    add(glyphs, {10, 10, 50, 20});
    // It overlaps the text from (55, 25) to (60, 30), so joining the first batch would put it
    // behind.
    add(atlas, {55, 25, 20, 20});

    ASSERT_EQ(list.batches().size(), 3);
    EXPECT_EQ(list.batches()[2].texture, &atlas);
}

TEST_F(DrawListTest, NestedClipsCutPositionsAndTextureAlike) {
    list.pushClip({0, 0, 50, 200}, Matrix(1));
    list.pushClip({25, 0, 200, 200}, Matrix(1));
    add(atlas, {0, 0, 100, 100});

    ASSERT_EQ(list.batches().size(), 1);
    EXPECT_EQ(list.batches()[0].bounds, (Rect{25, 0, 25, 100}));
    for (const DrawList::ScreenVertex& vertex : list.batches()[0].vertices) {
        // The clips share x 25 to 50, which is 37.5 give or take 12.5. The rectangle is 100 wide,
        // so the texture must be cut at x / 100.
        EXPECT_NEAR(vertex.position.x, 37.5, 12.501);
        EXPECT_NEAR(vertex.uv.x, vertex.position.x / 100, 1e-5);
    }
}

TEST_F(DrawListTest, WhatCannotBeSeenCostsNothing) {
    add(atlas, {600, 0, 10, 10});
    add(atlas, {0, 0, 10, 10}, Color::clear());
    add(atlas, {NAN, 0, 10, 10});
    list.pushClip({0, 0, 10, 10}, Matrix(1));
    // The two clips have no point in common, so nothing drawn inside them can show.
    list.pushClip({20, 20, 10, 10}, Matrix(1));
    add(atlas, {0, 0, 100, 100});

    EXPECT_TRUE(list.batches().empty());
}

TEST(TextureTest, ABrokenImageIsNamed) {
    // The last case has a proper PNG signature, so the fault turns up later in decoding.
    for (std::string_view file : {"", "plain text", "\x89PNG\r\n\x1a\n and then nothing of use"}) {
        std::vector<std::uint8_t> bytes(file.begin(), file.end());
        EXPECT_THAT([&] { Texture::decode(bytes, "banner.png"); },
                    testing::ThrowsMessage<ZuEngine::FormatException>(testing::StartsWith("banner.png")));
    }
}

}  // namespace
}  // namespace Platform
