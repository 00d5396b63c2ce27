#include "platform/render/DrawList.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "core/Errors.h"
#include "platform/render/Sprite.h"

namespace Velmor {
namespace {

std::array<std::uint8_t, 4> Premultiplied(const Color& color, float additive) {
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    return {ChannelToByte(color.r * alpha), ChannelToByte(color.g * alpha), ChannelToByte(color.b * alpha),
            ChannelToByte(alpha * (1 - additive))};
}

/// Spelt out in floats: this runs for every corner of every quad, in unoptimised builds too.
void Place(DrawList::Vertex& vertex, const float* matrix, float x, float y, float u, float v) {
    vertex.position.x = matrix[0] * x + matrix[4] * y + matrix[12];
    vertex.position.y = matrix[1] * x + matrix[5] * y + matrix[13];
    vertex.position.z = matrix[2] * x + matrix[6] * y + matrix[14];
    vertex.uv.x = u;
    vertex.uv.y = v;
}

} // namespace

RenderPass RenderPass::InPixels(PixelSize size) {
    const Vector2 corner = glm::max(size.ToVector(), 1.0f);
    Matrix4 projection = glm::ortho(0.0f, corner.x, 0.0f, corner.y);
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
        return value >= 0 && value < 3 ? static_cast<std::uint8_t>(value) : NoChannel;
    };
    LitInstance instance;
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

void DrawList::Reset(PixelSize screenSize) {
    m_screenSize = screenSize;
    m_passes.clear();
    m_batches.clear();
    m_litPending.clear();
    m_litBatches.clear();
    m_litInstanceCount = 0;
    m_vertexCount = 0;
    m_indexCount = 0;
    m_stateTouched = true;
}

void DrawList::BeginPass(const RenderPass& pass) {
    if (!m_litPending.empty()) {
        FinishMeshes();
    }
    m_passes.push_back(pass);
    m_state = {};
    m_stateTouched = true;
    m_outerClips.clear();
}

void DrawList::PushClip(const Rect& rect, const Matrix4& transform) {
    const Rect clip = m_state.clip.Intersection(OnTarget(rect, transform));
    m_outerClips.push_back(m_state.clip);
    m_state.clip = clip;
    m_stateTouched = true;
}

void DrawList::PopClip() {
    if (m_outerClips.empty()) {
        throw InvalidOperationException("PopClip has no PushClip before it.");
    }
    m_state.clip = m_outerClips.back();
    m_outerClips.pop_back();
    m_stateTouched = true;
}

void DrawList::SetMaskMode(MaskMode mode) {
    m_state.mask = mode;
    m_stateTouched = true;
}

void DrawList::SetCutout(const Rect& hole) {
    m_state.cutout = hole.IsEmpty() ? Rect{} : hole;
    m_stateTouched = true;
}

bool DrawList::IsVisible(const Rect& rect, const Matrix4& transform) const {
    return m_state.clip.Overlaps(OnTarget(rect, transform));
}

void DrawList::AddQuad(const TextureRef& texture, const Rect& rect, const Rect& uv, const Matrix4& transform, Ink ink,
                       float slant) {
    const std::uint8_t slot = SlotFor(texture);
    const auto [vertices, indices, first] = Take(4, 6);
    const float* matrix = &transform[0].x;
    const float right = rect.XMax();
    const float top = rect.YMax();
    const float uvRight = uv.XMax();
    const float uvTop = uv.YMax();
    Place(vertices[0], matrix, rect.x, rect.y, uv.x, uv.y);
    Place(vertices[1], matrix, right, rect.y, uvRight, uv.y);
    Place(vertices[2], matrix, right + slant, top, uvRight, uvTop);
    Place(vertices[3], matrix, rect.x + slant, top, uv.x, uvTop);
    for (int i = 0; i < 4; ++i) {
        vertices[i].ink = ink;
        vertices[i].textureSlot = slot;
    }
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
    if (indices.size() % 3 != 0 || std::ranges::max(indices) >= vertices.size()) {
        throw ArgumentException("A mesh's indices must make whole triangles of its vertices.");
    }
    const std::uint8_t slot = SlotFor(texture);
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
    Room room = Take(corners.size(), (corners.size() - 2) * 3);
    std::ranges::transform(corners, room.vertices, [&](const MeshVertex& corner) {
        return Vertex{transform * Vector4(corner.position, 1), corner.uv, ink, slot};
    });
    for (std::uint32_t corner = 2; corner < corners.size(); ++corner) {
        *room.indices++ = room.firstVertex;
        *room.indices++ = room.firstVertex + corner - 1;
        *room.indices++ = room.firstVertex + corner;
    }
}

void DrawList::AddLitMesh(const MeshRef& mesh, size_t part, const TextureRef& texture, const LitInstance& instance,
                          LitQueue queue, float depth) {
    CurrentPass();
    if (!mesh || part >= mesh->Parts().size()) {
        throw ArgumentException("A mesh is drawn by a part that it has.");
    }
    m_litPending.push_back({mesh, part, texture, queue, depth, instance});
}

/// Copies that share a mesh, a part, a texture and a queue become one draw call, in the order that each kind first
/// came. The blended are sorted from far to near first, so only neighbours of a kind share one.
void DrawList::FinishMeshes() {
    const size_t pass = m_passes.size() - 1;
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
            std::stable_sort(items.begin(), items.end(),
                             [&](size_t a, size_t b) { return m_litPending[a].depth > m_litPending[b].depth; });
        }
        const size_t batchStart = m_litBatches.size();
        for (const size_t index : items) {
            const PendingLit& item = m_litPending[index];
            const auto isKind = [&](const LitBatch& batch) {
                return batch.mesh == item.mesh && batch.part == item.part && batch.texture == item.texture;
            };
            size_t found = m_litBatches.size();
            if (queue == LitQueue::Blended) {
                if (found > batchStart && isKind(m_litBatches.back())) {
                    found = m_litBatches.size() - 1;
                }
            } else {
                // There are only as many kinds as meshes in view, so a search is quick.
                for (size_t at = batchStart; at < m_litBatches.size(); ++at) {
                    if (isKind(m_litBatches[at])) {
                        found = at;
                        break;
                    }
                }
            }
            if (found == m_litBatches.size()) {
                m_litBatches.push_back(
                    {.pass = pass, .queue = queue, .mesh = item.mesh, .part = item.part, .texture = item.texture});
            }
            ++m_litBatches[found].instanceCount;
            m_litBatchOf[index] = found;
        }
    }
    size_t start = m_litInstanceCount;
    for (size_t index = firstBatch; index < m_litBatches.size(); ++index) {
        m_litBatches[index].firstInstance = start;
        start += std::exchange(m_litBatches[index].instanceCount, 0);
    }
    if (start > m_litInstances.size()) {
        m_litInstances.resize(start * 3 / 2);
    }
    for (const size_t index : m_litOrder) {
        LitBatch& batch = m_litBatches[m_litBatchOf[index]];
        m_litInstances[batch.firstInstance + batch.instanceCount++] = m_litPending[index].instance;
    }
    m_litInstanceCount = start;
    m_litPending.clear();
}

