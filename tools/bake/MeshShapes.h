#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/render/Model.h"

namespace Velmor {

/// A mesh being built, with a list of triangles for each material.
struct Builder {
    std::vector<LitVertex> vertices;
    std::map<int, std::vector<std::uint32_t>> triangles;

    std::uint32_t Add(const LitVertex& vertex) {
        vertices.push_back(vertex);
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }
    void Triangle(int material, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        auto& list = triangles[material];
        list.insert(list.end(), {a, b, c});
    }
    /// Turned so that it faces `outward`.
    void FacingTriangle(int material, std::uint32_t a, std::uint32_t b, std::uint32_t c, Vector3 outward) {
        const Vector3 normal =
            glm::cross(vertices[b].position - vertices[a].position, vertices[c].position - vertices[a].position);
        if (glm::dot(normal, outward) < 0) {
            std::swap(b, c);
        }
        Triangle(material, a, b, c);
    }
};

struct Placement {
    Vector3 at;
    Quaternion turn;

    LitVertex Apply(LitVertex vertex) const {
        vertex.position = at + turn * vertex.position;
        vertex.normal = glm::normalize(turn * vertex.normal);
        return vertex;
    }
};

/// Draws the outline: a copy of what was added since `firstVertex` and `firstIndex`, pushed out by `width` and turned
/// inside out, so that only its far side shows, round the edge of the shape. The renderer shades a face that turns
/// away from the eye in a dark tone of its fill, so it needs no material of its own.
void AddOutline(Builder& mesh, int material, size_t firstVertex, size_t firstIndex, float width);

/// Each point of a box's faces is pushed out from the box inside it, so the edges are quarter circles with smooth
/// normals.
void AddBox(Builder& mesh, int material, const Placement& place, Vector3 size, float round);

/// A profile of (radius, height) points from bottom to top, turned round the upright axis and stretched to `scale`
/// across. Normals are smooth along the profile; a point on the axis faces straight up or down.
void AddLathe(Builder& mesh, int material, const Placement& place, const std::vector<Vector2>& profile, int segments,
              Vector3 scale);

/// A quarter circle of `round` in each corner of an upright cylinder of radius 1, so that the profile scales to size.
std::vector<Vector2> CylinderProfile(float height, float radius, float round);

/// A ball of radius 1 from its bottom pole to its top, in `rings` steps.
std::vector<Vector2> BallProfile(int rings);

/// Faces up. A strip is opaque along its far edge (+z) and fades to nothing at its near edge.
void AddQuad(Builder& mesh, int material, const Placement& place, Vector2 size, bool isStrip = false);

/// A disc on the floor that fades from its middle to nothing at its rim.
void AddShadow(Builder& mesh, int material, const Placement& place, Vector2 size, int segments);

} // namespace Velmor
