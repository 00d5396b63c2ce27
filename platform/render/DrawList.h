#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/render/Material.h"
#include "platform/render/Model.h"
#include "platform/render/Texture.h"

namespace Velmor {

/// The light that meshes are drawn in: one sun and the sky, and the eye that sees them.
struct Lighting {
    /// Towards the sun, which shines from the upper left of the shop's first view.
    Vector3 towardsSun = glm::normalize(Vector3(-0.55f, 1, -0.45f));
    Color sun = Color::White;
    /// Tints the side away from the sun: warm, as the light in a room of wood and plaster is.
    Color sky{1, 0.92f, 0.84f, 1};
    Vector3 eye;
    /// For an orthographic camera; then every ray of the eye runs this way.
    std::optional<Vector3> viewDirection;
};

/// What one camera or canvas draws. Meshes come first, the opaque ones in any order, hiding what is behind them. Then
/// other things, of which later ones cover earlier ones where no mesh is in front of them.
struct RenderPass {
    /// From the world to clip space, where all three axes run from -1 to 1.
    Matrix4 viewProjection;
    /// The screen, if empty.
    TextureRef target;
    std::optional<Color> clearColor;
    Lighting lighting;
    /// How the camera is turned. What faces the camera, as particles do, lies in its x,y plane turned so.
    Quaternion facing;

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

/// When a mesh is drawn in its pass.
enum class LitQueue : std::uint8_t {
    /// First, writing depth.
    Opaque,
    /// Then what lies on what is opaque, such as blob shadows, in no order and hiding nothing.
    Overlay,
    /// Last, from far to near, hiding nothing: what is fading.
    Blended,
};

/// One renderer's copy of a mesh, as the shader reads it. Colours are not premultiplied.
struct LitInstance {
    static constexpr std::uint8_t Picture = 255;
    static constexpr std::uint8_t NoChannel = 100;

    /// The first three rows of the matrix to the world.
    std::array<Vector4, 3> rows;
    std::array<std::uint8_t, 4> color{255, 255, 255, 255};
    std::array<std::uint8_t, 4> shadow{255, 255, 255, 255};
    std::array<std::uint8_t, 4> midtone{255, 255, 255, 255};
    std::array<std::uint8_t, 4> highlight{255, 255, 255, 255};
    std::array<std::array<std::uint8_t, 4>, 3> overlays{};
    /// The main texture's channel for the tones, or Picture when the texture is simply shown, then those of the
    /// overlays.
    std::array<std::uint8_t, 4> channels{Picture, NoChannel, NoChannel, NoChannel};
    /// The part of the texture (x, y, width, height) that a face's coordinates from 0 to 1 cover.
    Vector4 uvRect{0, 0, 1, 1};

    /// Of a Lit or Avatar material, with a tint over it.
    static LitInstance Of(const Matrix4& transform, const Material& material, const Color& tint = Color::White);
    float Alpha() const { return color[3] / 255.0f; }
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

    /// One draw call, of many copies of one part of a mesh. A blended one is drawn twice: once for the depth of its
    /// nearest faces, then in colour where those are, so that nothing of its inside shows through.
    struct LitBatch {
        size_t pass = 0;
        LitQueue queue = LitQueue::Opaque;
        /// None when it draws the merged triangles from `firstIndex` on, already in the world and in their colours.
        MeshRef mesh;
        size_t part = 0;
        TextureRef texture;
        size_t firstInstance = 0;
        size_t instanceCount = 0;
        size_t firstIndex = 0;
        size_t indexCount = 0;

        bool IsMerged() const { return !mesh; }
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
    /// Must come before any drawing. It also ends all clipping and masking, and finishes the meshes of the last pass.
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

    /// A copy of a part of a mesh, in this pass. `depth` is its distance along the camera's view, by which those
    /// that are blended are sorted. It is batched with others by FinishMeshes. A `merged` copy of the Lit shader that
    /// is not blended is carried into the world here and drawn with all such copies of its texture and queue in one
    /// call, for the small meshes that move apart, as a character's parts do.
    void AddLitMesh(const MeshRef& mesh, size_t part, const TextureRef& texture, const LitInstance& instance,
                    LitQueue queue, float depth, bool merged = false);
    /// Makes draw calls of the meshes added to this pass, as few as their meshes, parts, textures and queues allow.
    void FinishMeshes();

    /// As the graphics card is asked for them: a blended batch costs two.
    size_t DrawCallCount() const { return m_batches.size() + m_litBatches.size() + m_blendedBatchCount; }
    size_t TriangleCount() const;

    PixelSize ScreenSize() const { return m_screenSize; }
    std::span<const RenderPass> Passes() const { return m_passes; }
    std::span<const Batch> Batches() const { return m_batches; }
    /// In the order of their passes, and inside a pass, of their queues.
    std::span<const LitBatch> LitBatches() const { return m_litBatches; }
    std::span<const LitInstance> LitInstances() const { return {m_litInstances.data(), m_litInstanceCount}; }
    /// Those of the merged batches.
    std::span<const LitVertex> MergedVertices() const { return {m_mergedVertices.data(), m_mergedVertexCount}; }
    std::span<const std::uint32_t> MergedIndices() const { return {m_mergedIndices.data(), m_mergedIndexCount}; }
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

    struct PendingLit {
        MeshRef mesh;
        size_t part;
        TextureRef texture;
        LitQueue queue;
        float depth;
        bool merged;
        LitInstance instance;
    };

    /// Adds the part's triangles, carried and coloured by the instance, to the merged ones.
    void Merge(const PendingLit& item, LitBatch& batch);
    std::vector<PendingLit> m_litPending;
    std::vector<size_t> m_litOrder;
    std::vector<size_t> m_litBatchOf;
    std::vector<LitBatch> m_litBatches;
    std::vector<LitInstance> m_litInstances;
    size_t m_litInstanceCount = 0;
    size_t m_blendedBatchCount = 0;
    std::vector<LitVertex> m_mergedVertices;
    std::vector<std::uint32_t> m_mergedIndices;
    size_t m_mergedVertexCount = 0;
    size_t m_mergedIndexCount = 0;

    BatchState m_state;
    bool m_stateTouched = true;
    /// The pictures that the last batch ends with, from this index on, and about how many pixels they cover.
    size_t m_picturesSince = 0;
    float m_picturePixels = 0;
    std::vector<Rect> m_outerClips;
};

} // namespace Velmor
