/*
 * Draws lists offscreen and checks the pixels that Renderer captures. A test adds to the fixture's
 * list and calls Look, which captures it, samples the middle of each cell of a grid as a letter,
 * and begins a new frame, so that drawing and looking can be repeated. Tests that need exact
 * values call Capture instead; that leaves the list as it is, so they begin the next frame
 * themselves if they want an empty one.
 */
#include "platform/desktop/OffscreenHost.h"
#include "platform/desktop/Process.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteDrawing.h"
#include "platform/text/Font.h"
#include "platform/text/TextLayout.h"
#include "tests/support/Scratch.h"

namespace Velmor {
namespace {

constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};
constexpr Color Blue{0, 0, 1};
constexpr Rect Screen{0, 0, 64, 64};

/// A sprite that is red but for a square in its middle, of half its side.
Sprite Framed(const Color& middle) {
    // The colour is captured by value, because the loader runs when the texture is loaded, after
    // this function has returned.
    return Sprite::Of(Texture::FromLoader({32, 32}, [middle] {
        Bitmap bitmap = Bitmap::Blank({32, 32});
        for (int i = 0; i < 32 * 32; ++i) {
            const Color color = Rect{8, 8, 16, 16}.Contains(Vector2(i % 32, i / 32)) ? middle : Red;
            std::ranges::copy(Ink::Picture(color).color, &bitmap.pixels[bitmap.Offset(i % 32, i / 32)]);
        }
        return bitmap;
    }));
}

/// Draws on a black screen of 64 by 64 pixels, and reads the result as letters.
class RendererTest : public testing::Test {
protected:
    RendererTest() { BeginFrame(); }

    void BeginFrame() {
        list.Reset({64, 64});
        list.BeginPass(RenderPass::InPixels({64, 64}));
    }

    void Fill(const Rect& rect, const SpritePaint& paint) { DrawSprite(list, Sprite::Plain(), rect, Matrix4(), paint); }

    /// The middles of a grid of cells, top row first. A dot is black, and a question mark is any mixture.
    std::string Look(int columns, int rows = 1) {
        const std::map<std::string, char> letters = {
            {"000000", '.'}, {"FF0000", 'r'}, {"00FF00", 'g'}, {"0000FF", 'b'}, {"FFFFFF", 'w'}};
        const Bitmap shot = renderer.Capture(list);
        std::string seen;
        // Rows count upwards from the bottom, so the loop runs backwards to put the top row first.
        for (int row = rows - 1; row >= 0; --row) {
            for (int column = 0; column < columns; ++column) {
                // Samples lie in the middle of each cell: four columns give x = 8, 24, 40 and 56,
                // and 64 columns give each pixel in turn.
                const auto letter =
                    letters.find(shot.At((column * 64 + 32) / columns, (row * 64 + 32) / rows).ToHexRgb());
                seen += letter == letters.end() ? '?' : letter->second;
            }
            seen += row > 0 ? " " : "";
        }
        // Without this, the next drawing would be added on top of the one just seen.
        BeginFrame();
        return seen;
    }

