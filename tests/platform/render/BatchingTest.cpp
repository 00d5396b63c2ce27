/*
 * Checks how DrawList gathers quads into batches and draw calls, by its own counts and without
 * drawing a pixel. Each test starts from the fixture's list, reset to 100 by 100 with one pass
 * open, adds sprites, shapes or clips, and then reads the counts. Only the last test hands the
 * list to a Renderer, to show what a skipped frame leaves unloaded.
 */
#include "platform/desktop/OffscreenHost.h"
#include "platform/render/Renderer.h"
#include "tests/support/measuring/AllocationCounter.h"
#include "tests/support/measuring/CrowdedFrame.h"

namespace Velmor {
namespace {

class BatchingTest : public testing::Test {
protected:
    BatchingTest() {
        list.Reset({100, 100});
        list.BeginPass(RenderPass::InPixels({100, 100}));
    }

    void Draw(const TextureRef& texture) { DrawSprite(list, Sprite::Of(texture), {0, 0, 10, 10}, Matrix4()); }

    DrawList list;
};

TEST_F(BatchingTest, SpritesOfEveryAtlasAndLabelsShareAFewDrawCalls) {
    CrowdedFrame().Fill(list);
    EXPECT_LE(list.DrawCallCount(), 10U);
    // A quad is two triangles, so this asks for more than 4000 quads, or 8000 triangles.
    EXPECT_GT(list.TriangleCount(), 2 * (2000 + 200 * 10U));
}

TEST_F(BatchingTest, AFrameLikeTheLastAllocatesNothing) {
    const CrowdedFrame frame;
    // The first fill has to allocate, which also proves that the counter counts; the second must
    // find its room already there.
    EXPECT_GT(CountAllocations([&] { frame.Fill(list); }), 0U);
    EXPECT_EQ(CountAllocations([&] { frame.Fill(list); }), 0U);
}

TEST_F(BatchingTest, OnlyANinthTextureOrAnotherStateStartsADrawCall) {
    std::vector<TextureRef> textures(9);
    std::ranges::generate(textures, [] { return Texture::RenderTarget({1, 1}); });
    for (int i = 0; i < 16; ++i) {
        Draw(textures[i % 8]);
        // A sprite without a texture takes none of the eight places, so it can stand between the
        // others in the same draw call.
        Draw(nullptr);
    }
    // A clip that ends before anything is drawn leaves the state as it was, and must not split the
    // batch.
    list.PushClip({0, 0, 50, 50}, Matrix4());
    list.PopClip();
    Draw(textures[0]);
    EXPECT_EQ(list.DrawCallCount(), 1U);

    Draw(textures[8]);
    EXPECT_EQ(list.DrawCallCount(), 2U);
    list.PushClip({0, 0, 50, 50}, Matrix4());
    Draw(textures[8]);
    EXPECT_EQ(list.DrawCallCount(), 3U);
}

TEST_F(BatchingTest, ALongRunOfPicturesAfterAShapeIsABatchOfItsOwn) {
    const TextureRef texture = Texture::RenderTarget({1, 1});
    const auto picture = [&](float side) { DrawSprite(list, Sprite::Of(texture), {0, 0, side, side}, Matrix4()); };
    const auto shape = [&] {
        list.AddQuad(texture, {0, 0, 1, 1}, UnitRect, Matrix4(), Ink::Shape(Color::White, 0.5f));
    };
    const auto picturesOnly = [&] {
        std::vector<bool> flags;
        for (const DrawList::Batch& batch : list.Batches()) {
            flags.push_back(batch.picturesOnly);
        }
        return flags;
    };

    // Small pictures among shapes stay in the shapes' batch, and the run that began it keeps its own.
    for (int i = 0; i < 20; ++i) {
        // Twenty pictures before the first shape are a long run, so they keep a batch for pictures
        // only. The pictures of side 10 below cover 100 square pixels at a time and do not earn
        // one.
        picture(60);
    }
    shape();
    for (int i = 0; i < 20; ++i) {
        picture(10);
        shape();
    }
    EXPECT_EQ(picturesOnly(), (std::vector<bool>{true, false}));
    // A quarter of the screen of pictures in a row is drawn apart, and so is the shape after it.
    for (int i = 0; i < 3; ++i) {
        // Three of these cover 3 * 900 = 2700 square pixels, just over 2500, a quarter of the
        // screen.
        picture(30);
    }
    shape();
    EXPECT_EQ(picturesOnly(), (std::vector<bool>{true, false, true, false}));
    // The 41 are the first shape and the twenty pairs after it.
    EXPECT_EQ(list.TriangleCount(), 2 * (20 + 41 + 3 + 1U));
    for (size_t next = 1; next < list.Batches().size(); ++next) {
        const DrawList::Batch& earlier = list.Batches()[next - 1];
        // Batches follow one another in the index buffer without gap or overlap.
        EXPECT_EQ(earlier.firstIndex + earlier.indexCount, list.Batches()[next].firstIndex);
        EXPECT_EQ(earlier.textures, list.Batches()[next].textures);
    }
}

TEST_F(BatchingTest, AClearQuadIsLeftOut) {
    DrawSprite(list, Sprite::Plain(), {0, 0, 10, 10}, Matrix4(), {Color::White.WithAlpha(0)});
    EXPECT_EQ(list.TriangleCount(), 0U);
    Material additive;
    additive.SetFloat("_Additive", 1);
    DrawSprite(list, Sprite::Plain(), {0, 0, 10, 10}, Matrix4(), {Color::White, &additive});
    // The list was not reset, so both triangles belong to the second quad and the clear one added
    // none.
    EXPECT_EQ(list.TriangleCount(), 2U);
}

TEST_F(BatchingTest, WhatIsOffTheScreenOrClippedAwayIsNotVisible) {
    EXPECT_TRUE(list.IsVisible({90, 90, 20, 20}, Matrix4()));
    // The quad starts at 90 and still shows 10 pixels; moved by 11 it starts at 101, past the
    // edge.
    EXPECT_FALSE(list.IsVisible({90, 90, 20, 20}, glm::translate(Matrix4(), {11, 0, 0})));
    list.PushClip({0, 0, 50, 50}, Matrix4());
    EXPECT_FALSE(list.IsVisible({60, 0, 20, 20}, Matrix4()));
}

TEST_F(BatchingTest, MisuseThrows) {
    const MeshVertex vertices[3];
    const std::uint16_t beyondTheEnd[] = {0, 1, 3};
    EXPECT_THROW(list.AddMesh(nullptr, vertices, beyondTheEnd, Matrix4()), ArgumentException);
    EXPECT_THROW(list.PopClip(), InvalidOperationException);
    // Reset also ends the pass that the fixture began, and drawing needs an open one.
    list.Reset({100, 100});
    EXPECT_THROW(Draw(nullptr), InvalidOperationException);
}

TEST_F(BatchingTest, AFrameThatNobodySeesLoadsNeitherShadersNorPixels) {
    OffscreenHost host;
    Renderer renderer(host, "/no/such/content");
    list.BeginPass({.target = Texture::RenderTarget({8, 8})});
    bool loaded = false;
    Draw(Texture::FromLoader({1, 1}, [&] {
        loaded = true;
        return Bitmap::Blank({1, 1});
    }));
    renderer.Skip(list);
    EXPECT_FALSE(loaded);
    // Capture does need the content folder, which shows that Skip got by without it.
    EXPECT_THROW(renderer.Capture(list), IOException);
}

} // namespace
} // namespace Velmor
