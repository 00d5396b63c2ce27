#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace Velmor {

/// What one camera or canvas draws. Inside a pass, later things cover earlier ones.
struct RenderPass {
    /// From the world to clip space, where all three axes run from -1 to 1.
    Matrix4 viewProjection;
    /// The screen, if empty.
    TextureRef target;
    std::optional<Color> clearColor;

    /// A pass in which world x and y are pixels from the lower left, and z does not matter.
    static RenderPass InPixels(PixelSize size);
};

/// How drawing treats the mask, which is empty at the start of each pass.
enum class MaskMode : std::uint8_t {
    Ignore,
    /// These two show nothing: the opaque part of what is drawn is added to the mask, or taken out of it.
    Add,
    Erase,
    ShowInside,
    ShowOutside,
};

/// How the texels of a quad become colours, packed as its vertices carry it.
struct Ink {
    /// Premultiplied.
    std::array<std::uint8_t, 4> color{255, 255, 255, 255};
    std::uint8_t desaturation = 0;
    /// Above 0, the texture only gives a shape: it is filled wherever its alpha, or distance, is beyond this.
    std::uint8_t edge = 0;
    std::uint8_t softness = 0;

    static Ink Picture(const Color& tint, const Material& material = Material::Default());
    static Ink Shape(const Color& color, float edge, float softness = 0);
};

struct MeshVertex {
    Vector3 position;
    Vector2 uv;
    Color color;
};

/// One frame's drawing, recorded and already batched, with no graphics library involved. SpriteDrawing.h and TextLayout
/// fill it; the Renderer executes it. It keeps its memory from frame to frame.
class DrawList {
public:
    static constexpr int TexturesPerBatch = 8;
    static constexpr std::uint8_t NoTexture = 255;

    struct Vertex {
        Vector3 position;
        Vector2 uv;
        Ink ink;
        std::uint8_t textureSlot;
    };

    /// What all the triangles of a draw call have in common.
    struct BatchState {
        /// As a fraction of the pass's target.
        Rect clip = UnitRect;
        Rect cutout;
        MaskMode mask = MaskMode::Ignore;

        bool operator==(const BatchState&) const = default;
    };

    /// One draw call.
    struct Batch {
        size_t pass = 0;
        BatchState state;
        std::array<TextureRef, TexturesPerBatch> textures;
        int textureCount = 0;
        size_t firstIndex = 0;
        size_t indexCount = 0;
        /// Every ink in it shows its texture as it is, tinted but with no shape and no grey, so that a cheaper shader
        /// can draw it.
        bool picturesOnly = true;
    };

    /// Forgets the last frame and starts one for a screen of that size.
    void Reset(PixelSize screenSize);
    /// Must come before any drawing. It also ends all clipping and masking.
    void BeginPass(const RenderPass& pass);

    /// Until PopClip, shows only what is inside the upright box that holds `rect` on the screen. Clips nest.
    void PushClip(const Rect& rect, const Matrix4& transform);
    void PopClip();
    void SetMaskMode(MaskMode mode);
    /// Leaves a hole, given as a fraction of the target, in what follows. An empty rectangle ends it.
    void SetCutout(const Rect& hole);
    /// False when `rect` is wholly off the screen or clipped away, so that drawing it can be skipped.
    bool IsVisible(const Rect& rect, const Matrix4& transform) const;

    /// `transform` leads from the plane of `rect` to the world. The top edge is moved right by `slant`. A quad whose
    /// ink is clear leaves no mark, and is left out.
    void AddQuad(const TextureRef& texture, const Rect& rect, const Rect& uv, const Matrix4& transform, Ink ink,
                 float slant = 0);
    /// Three indices make a triangle, seen from both sides. Of the material it takes colour, grey and additive.
    void AddMesh(const TextureRef& texture, std::span<const MeshVertex> vertices,
                 std::span<const std::uint16_t> indices, const Matrix4& transform, const Color& tint = Color::White,
                 const Material& material = Material::Default());

    /// A convex polygon. The colours of its corners are not used.
    void AddPolygon(const TextureRef& texture, std::span<const MeshVertex> corners, const Matrix4& transform, Ink ink);

    size_t DrawCallCount() const { return m_batches.size(); }
    size_t TriangleCount() const { return m_indexCount / 3; }

    PixelSize ScreenSize() const { return m_screenSize; }
    std::span<const RenderPass> Passes() const { return m_passes; }
    std::span<const Batch> Batches() const { return m_batches; }
    std::span<const Vertex> Vertices() const { return {m_vertices.data(), m_vertexCount}; }
    std::span<const std::uint32_t> Indices() const { return {m_indices.data(), m_indexCount}; }

private:
    /// Space at the end of the last batch.
    struct Room {
        Vertex* vertices;
        std::uint32_t* indices;
        std::uint32_t firstVertex;
    };

    const RenderPass& CurrentPass() const;
    Rect OnTarget(const Rect& rect, const Matrix4& transform) const;
    std::uint8_t SlotFor(const TextureRef& texture);
    void StartBatch();
    /// Before `indices` of that ink are taken: keeps the batch's `picturesOnly` true, and gives a long run of pictures
    /// a batch of its own. `pixels` are a fraction of the screen.
    void NoteInk(const Ink& ink, float pixels, size_t indices);
    /// Continues the last batch in another from `firstIndex` on, with the same textures.
    void SplitBatch(size_t firstIndex);
    Room Take(size_t vertices, size_t indices);

    PixelSize m_screenSize;
    std::vector<RenderPass> m_passes;
    std::vector<Batch> m_batches;
    /// These two only ever grow; the counts say how much of them this frame uses.
    std::vector<Vertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
    size_t m_vertexCount = 0;
    size_t m_indexCount = 0;

    BatchState m_state;
    bool m_stateTouched = true;
    /// The pictures that the last batch ends with, from this index on, and about how many pixels they cover.
    size_t m_picturesSince = 0;
    float m_picturePixels = 0;
    std::vector<Rect> m_outerClips;
};

} // namespace Velmor
