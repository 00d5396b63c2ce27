/*
 * Gathers a frame's drawing into arrays of vertices, indices and instances, with batches that say
 * which ranges are drawn with which state. Flat quads, meshes and polygons are written at once:
 * each finds a texture slot, notes its ink and then takes room, in that order, since the first two
 * may open or split the batch that the room is counted in. Lit meshes wait in a list until
 * FinishMeshes groups them for their pass. Reset starts a frame and BeginPass must come before any
 * drawing; clip, mask and cutout then hold for what is added after them.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "core/Errors.h"
#include "platform/render/Sprite.h"

namespace Velmor {
namespace {

/// A run of pictures that covers this much of the screen is drawn on its own, by the cheaper shader. Each such run
/// costs a draw call.
constexpr float LongRunOfPictures = 0.25f;

// Ink::Shape keeps its edge at 1 or more, so a shape can't be taken for a picture here.
bool IsPicture(const Ink& ink) {
    return ink.edge == 0 && ink.desaturation == 0;
}

// All four bytes must be zero. Fully additive ink has a zero alpha byte too, but its colour still
// shows.
bool IsClear(const Ink& ink) {
    return ink.color == std::array<std::uint8_t, 4>{};
}

/// How much of the area of the plane of `transform` reaches the screen through `viewProjection`, as a fraction of the
/// screen. It is exact for flat drawing, and enough of a guess for the rest.
float ScreensPerArea(const Matrix4& transform, const Matrix4& viewProjection) {
    // The determinant of the x and y axes is the factor by which an area grows. The division by 4
    // below is there because clip space is 2 by 2: for a target of 1000 by 500 pixels, 0.002 *
    // 0.004 / 4 makes one square pixel 1/500000 of the screen.
    const auto across = [](const Matrix4& matrix) {
        return std::fabs(matrix[0][0] * matrix[1][1] - matrix[0][1] * matrix[1][0]);
    };
    return across(transform) * across(viewProjection) / 4;
}

// The colour is scaled by alpha, and `additive` then lowers only the alpha that is stored. Red at
// alpha 0.5 stores half red and half alpha; with additive 1 it stores half red and no alpha, which
// under premultiplied blending adds light without covering what lies beneath.
std::array<std::uint8_t, 4> Premultiplied(const Color& color, float additive) {
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    return {ChannelToByte(color.r * alpha), ChannelToByte(color.g * alpha), ChannelToByte(color.b * alpha),
            ChannelToByte(alpha * (1 - additive))};
}

/// Spelt out in floats: this runs for every corner of every quad, in unoptimised builds too.
void Place(DrawList::Vertex& vertex, const float* matrix, float x, float y, float u, float v) {
    // The matrix is stored by columns, so 12 to 14 are the translation. The corner's own z is 0,
    // which is why elements 8 to 10 are absent, and the bottom row is left out because the
    // transform is taken to be affine.
    vertex.position.x = matrix[0] * x + matrix[4] * y + matrix[12];
    vertex.position.y = matrix[1] * x + matrix[5] * y + matrix[13];
    vertex.position.z = matrix[2] * x + matrix[6] * y + matrix[14];
    vertex.uv.x = u;
    vertex.uv.y = v;
}

} // namespace

RenderPass RenderPass::InPixels(PixelSize size) {
    // At least one pixel each way, since the projection divides by both sides.
    const Vector2 corner = glm::max(size.ToVector(), 1.0f);
    Matrix4 projection = glm::ortho(0.0f, corner.x, 0.0f, corner.y);
    // Every z now lands at depth 0, so nothing drawn in pixels is cut off by the near or far
    // plane.
    projection[2][2] = 0;
    return {.viewProjection = projection};
}

Ink Ink::Picture(const Color& tint, const Material& material) {
    return {
        .color = Premultiplied(tint * material.GetColor(Material::BaseColor), material.GetFloat(Material::Additive)),
        .desaturation = ChannelToByte(material.GetFloat(Material::Desaturate))};
}

Ink Ink::Shape(const Color& color, float edge, float softness) {
    return {.color = Premultiplied(color, 0),
            .edge = std::max<std::uint8_t>(ChannelToByte(edge), 1),
            .softness = ChannelToByte(softness)};
}

LitInstance LitInstance::Of(const Matrix4& transform, const Material& material, const Color& tint) {
    const auto bytes = [](const Color& color) {
        return std::array<std::uint8_t, 4>{ChannelToByte(color.r), ChannelToByte(color.g), ChannelToByte(color.b),
                                           ChannelToByte(color.a)};
    };
    const auto channel = [&](int property) {
        const float value = material.GetFloat(property);
        // Whole numbers arrive as floats and are cut down to 0, 1 or 2. Anything else, such as -1,
        // 3 or NaN, means no channel.
        return value >= 0 && value < 3 ? static_cast<std::uint8_t>(value) : NoChannel;
    };
    LitInstance instance;
    // Transposing puts the rows of the matrix where its columns were. The fourth row of an affine
    // transform is 0, 0, 0, 1, so three are enough; Merge puts it back.
    const Matrix4 rows = glm::transpose(transform);
    instance.rows = {rows[0], rows[1], rows[2]};
    instance.color = bytes(material.GetColor(Material::BaseColor) * material.GetColor(Material::Tint) * tint);
    if (material.GetShader() == Material::Shader::Avatar) {
        instance.shadow = bytes(material.GetColor(Material::ShadowColor));
        instance.midtone = bytes(material.GetColor(Material::MidtoneColor));
        instance.highlight = bytes(material.GetColor(Material::HighlightColor));
        instance.channels = {channel(Material::MainTexChannel), channel(Material::OverlayTexChannel1),
                             channel(Material::OverlayTexChannel2), channel(Material::OverlayTexChannel3)};
        instance.overlays = {bytes(material.GetColor(Material::OverlayTexColor1)),
                             bytes(material.GetColor(Material::OverlayTexColor2)),
                             bytes(material.GetColor(Material::OverlayTexColor3))};
    }
    if (const Sprite* texture = material.MainTexture()) {
        instance.uvRect = {texture->uv.x, texture->uv.y, texture->uv.width, texture->uv.height};
    }
    return instance;
}

// Only counts and lists are cleared. The large vertex, index and instance arrays keep their size,
// so a later frame can fill them again without allocating.
void DrawList::Reset(PixelSize screenSize) {
    m_screenSize = screenSize;
    m_passes.clear();
    m_batches.clear();
    m_litPending.clear();
    m_litBatches.clear();
    m_litInstanceCount = 0;
    m_blendedBatchCount = 0;
    m_mergedVertexCount = 0;
    m_mergedIndexCount = 0;
    m_vertexCount = 0;
    m_indexCount = 0;
    m_stateTouched = true;
}

void DrawList::BeginPass(const RenderPass& pass) {
    // FinishMeshes files what is pending under the newest pass, so it must run before the new one
    // is added. It must run once more after the last pass, or the meshes of that pass would get no
    // batch.
    if (!m_litPending.empty()) {
        FinishMeshes();
    }
    m_passes.push_back(pass);
    m_state = {};
    m_stateTouched = true;
    m_outerClips.clear();
}

void DrawList::PushClip(const Rect& rect, const Matrix4& transform) {
    // Clips are held as fractions of the target, and intersecting them means that an inner clip
    // can only narrow the outer one. A turned rectangle clips by its bounding box.
    const Rect clip = m_state.clip.Intersection(OnTarget(rect, transform));
    m_outerClips.push_back(m_state.clip);
    m_state.clip = clip;
    m_stateTouched = true;
}

void DrawList::PopClip() {
    if (m_outerClips.empty()) {
        throw InvalidOperationException("PopClip has no PushClip before it.");
    }
    // The saved clip is put back whole, because an intersection can't be undone. If nothing was
    // drawn since the push, SlotFor finds the state equal again and goes on with the same batch.
    m_state.clip = m_outerClips.back();
    m_outerClips.pop_back();
    m_stateTouched = true;
}

void DrawList::SetMaskMode(MaskMode mode) {
    m_state.mask = mode;
    m_stateTouched = true;
}

void DrawList::SetCutout(const Rect& hole) {
    // Empty rectangles can differ in their numbers. Making them all alike keeps the states equal,
    // so no batch is started for nothing.
    m_state.cutout = hole.IsEmpty() ? Rect{} : hole;
    m_stateTouched = true;
}

bool DrawList::IsVisible(const Rect& rect, const Matrix4& transform) const {
    // The test uses bounding boxes, so a turned rectangle that lies just outside the clip may
    // still count as visible.
    return m_state.clip.Overlaps(OnTarget(rect, transform));
}

void DrawList::AddQuad(const TextureRef& texture, const Rect& rect, const Rect& uv, const Matrix4& transform, Ink ink,
                       float slant) {
    if (IsClear(ink)) {
        return;
    }
    const std::uint8_t slot = SlotFor(texture);
    // The area is made positive, as a mirrored rectangle may have a negative width or height. This
    // comes before Take because a split is made at the index count from before this quad.
    NoteInk(ink, std::fabs(rect.width * rect.height) * ScreensPerArea(transform, CurrentPass().viewProjection), 6);
    const auto [vertices, indices, first] = Take(4, 6);
    const float* matrix = &transform[0].x;
    const float right = rect.XMax();
    const float top = rect.YMax();
    const float uvRight = uv.XMax();
    const float uvTop = uv.YMax();
    Place(vertices[0], matrix, rect.x, rect.y, uv.x, uv.y);
    Place(vertices[1], matrix, right, rect.y, uvRight, uv.y);
    // `slant` moves the two top corners sideways and leaves the bottom ones in place, so the
    // rectangle leans.
    Place(vertices[2], matrix, right + slant, top, uvRight, uvTop);
    Place(vertices[3], matrix, rect.x + slant, top, uv.x, uvTop);
    for (int i = 0; i < 4; ++i) {
        vertices[i].ink = ink;
        vertices[i].textureSlot = slot;
    }
    // The corners run bottom left, bottom right, top right, top left, and the two triangles share
    // the diagonal from 0 to 2.
    static constexpr std::uint32_t Corners[] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i) {
        indices[i] = first + Corners[i];
    }
}

void DrawList::AddMesh(const TextureRef& texture, std::span<const MeshVertex> vertices,
                       std::span<const std::uint16_t> indices, const Matrix4& transform, const Color& tint,
                       const Material& material) {
    if (indices.empty()) {
        return;
    }
    // The check for no indices has to come first, as the largest element of an empty range is
    // undefined.
    if (indices.size() % 3 != 0 || std::ranges::max(indices) >= vertices.size()) {
        throw ArgumentException("A mesh's indices must make whole triangles of its vertices.");
    }
    const std::uint8_t slot = SlotFor(texture);
    // White will do, since only the edge and desaturation matter here. The area is passed as 0, so
    // a mesh of pictures may join a long run but can't bring one about.
    NoteInk(Ink::Picture(Color::White, material), 0, indices.size());
    const Room room = Take(vertices.size(), indices.size());
    std::ranges::transform(vertices, room.vertices, [&](const MeshVertex& vertex) {
        return Vertex{transform * Vector4(vertex.position, 1), vertex.uv, Ink::Picture(vertex.color * tint, material),
                      slot};
    });
    std::ranges::transform(indices, room.indices, [&](std::uint16_t index) { return room.firstVertex + index; });
}

void DrawList::AddPolygon(const TextureRef& texture, std::span<const MeshVertex> corners, const Matrix4& transform,
                          Ink ink) {
    if (corners.size() < 3) {
        return;
    }
    const std::uint8_t slot = SlotFor(texture);
    NoteInk(ink, 0, (corners.size() - 2) * 3);
    Room room = Take(corners.size(), (corners.size() - 2) * 3);
    std::ranges::transform(corners, room.vertices, [&](const MeshVertex& corner) {
        return Vertex{transform * Vector4(corner.position, 1), corner.uv, ink, slot};
    });
    // The triangles fan out from the first corner, so the polygon should be convex. Five corners
    // give 0 1 2, 0 2 3 and 0 3 4.
    for (std::uint32_t corner = 2; corner < corners.size(); ++corner) {
        *room.indices++ = room.firstVertex;
        *room.indices++ = room.firstVertex + corner - 1;
        *room.indices++ = room.firstVertex + corner;
    }
}

void DrawList::AddLitMesh(const MeshRef& mesh, size_t part, const TextureRef& texture, const LitInstance& instance,
                          LitQueue queue, float depth, bool merged) {
    // Called only for its exception when no pass has begun.
    CurrentPass();
    if (!mesh || part >= mesh->Parts().size()) {
        throw ArgumentException("A mesh is drawn by a part that it has.");
    }
    // The Avatar shader's tones live in the instance, and what fades is sorted, so those keep instances of their own.
    merged = merged && queue != LitQueue::Blended && instance.channels[0] == LitInstance::Picture;
    m_litPending.push_back({mesh, part, texture, queue, depth, merged, instance});
}

/// Copies that share a mesh, a part, a texture and a queue become one draw call, in the order that each kind first
/// came; merged ones share one for each texture and queue. The blended are sorted from far to near first, so that each
/// draw call holds them in that order; as only the nearest face of what is blended is coloured, the order of the calls
/// does not matter.
void DrawList::FinishMeshes() {
    const size_t pass = m_passes.size() - 1;
    // Counts are used twice below. First they tally what each batch will hold, then they go back
    // to zero while the ranges are laid out, and last they grow again as the cursor that says
    // where the next copy or index goes.
    const size_t firstBatch = m_litBatches.size();
    m_litOrder.clear();
    m_litBatchOf.resize(m_litPending.size());
    for (const LitQueue queue : {LitQueue::Opaque, LitQueue::Overlay, LitQueue::Blended}) {
        const size_t queueStart = m_litOrder.size();
        for (size_t index = 0; index < m_litPending.size(); ++index) {
            if (m_litPending[index].queue == queue) {
                m_litOrder.push_back(index);
            }
        }
        const auto items = std::span(m_litOrder).subspan(queueStart);
        if (queue == LitQueue::Blended) {
            // Being stable, the sort leaves meshes of equal depth in the order they were added.
            std::stable_sort(items.begin(), items.end(),
                             [&](size_t a, size_t b) { return m_litPending[a].depth > m_litPending[b].depth; });
        }
        // The search starts at the first batch of this queue, which keeps apart batches of other
        // queues and earlier passes without comparing either.
        const size_t batchStart = m_litBatches.size();
        for (const size_t index : items) {
            const PendingLit& item = m_litPending[index];
            const auto isKind = [&](const LitBatch& batch) {
                return batch.IsMerged() == item.merged && batch.texture == item.texture &&
                       (item.merged || (batch.mesh == item.mesh && batch.part == item.part));
            };
            // There are only as many kinds as meshes in view, so a search is quick.
            size_t found = m_litBatches.size();
            for (size_t at = batchStart; at < m_litBatches.size(); ++at) {
                if (isKind(m_litBatches[at])) {
                    found = at;
                    break;
                }
            }
            if (found == m_litBatches.size()) {
                m_litBatches.push_back({.pass = pass,
                                        .queue = queue,
                                        .mesh = item.merged ? nullptr : item.mesh,
                                        .part = item.merged ? 0 : item.part,
                                        .texture = item.texture});
                m_blendedBatchCount += queue == LitQueue::Blended ? 1 : 0;
            }
            LitBatch& batch = m_litBatches[found];
            if (item.merged) {
                batch.indexCount += item.mesh->Parts()[item.part].indexCount;
            } else {
                ++batch.instanceCount;
            }
            m_litBatchOf[index] = found;
        }
    }
    size_t start = m_litInstanceCount;
    size_t indexStart = m_mergedIndexCount;
    for (size_t index = firstBatch; index < m_litBatches.size(); ++index) {
        LitBatch& batch = m_litBatches[index];
        // Ranges follow one another: with 10 instances already stored, batches of 3 and 2 copies
        // start at 10 and 13, and the next would start at 15.
        batch.firstInstance = start;
        // A merged batch is drawn as one copy that stays where it is.
        start += batch.IsMerged() ? 1 : std::exchange(batch.instanceCount, 0);
        batch.firstIndex = indexStart;
        indexStart += std::exchange(batch.indexCount, 0);
    }
    if (start > m_litInstances.size()) {
        // Half as much again is reserved, so that steady growth does not allocate each time. What
        // earlier passes stored is kept, and batches refer to it by position, so moving the array
        // does no harm.
        m_litInstances.resize(start * 3 / 2);
    }
    if (indexStart > m_mergedIndices.size()) {
        m_mergedIndices.resize(indexStart * 3 / 2);
    }
    for (const size_t index : m_litOrder) {
        const PendingLit& item = m_litPending[index];
        LitBatch& batch = m_litBatches[m_litBatchOf[index]];
        if (item.merged) {
            Merge(item, batch);
        } else {
            m_litInstances[batch.firstInstance + batch.instanceCount++] = item.instance;
        }
    }
    for (size_t index = firstBatch; index < m_litBatches.size(); ++index) {
        LitBatch& batch = m_litBatches[index];
        if (batch.IsMerged()) {
            LitInstance& still = m_litInstances[batch.firstInstance];
            // The vertices are already in world space, so this copy gets the identity. It is reset
            // first because the slot may still hold an instance from an earlier frame.
            still = LitInstance();
            still.rows = {Vector4(1, 0, 0, 0), Vector4(0, 1, 0, 0), Vector4(0, 0, 1, 0)};
            batch.instanceCount = 1;
        }
    }
    m_litInstanceCount = start;
    m_mergedIndexCount = indexStart;
    m_litPending.clear();
}

void DrawList::Merge(const PendingLit& item, LitBatch& batch) {
    const Mesh& mesh = *item.mesh;
    const Mesh::Part& part = mesh.Parts()[item.part];
    // Vertices are grown here one item at a time, whereas FinishMeshes has already made room for
    // the indices.
    if (m_mergedVertexCount + part.vertexCount > m_mergedVertices.size()) {
        m_mergedVertices.resize((m_mergedVertexCount + part.vertexCount) * 3 / 2);
    }
    const LitInstance& instance = item.instance;
    const Matrix4 toWorld =
        glm::transpose(Matrix4(instance.rows[0], instance.rows[1], instance.rows[2], Vector4(0, 0, 0, 1)));
    // As the shader does: for a turn and a scale, the inverse's transpose.
    const glm::mat3 axes(toWorld);
    // Dividing by the squared length of each axis and then multiplying by the axis leaves one over
    // the scale. With x scaled by 2, a normal's x is divided by 4 and doubled, so it halves. The
    // result is not brought back to unit length.
    const Vector3 squares(glm::dot(axes[0], axes[0]), glm::dot(axes[1], axes[1]), glm::dot(axes[2], axes[2]));
    const Vector4 color = Vector4(instance.color[0], instance.color[1], instance.color[2], instance.color[3]) / 255.0f;
    const Vector2 uvOrigin(instance.uvRect.x, instance.uvRect.y);
    const Vector2 uvSize(instance.uvRect.z, instance.uvRect.w);
    LitVertex* out = m_mergedVertices.data() + m_mergedVertexCount;
    for (const LitVertex& vertex : std::span(mesh.Vertices()).subspan(part.firstVertex, part.vertexCount)) {
        out->position = toWorld * Vector4(vertex.position, 1);
        out->normal = axes * (vertex.normal / squares);
        out->uv = uvOrigin + vertex.uv * uvSize;
        out->color = vertex.color * color;
        ++out;
    }
    // The mesh's indices count from its first vertex, not the part's. The shift may be below zero
    // and wrap around, but the unsigned sum wraps back: for a part that starts at 100, with 40
    // vertices merged so far, index 105 becomes 45.
    const auto shift = static_cast<std::uint32_t>(m_mergedVertexCount - part.firstVertex);
    std::uint32_t* indices = m_mergedIndices.data() + batch.firstIndex + batch.indexCount;
    for (const std::uint32_t index : std::span(mesh.Indices()).subspan(part.firstIndex, part.indexCount)) {
        *indices++ = index + shift;
    }
    batch.indexCount += part.indexCount;
    m_mergedVertexCount += part.vertexCount;
}

size_t DrawList::TriangleCount() const {
    size_t triangles = m_indexCount / 3;
    for (const LitBatch& batch : m_litBatches) {
        // Lit meshes still waiting for FinishMeshes are not counted, as they have no batch yet.
        triangles += batch.IsMerged() ? batch.indexCount / 3
                                      : batch.mesh->Parts()[batch.part].indexCount / 3 * batch.instanceCount;
    }
    return triangles;
}

const RenderPass& DrawList::CurrentPass() const {
    if (m_passes.empty()) {
        throw InvalidOperationException("Drawing must begin with a pass.");
    }
    return m_passes.back();
}

Rect DrawList::OnTarget(const Rect& rect, const Matrix4& transform) const {
    const Matrix4& viewProjection = CurrentPass().viewProjection;
    const Vector4 origin = viewProjection * (transform * Vector4(rect.x, rect.y, 0, 1));
    // The sides are directions with w 0, so the translation counts once, in `origin`, and the
    // other corners are found by adding.
    const Vector4 across = viewProjection * (transform[0] * rect.width);
    const Vector4 up = viewProjection * (transform[1] * rect.height);
    Vector2 min(std::numeric_limits<float>::max());
    Vector2 max = -min;
    for (const Vector4& corner : {origin, origin + across, origin + up, origin + across + up}) {
        // Written as a negation so that NaN is caught as well.
        if (!(corner.w > 0)) {
            return UnitRect; // Part of it is behind the camera, so the rest may reach anywhere.
        }
        // Clip space runs from -1 to 1 and the target from 0 to 1, so 0.5 becomes 0.75.
        const float x = corner.x / corner.w / 2 + 0.5f;
        const float y = corner.y / corner.w / 2 + 0.5f;
        min = {std::min(min.x, x), std::min(min.y, y)};
        max = {std::max(max.x, x), std::max(max.y, y)};
    }
    return Rect::FromCorners(min, max);
}

std::uint8_t DrawList::SlotFor(const TextureRef& texture) {
    if (m_stateTouched) {
        // This comes before the return for no texture, because NoteInk and Take both need a batch
        // to work on. The pass is compared too, since a new pass may have the same state as the
        // one before.
        if (m_batches.empty() || m_batches.back().pass + 1 != m_passes.size() || m_batches.back().state != m_state) {
            StartBatch();
        }
        m_stateTouched = false;
    }
    if (!texture) {
        return NoTexture;
    }
    Batch* batch = &m_batches.back();
    for (int slot = 0; slot < batch->textureCount; ++slot) {
        if (batch->textures[slot] == texture) {
            return slot;
        }
    }
    // A full batch can't take another texture, so a new one with the same state begins and this
    // texture gets its slot 0.
    if (batch->textureCount == TexturesPerBatch) {
        StartBatch();
        batch = &m_batches.back();
    }
    batch->textures[batch->textureCount] = texture;
    return batch->textureCount++;
}

void DrawList::StartBatch() {
    // The distance from the start of the array gives the pass's index, and CurrentPass throws if
    // there is none.
    const auto pass = static_cast<size_t>(&CurrentPass() - m_passes.data());
    m_batches.push_back({.pass = pass, .state = m_state, .firstIndex = m_indexCount});
    m_picturesSince = m_indexCount;
    m_picturePixels = 0;
}

void DrawList::NoteInk(const Ink& ink, float pixels, size_t indices) {
    Batch& batch = m_batches.back();
    if (!IsPicture(ink)) {
        // A long run of pictures ends here, so it keeps its own batch and this ink begins the
        // next. A short run is not worth a draw call, and its batch simply becomes a mixed one.
        if (batch.picturesOnly && m_picturePixels >= LongRunOfPictures) {
            SplitBatch(m_indexCount);
        }
        m_batches.back().picturesOnly = false;
        // This ink's indices are not taken yet, so the next run of pictures can start only after
        // them: at 600 with a quad of 6, that is 606.
        m_picturesSince = m_indexCount + indices;
        m_picturePixels = 0;
        return;
    }
    m_picturePixels += pixels;
    // The run has grown long enough inside a mixed batch, so it is cut off from where it began.
    // After a shape, pictures covering 0.15 and 0.15 of the screen reach 0.3 on the second, and
    // both move to the new batch.
    if (!batch.picturesOnly && m_picturePixels >= LongRunOfPictures) {
        SplitBatch(m_picturesSince);
    }
}

void DrawList::SplitBatch(size_t firstIndex) {
    Batch& earlier = m_batches.back();
    // The copy keeps the textures and their order, so a slot that SlotFor has just handed out is
    // still right in the later batch.
    Batch later = earlier;
    later.firstIndex = firstIndex;
    // A batch of 60 indices from 0, split at 42, leaves 42 in the earlier one and 18 in the later.
    // The earlier count must be lowered before the push, which may move the array and leave the
    // reference dangling.
    later.indexCount = earlier.firstIndex + earlier.indexCount - firstIndex;
    later.picturesOnly = true;
    earlier.indexCount -= later.indexCount;
    m_batches.push_back(later);
}

DrawList::Room DrawList::Take(size_t vertices, size_t indices) {
    if (m_vertexCount + vertices > m_vertices.size()) {
        m_vertices.resize((m_vertexCount + vertices) * 3 / 2);
    }
    if (m_indexCount + indices > m_indices.size()) {
        m_indices.resize((m_indexCount + indices) * 3 / 2);
    }
    // The pointers hold only until a later call makes the arrays grow, so callers fill their room
    // at once.
    const Room room{m_vertices.data() + m_vertexCount, m_indices.data() + m_indexCount,
                    static_cast<std::uint32_t>(m_vertexCount)};
    m_vertexCount += vertices;
    m_indexCount += indices;
    // The batch and the total grow together, which keeps the last batch's range ending exactly at
    // the index count.
    m_batches.back().indexCount += indices;
    return room;
}

} // namespace Velmor
