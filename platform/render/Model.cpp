/*
 * Works out the boxes, vertex ranges and matrices that follow from a model's raw data. A Mesh
 * derives its bounds and the reach of its parts once, when it is made; ModelData::Bounds later
 * carries those bounds through the chain of nodes and joins them.
 */
#include "platform/render/Model.h"

#include <algorithm>
#include <atomic>
#include <span>

namespace Velmor {
namespace {

std::atomic<std::uint64_t> s_meshesMade;

} // namespace

Extent Extent::Including(Vector3 point) const {
    // An empty extent runs from 1 to -1, and taking minima with that would pull the box towards
    // the origin, so the first point replaces both corners.
    return IsEmpty() ? Extent{point, point} : Extent{glm::min(min, point), glm::max(max, point)};
}

Extent Extent::Union(const Extent& other) const {
    return other.IsEmpty() ? *this : Including(other.min).Including(other.max);
}

Extent Extent::Transformed(const Matrix4& transform) const {
    if (IsEmpty()) {
        return {};
    }
    // The corners of a box carried by a matrix lie within the middle moved, plus half of each column, sized.
    const Vector3 centre = transform * Vector4(Centre(), 1);
    const Vector3 half = Size() / 2.0f;
    // A box 2 wide and 4 high, turned a quarter about z, reaches 1 * (0, 1) + 2 * (1, 0) = (2, 1)
    // from its middle: now 4 wide and 2 high.
    const Vector3 reach = glm::abs(Vector3(transform[0])) * half.x + glm::abs(Vector3(transform[1])) * half.y +
                          glm::abs(Vector3(transform[2])) * half.z;
    return {centre - reach, centre + reach};
}

Mesh::Mesh(std::string name, std::vector<LitVertex> vertices, std::vector<std::uint32_t> indices,
           std::vector<Part> parts)
    : m_name(std::move(name)),
      m_vertices(std::move(vertices)),
      m_indices(std::move(indices)),
      m_parts(std::move(parts)),
      m_serial(s_meshesMade++) {
    for (const LitVertex& vertex : m_vertices) {
        m_bounds = m_bounds.Including(vertex.position);
    }
    for (Part& part : m_parts) {
        // Reads m_indices, since the parameter `indices` has already been moved from.
        const auto indices = std::span(m_indices).subspan(part.firstIndex, part.indexCount);
        if (!indices.empty()) {
            const auto [least, most] = std::ranges::minmax(indices);
            part.firstVertex = least;
            // Indices 7, 5 and 9 give a first vertex of 5 and a count of 5, unused ones between
            // included.
            part.vertexCount = most - least + 1;
        }
    }
}

int ModelData::FindNode(std::string_view name) const {
    const auto found = std::ranges::find(nodes, name, &ModelNode::name);
    return found == nodes.end() ? -1 : static_cast<int>(found - nodes.begin());
}

Matrix4 ModelData::NodeToModel(int node) const {
    Matrix4 transform;
    for (int at = node; at >= 0; at = nodes.at(at).parent) {
        const ModelNode& step = nodes.at(at);
        // Each parent multiplies from the left, so the node's own scale, turn and shift act first
        // and the root's last.
        transform = glm::translate(Matrix4(), step.position) * glm::mat4_cast(step.rotation) *
                    glm::scale(Matrix4(), step.scale) * transform;
    }
    return transform;
}

Extent ModelData::Bounds() const {
    Extent bounds;
    for (size_t node = 0; node < nodes.size(); ++node) {
        if (nodes[node].mesh >= 0) {
            bounds =
                bounds.Union(meshes.at(nodes[node].mesh)->Bounds().Transformed(NodeToModel(static_cast<int>(node))));
        }
    }
    return bounds;
}

} // namespace Velmor