    OffscreenHost host;
    Renderer renderer{host, FindContentFolder()};
    DrawList list;
    Material material;
};

TEST_F(RendererTest, LaterThingsCoverEarlierOnesAndYIsUp) {
    Fill({0, 0, 64, 32}, {Red});
    Fill({32, 0, 32, 64}, {Green});
    // The top row comes first: black and green, then red and green, where the later green covers
    // the red.
    EXPECT_EQ(Look(2, 2), ".g rg");
}

TEST_F(RendererTest, EachOfManyTexturesShowsItsOwnPixels) {
    for (int i = 0; i < 16; ++i) {
        // Each sprite is 5 wide and 128 high, so its coloured middle spans the whole height of the
        // screen and about x = 4i + 0.75 to 4i + 3.25, which holds the pixel sampled below.
        // Sixteen textures are more than the eight that fit in one draw call.
        DrawSprite(list, Framed(i % 3 ? Blue : Green), {static_cast<float>(i) * 4 - 0.5f, -32, 5, 128}, Matrix4());
    }
    const Bitmap shot = renderer.Capture(list);
    for (int i = 0; i < 16; ++i) {
        const Color color = shot.At(i * 4 + 1, 32);
        EXPECT_EQ(color.g > color.b, i % 3 == 0) << i;
        // The bound is low because 32 texels are squeezed into 5 pixels and some red of the frame
        // mixes in.
        EXPECT_GT(color.g + color.b, 0.3f) << i;
    }
}

TEST_F(RendererTest, AShrunkSpriteShowsTheAverageOfItsTexels) {
    const Sprite stripes = Sprite::Of(Texture::FromLoader({512, 512}, [] {
        Bitmap bitmap = Bitmap::Blank({512, 512}, 1);
        // One texel in four is lit, and 512 is a multiple of 4, so the lit ones form columns. A
        // screen pixel takes in 8 texels across, 2 of them lit, which averages 0.25; a single
        // texel picked out would give 0 or 1.
        for (size_t i = 0; i < bitmap.pixels.size(); i += 4) {
            bitmap.pixels[i + 1] = 255;
        }
        return bitmap;
    }));
    DrawSprite(list, stripes, Screen, Matrix4());
    EXPECT_NEAR(renderer.Capture(list).At(20, 20).g, 0.25f, 0.02f);
}

TEST_F(RendererTest, PicturesLookTheSameInABatchOfPicturesAsAmongShapes) {
    const auto draw = [&](bool amongShapes) {
        BeginFrame();
        if (amongShapes) {
            list.AddQuad(nullptr, {0, 0, 1, 1}, UnitRect, Matrix4(), Ink::Shape(Color::White, 0.5f));
        }
        // Shrunk, tinted and half clear, over one another, and too few to be drawn apart from the shape.
        DrawSprite(list, Framed(Green), {3, 5, 17.5f, 17.5f}, Matrix4());
        DrawSprite(list, Framed(Blue), {10, 12, 24, 24}, Matrix4(), {Color(1, 0.5f, 0.25f, 0.5f)});
        EXPECT_EQ(list.DrawCallCount(), 1U);
        // The pictures cover about 306 + 576 = 882 square pixels, less than 1024, a quarter of
        // this screen, so the shape before them keeps them in its batch.
        EXPECT_EQ(list.Batches().front().picturesOnly, !amongShapes);
        return renderer.Capture(list);
    };
    const Bitmap alone = draw(false);
    const Bitmap amongShapes = draw(true);
    // Makes sure that something was drawn, as two black screens would be equal as well.
    EXPECT_NE(alone.At(20, 20).ToHexRgb(), "000000");
    // The shape covers the lowest pixel, and nothing else.
    EXPECT_TRUE(std::ranges::equal(alone.pixels | std::views::drop(4), amongShapes.pixels | std::views::drop(4)));
}

TEST_F(RendererTest, AlphaGreyAndAdditiveMixAsTheyShould) {
    const auto overBlue = [&](const SpritePaint& paint) {
        BeginFrame();
        Fill(Screen, {Blue});
        Fill(Screen, paint);
        return renderer.Capture(list).At(5, 5).ToHexRgba();
    };
    // A fifth of red is 51, or 33 in hex, and the four fifths of blue left are 204, or CC.
    EXPECT_EQ(overBlue({Red.WithAlpha(0.2f)}), "3300CCFF");
    material.SetFloat("_Additive", 1);
    // Adding keeps the blue in full beside the red.
    EXPECT_EQ(overBlue({Red, &material}), "FF00FFFF");
    // Cleared first, so that the additive setting does not carry over to the grey case.
    material = {};
    material.SetFloat("_Desaturate", 1);
    material.SetColor("_BaseColor", Red);
    // Pure red turns into a grey of 76 in 255, about 0.3, not into a third or into full white.
    EXPECT_EQ(overBlue({.material = &material}), "4C4C4CFF");
}

TEST_F(RendererTest, ASpriteIsStretchedSlicedOrTiled) {
    Sprite sprite = Framed(Blue);
    sprite.border = {8, 8, 8, 8};
    // The row of eight cells crosses the middle of the rectangle. Stretched, the red edges grow
    // from 8 to 16 pixels, two cells each; sliced, they stay 8 and only the blue widens; tiled,
    // the whole picture of 32 pixels appears twice, and its borders play no part.
    const std::pair<SpriteFit, std::string> cases[] = {
        {SpriteFit::Stretched, "rrbbbbrr"}, {SpriteFit::Sliced, "rbbbbbbr"}, {SpriteFit::Tiled, "rbbrrbbr"}};
    for (const auto& [fit, expected] : cases) {
        DrawSprite(list, sprite, {0, 16, 64, 32}, Matrix4(), {.fit = fit});
        EXPECT_EQ(Look(8), expected);
    }
}

TEST_F(RendererTest, ATrimmedSpriteKeepsItsPlaceWhenMirroredOrFilled) {
    // Only the left half of the sprite has pixels, but its rectangle is still the whole one.
    // Mirroring therefore moves them to the right half, and a fill of 0.75 from the right, which
    // covers x from 16 to 64, leaves just the second cell.
    const Sprite leftHalf{.content = {0, 0, 0.5f, 1}};
    const std::pair<SpritePaint, std::string> cases[] = {
        {{}, "ww.."}, {{.flipX = true}, "..ww"}, {{.fill = SpriteFill::FromRight, .fillAmount = 0.75f}, ".w.."}};
    for (const auto& [paint, expected] : cases) {
        DrawSprite(list, leftHalf, Screen, Matrix4(), paint);
        EXPECT_EQ(Look(4), expected);
    }
}

TEST_F(RendererTest, FillsStartWhereTheyAreToldTo) {
    using enum SpriteFill;
    // Turning fills begin at the top: a quarter clockwise is the top right cell, and from 180
    // degrees it is the bottom left. An amount of 0 draws nothing, and 7 draws no more than a full
    // turn.
    const std::tuple<SpriteFill, float, float, std::string> cases[] = {
        {FromLeft, 0.5f, 0, "w. w."},   {FromBottom, 0.5f, 0, ".. ww"},        {FromTop, 0.5f, 0, "ww .."},
        {Clockwise, 0.25f, 0, ".w .."}, {Clockwise, 0.75f, 0, ".w ww"},        {Clockwise, 0.25f, 180, ".. w."},
        {Clockwise, 0, 0, ".. .."},     {CounterClockwise, 0.25f, 0, "w. .."}, {CounterClockwise, 7, 0, "ww ww"}};
    for (const auto& [fill, amount, angle, expected] : cases) {
        Fill(Screen, {.fill = fill, .fillAmount = amount, .fillStartAngle = angle});
        EXPECT_EQ(Look(2, 2), expected);
    }
}

TEST_F(RendererTest, MaterialsFillSegmentOutlineAndCut) {
    const auto look = [&](const Rect& rect, int columns, int rows) {
        Fill(rect, {.material = &material});
        // The material is cleared before Look captures, so the list has to take its values when
        // the quad is added.
        material = {};
        return Look(columns, rows);
    };
    material.SetFloat("_FillAmount", 0.25f);
    EXPECT_EQ(look(Screen, 4, 1), "w...");

    material.SetFloat("_TotalSegments", 4);
    material.SetFloat("_VisibleSegments", 3);
    // Four segments of 16 pixels with three of them visible: each lit run is a little shorter than
    // 16 to leave a gap, and the last quarter stays dark.
    EXPECT_THAT(look(Screen, 64, 1), testing::MatchesRegex("w{14,16}\\.+w{14,16}\\.+w{14,16}\\.{16,17}"));

    material.SetFloat("_OutlineWidth", 0.5f);
    material.SetColor("_OutlineColor", Green);
    // The quad covers x from 24 to 40, the two white cells; the green ones beside it show that the
    // outline lies outside the quad.
    EXPECT_EQ(look({24, 24, 16, 16}, 8, 1), "..gwwg..");

    material.SetVector("_CutoutRect", {0.5f, 0, 1, 0.5f});
    // The rectangle is in fractions of the quad with y up, so the bottom right quarter is cut
    // away.
    EXPECT_EQ(look(Screen, 2, 2), "ww w.");
}

TEST_F(RendererTest, ClipsNestAndEnd) {
    list.PushClip({0, 0, 48, 64}, Matrix4());
    Fill(Screen, {Red});
    // The inner clip is moved to begin at x = 32 and the outer one ends at 48, so green is left
    // only between them.
    list.PushClip({0, 0, 64, 64}, glm::translate(Matrix4(), {32, 0, 0}));
    Fill(Screen, {Green});
    list.PopClip();
    list.PopClip();
    // Drawn after both clips have ended, and right of the outer one, so it shows only if they no
    // longer hold.
    Fill({48, 0, 16, 32}, {Blue});
    EXPECT_EQ(Look(4, 2), "rrg. rrgb");
}

TEST_F(RendererTest, AMaskIsTheOpaquePartOfASpriteAndEndsWithItsPass) {
    list.SetMaskMode(MaskMode::Add);
    // The sprite's frame is 16 pixels wide on this screen and its middle is clear, so the sampled
    // row is masked at x below 16 and from 48 on. Erase then takes away the right part, leaving
    // the leftmost cell inside and the rest outside.
    DrawSprite(list, Framed(Color::Clear), Screen, Matrix4());
    list.SetMaskMode(MaskMode::Erase);
    Fill({48, 0, 16, 64}, {});
    list.SetMaskMode(MaskMode::ShowInside);
    Fill(Screen, {Green});
    list.SetMaskMode(MaskMode::ShowOutside);
    Fill({32, 0, 32, 64}, {Blue});
    list.BeginPass(RenderPass::InPixels({64, 64}));
    list.SetMaskMode(MaskMode::ShowInside);
    // The new pass starts with no mask, so nothing is inside it and the red does not appear.
    Fill(Screen, {Red});
    EXPECT_EQ(Look(4), "g.bb");
}

TEST_F(RendererTest, AMeshIsTransformedAndTinted) {
    const MeshVertex vertices[] = {{{0, 0, 0}}, {{24, 0, 0}}, {{0, 24, 0}}};
    const std::uint16_t indices[] = {0, 2, 1};
    list.AddMesh(nullptr, vertices, indices, glm::scale(Matrix4(), Vector3(2)), Green);
    // Scaled by two, the legs are 48 long. The sample at (16, 16) is inside, since 16 + 16 < 48,
    // while (48, 16) and (16, 48) are not.
    EXPECT_EQ(Look(2, 2), ".. g.");
}

TEST_F(RendererTest, WhatASkippedFrameDrewIntoATextureIsThereWhenLookedAt) {
    RenderPass pass = RenderPass::InPixels({64, 64});
    pass.target = Texture::RenderTarget({32, 32});
    pass.clearColor = Blue;
    list.BeginPass(pass);
    Fill({0, 0, 32, 32}, {Red});
    // The frame is not shown, but a later one uses its target, so the drawing meant for the
    // texture must not be lost.
    renderer.Skip(list);

    BeginFrame();
    DrawSprite(list, Sprite::Of(pass.target), Screen, Matrix4());
    EXPECT_EQ(Look(2, 2), "bb rb");
}

TEST_F(RendererTest, ATextureIsDecodedOnceAtTheSizeThatTheScreenNeedsAndAgainIfThatGrows) {
    std::string loads;
    const auto loader = [&loads](char mark) {
        return [&loads, mark] {
            loads += mark;
            return Bitmap{{1, 1}, 4, {0, 0, 255, 255}};
        };
    };
    const Sprite sprite = Sprite::Of(Texture::FromLoader({2, 2}, loader('W'), loader('h')));
    for (const PixelSize screen : {PixelSize{540, 960}, {960, 540}, {720, 1280}, {540, 960}}) {
        list.Reset(screen);
        list.BeginPass(RenderPass::InPixels(screen));
        DrawSprite(list, sprite, Screen, Matrix4());
        EXPECT_EQ(renderer.Capture(list).At(1, 1), Color(0, 0, 1, 1));
        loads += ',';
    }
    // The first loader is marked W and the second h. A short side of 540 needs only h, whichever
    // way the screen is turned; 720 asks for W, which then also serves the smaller screen again.
    // Each comma ends one screen.
    EXPECT_EQ(loads, "h,,W,,");
}

TEST_F(RendererTest, ATextureThatCannotBeLoadedThrowsOnlyOnce) {
    Fill(Screen, {Green});
    DrawSprite(list, Sprite::Of(Texture::FromLoader({4, 4}, [] { return ReadPng("/no/such.png"); })), Screen,
               Matrix4());
    EXPECT_THROW(renderer.Capture(list), IOException);
    // The same list is captured again: the texture that failed is now passed over, and the green
    // beneath it shows.
    EXPECT_EQ(Look(1), "g");
}

TEST_F(RendererTest, AHugeLetterHasSharpEdgesAndAnOutline) {
    const Font font(FindContentFolder());
    TextLayout label;
    label.SetFont(&font);
    label.SetBox(Screen);
    label.SetStyle({.size = 200});
    label.SetText("<color=red>l</color>");
    label.Draw(list, Matrix4(), {.outlineWidth = 0.05f, .outlineColor = Green});
    // The middle row crosses the single stem of the letter l. An outline of 0.05 at size 200 is
    // about 10 pixels, and up to two mixed pixels are allowed at each edge; the colour tag tints
    // the stem but not the outline.
    EXPECT_THAT(Look(64), testing::MatchesRegex("\\.+\\?{0,2}g{8,10}\\?{0,2}r{20,}\\?{0,2}g{8,10}\\?{0,2}\\.+"));
}

TEST_F(RendererTest, AScreenshotSurvivesItsFile) {
    const ScratchFolder folder;
    Fill({0, 0, 10, 20}, {Red});
    const Bitmap shot = renderer.Capture(list);
    WritePng(shot, folder / "shot.png");
    EXPECT_EQ(ReadPng(folder / "shot.png").pixels, shot.pixels);
    // A missing folder is not created but reported.
    EXPECT_THROW(WritePng(shot, folder / "missing/shot.png"), IOException);
}

} // namespace
} // namespace Velmor
