#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Ray.h"

namespace Velmor {

/// A corner of a lit mesh. The colour multiplies its material's.
struct LitVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Vector4 color{1, 1, 1, 1};
};

/// The corners of a box whose sides follow the axes. An empty one holds nothing.
struct Extent {
    Vector3 min{1};
    Vector3 max{-1};

    bool IsEmpty() const { return min.x > max.x; }
    Vector3 Centre() const { return (min + max) / 2.0f; }
    Vector3 Size() const { return IsEmpty() ? Vector3() : max - min; }
    Extent Including(Vector3 point) const;
    Extent Union(const Extent& other) const;
    /// The upright box that holds this one once `transform` has carried it.
    Extent Transformed(const Matrix4& transform) const;
    Box ToBox() const { return {Centre(), Size()}; }
};

/// Triangles that many renderers share. Each part is drawn with a material of its own.
class Mesh {
public:
    struct Part {
        size_t firstIndex = 0;
        size_t indexCount = 0;
        /// Into the model's materials.
        int material = 0;
        /// The vertices that its indices reach, which the mesh works out.
        size_t firstVertex = 0;
        size_t vertexCount = 0;
    };

    Mesh(std::string name, std::vector<LitVertex> vertices, std::vector<std::uint32_t> indices,
         std::vector<Part> parts);

    const std::string& Name() const { return m_name; }
    const std::vector<LitVertex>& Vertices() const { return m_vertices; }
    const std::vector<std::uint32_t>& Indices() const { return m_indices; }
    const std::vector<Part>& Parts() const { return m_parts; }
    const Extent& Bounds() const { return m_bounds; }
    /// Counts the meshes made before it in this process, so that sorting by it depends on no address.
    std::uint64_t Serial() const { return m_serial; }

private:
    std::string m_name;
    std::vector<LitVertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
    std::vector<Part> m_parts;
    Extent m_bounds;
    std::uint64_t m_serial;
};

using MeshRef = std::shared_ptr<const Mesh>;

/// How a part of a model looks before anything changes it.
struct ModelMaterial {
    std::string name;
    /// Not premultiplied, in the screen's colours.
    Vector4 color{1, 1, 1, 1};
    /// Drawn over what is opaque, without hiding what lies behind: blob shadows.
    bool blended = false;
    /// Drawn with the Avatar shader, in three tones that the player chooses, rather than the Lit one.
    bool avatar = false;
};

/// A node of a model: a bone, a renderer, or both.
struct ModelNode {
    std::string name;
    /// Before this one in the list; -1 for a root.
    int parent = -1;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1};
    /// -1 for none.
    int mesh = -1;
};

/// What a model file holds: its nodes, parents before children, the meshes they show and the materials of those.
struct ModelData {
    std::vector<ModelNode> nodes;
    std::vector<MeshRef> meshes;
    std::vector<ModelMaterial> materials;

    int FindNode(std::string_view name) const;
    /// From the node's space to the model's.
    Matrix4 NodeToModel(int node) const;
    /// Of every mesh, in the model's space.
    Extent Bounds() const;
};

} // namespace Velmor