size_t DrawList::TriangleCount() const {
    size_t triangles = m_indexCount / 3;
    for (const LitBatch& batch : m_litBatches) {
        triangles += batch.mesh->Parts()[batch.part].indexCount / 3 * batch.instanceCount;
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
    const Vector4 across = viewProjection * (transform[0] * rect.width);
    const Vector4 up = viewProjection * (transform[1] * rect.height);
    Vector2 min(std::numeric_limits<float>::max());
    Vector2 max = -min;
    for (const Vector4& corner : {origin, origin + across, origin + up, origin + across + up}) {
        if (!(corner.w > 0)) {
            return UnitRect; // Part of it is behind the camera, so the rest may reach anywhere.
        }
        const float x = corner.x / corner.w / 2 + 0.5f;
        const float y = corner.y / corner.w / 2 + 0.5f;
        min = {std::min(min.x, x), std::min(min.y, y)};
        max = {std::max(max.x, x), std::max(max.y, y)};
    }
    return Rect::FromCorners(min, max);
}

std::uint8_t DrawList::SlotFor(const TextureRef& texture) {
    if (m_stateTouched) {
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
    if (batch->textureCount == TexturesPerBatch) {
        StartBatch();
        batch = &m_batches.back();
    }
    batch->textures[batch->textureCount] = texture;
    return batch->textureCount++;
}

void DrawList::StartBatch() {
    const auto pass = static_cast<size_t>(&CurrentPass() - m_passes.data());
    m_batches.push_back({.pass = pass, .state = m_state, .firstIndex = m_indexCount});
}

DrawList::Room DrawList::Take(size_t vertices, size_t indices) {
    if (m_vertexCount + vertices > m_vertices.size()) {
        m_vertices.resize((m_vertexCount + vertices) * 3 / 2);
    }
    if (m_indexCount + indices > m_indices.size()) {
        m_indices.resize((m_indexCount + indices) * 3 / 2);
    }
    const Room room{m_vertices.data() + m_vertexCount, m_indices.data() + m_indexCount,
                    static_cast<std::uint32_t>(m_vertexCount)};
    m_vertexCount += vertices;
    m_indexCount += indices;
    m_batches.back().indexCount += indices;
    return room;
}

} // namespace Velmor
