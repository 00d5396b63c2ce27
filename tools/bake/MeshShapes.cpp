/*
 * Generates the vertices and triangles of simple solids and flat floor shapes and appends them to
 * a Builder. Each shape is computed around its own origin and passes through a Placement on the
 * way in. Triangles refer to vertices by absolute index, so the shapes take note of where their
 * own vertices begin. The profile functions give the half outline, from bottom to top, that
 * AddLathe spins round the y axis; AddOutline works afterwards on what other calls have added.
 */
#include "tools/bake/MeshShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Velmor {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
/// How far along a rounded edge its second ring of corners lies, so that the quarter circle is cut in two equal steps.
const float HalfStep = 1 - std::tan(Pi / 8);
/// Blob shadows float this far over the floor, so that the floor never shows through them.
constexpr float ShadowLift = 0.004f;

/// The corners along one axis of a rounded box: its two faces, and two rings on each rounded edge.
std::vector<float> EdgeSteps(float half, float round) {
    if (round <= 0) {
        return {-half, half};
    }
    // Each face covers 45 degrees of the rounding, with a ring at 22.5. For half 1 and round 0.2
    // the steps are -1, -0.883, -0.8, 0.8, 0.883 and 1; if round equals half, the middle two meet
    // at 0.
    return {-half, -half + round * HalfStep, -half + round, half - round, half - round * HalfStep, half};
}

} // namespace

// Adds a swollen, inward-facing copy of everything from `firstVertex` on, the usual outline where
// back faces are culled. The triangles from `firstIndex` on must use only those vertices, because
// `offset` moves an index to its copy: with vertices 10 to 33, offset 24 takes 10 to 34.
void AddOutline(Builder& mesh, int material, size_t firstVertex, size_t firstIndex, float width) {
    const size_t vertexCount = mesh.vertices.size() - firstVertex;
    const auto offset = static_cast<std::uint32_t>(vertexCount);
    for (size_t index = firstVertex; index < firstVertex + vertexCount; ++index) {
        LitVertex vertex = mesh.vertices[index];
        vertex.position += vertex.normal * width;
        mesh.vertices.push_back(vertex);
    }
    std::vector<std::uint32_t>& list = mesh.triangles[material];
    // Fixed before the loop, which adds to the same list and would otherwise go on over its own
    // copies.
    const size_t end = list.size();
    for (size_t index = firstIndex; index + 2 < end; index += 3) {
        list.insert(list.end(), {list[index] + offset, list[index + 2] + offset, list[index + 1] + offset});
    }
}

void AddBox(Builder& mesh, int material, const Placement& place, Vector3 size, float round) {
    const Vector3 half = size / 2.0f;
    // A rounding beyond the shortest half side would make `inner` negative.
    round = std::min({round, half.x, half.y, half.z});
    const Vector3 inner = half - round;
    for (int axis = 0; axis < 3; ++axis) {
        // Pictures run across x, or z on the sides, and up y, or along z on the top and bottom.
        const int u = axis == 0 ? 2 : 0;
        const int v = axis == 1 ? 2 : 1;
        for (const float side : {-1.0f, 1.0f}) {
            Vector3 outward;
            outward[axis] = side;
            const std::vector<float> us = EdgeSteps(half[u], round);
            const std::vector<float> vs = EdgeSteps(half[v], round);
            const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
            for (const float b : vs) {
                for (const float a : us) {
                    Vector3 point;
                    point[axis] = side * half[axis];
                    point[u] = a;
                    point[v] = b;
                    // The nearest point of the inner box is the centre of the rounding. With half
                    // 1 and round 0.2, the flat point (1, 1, 0) has the core (0.8, 0.8, 0) and
                    // moves to about (0.94, 0.94, 0). Without rounding, core and point coincide,
                    // and the face's direction serves as the normal.
                    const Vector3 core = glm::clamp(point, -inner, inner);
                    const Vector3 away = point - core;
                    const float length = glm::length(away);
                    LitVertex vertex;
                    vertex.normal = length > 1e-6f ? away / length : outward;
                    vertex.position = length > 1e-6f ? core + vertex.normal * round : point;
                    vertex.uv = {a / size[u] + 0.5f, b / size[v] + 0.5f};
                    mesh.Add(place.Apply(vertex));
                }
            }
            const auto width = static_cast<std::uint32_t>(us.size());
            for (std::uint32_t row = 0; row + 1 < vs.size(); ++row) {
                for (std::uint32_t column = 0; column + 1 < width; ++column) {
                    const std::uint32_t corner = first + row * width + column;
                    const Vector3 facing = place.turn * outward;
                    mesh.FacingTriangle(material, corner, corner + 1, corner + width + 1, facing);
                    mesh.FacingTriangle(material, corner, corner + width + 1, corner + width, facing);
                }
            }
        }
    }
}

// Spins the profile round the y axis. It needs at least two points, as v divides by count - 1, and
// must run upwards on the outside, or the normals point inwards.
void AddLathe(Builder& mesh, int material, const Placement& place, const std::vector<Vector2>& profile, int segments,
              Vector3 scale) {
    const auto count = profile.size();
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (size_t i = 0; i < count; ++i) {
        const Vector2 before = profile[i == 0 ? 0 : i - 1];
        const Vector2 after = profile[std::min(i + 1, count - 1)];
        const Vector2 along = after - before;
        Vector2 normal = glm::length(along) > 0 ? glm::normalize(Vector2(along.y, -along.x)) : Vector2(1, 0);
        // On the axis the neighbours can give a slanted normal, so the first point looks straight
        // down and any other straight up.
        if (profile[i].x <= 1e-6f) {
            normal = {0, i == 0 ? -1.0f : 1.0f};
        }
        // The last step repeats the first position with u = 1, so that the picture does not run
        // backwards over the seam; 12 segments make rings of 13.
        for (int step = 0; step <= segments; ++step) {
            const float angle = 2 * Pi * static_cast<float>(step) / static_cast<float>(segments);
            const float cosine = std::cos(angle);
            const float sine = std::sin(angle);
            LitVertex vertex;
            vertex.position = Vector3(profile[i].x * cosine, profile[i].y, profile[i].x * sine) * scale;
            // Normals are divided by the scale to stay square to a stretched surface: a slope of
            // (1, 1, 0) scaled by (2, 1, 1) gives (0.5, 1, 0) before normalising.
            vertex.normal = glm::normalize(Vector3(normal.x * cosine, normal.y, normal.x * sine) / scale);
            vertex.uv = {static_cast<float>(step) / static_cast<float>(segments),
                         static_cast<float>(i) / static_cast<float>(count - 1)};
            mesh.Add(place.Apply(vertex));
        }
    }
    const auto ring = static_cast<std::uint32_t>(segments + 1);
    for (std::uint32_t i = 0; i + 1 < count; ++i) {
        for (std::uint32_t step = 0; step < static_cast<std::uint32_t>(segments); ++step) {
            const std::uint32_t a = first + i * ring + step;
            const std::uint32_t b = a + ring;
            // Going round from +x towards +z, seen from outside, runs clockwise; so the triangles go the other way.
            if (profile[i].x > 1e-6f) {
                mesh.Triangle(material, a, b, a + 1);
            }
            if (profile[i + 1].x > 1e-6f) {
                mesh.Triangle(material, a + 1, b, b + 1);
            }
        }
    }
}

// x is given as a fraction of the radius, y in full units, so x and z still have to be scaled by
// the radius. The corners are rounded before that division, which makes them circular again once
// scaled. Height 2, radius 0.5 and round 0.1 give a first corner of (0.8, -1), (0.94, -0.97), (1,
// -0.9).
std::vector<Vector2> CylinderProfile(float height, float radius, float round) {
    round = std::min({round, radius, height / 2});
    std::vector<Vector2> profile{{0, -height / 2}};
    const auto corner = [&](Vector2 centre, float from) {
        for (int step = 0; step <= 2; ++step) {
            const float angle = from + Pi / 4 * static_cast<float>(step);
            profile.push_back(centre + round * Vector2(std::cos(angle), std::sin(angle)));
        }
    };
    if (round > 0) {
        corner({radius - round, -height / 2 + round}, -Pi / 2);
        corner({radius - round, height / 2 - round}, 0);
    } else {
        profile.insert(profile.end(), {{radius, -height / 2}, {radius, height / 2}});
    }
    profile.emplace_back(0, height / 2);
    for (Vector2& point : profile) {
        point.x /= radius;
    }
    return profile;
}

std::vector<Vector2> BallProfile(int rings) {
    std::vector<Vector2> profile;
    for (int ring = 0; ring <= rings; ++ring) {
        const float angle = -Pi / 2 + Pi * static_cast<float>(ring) / static_cast<float>(rings);
        profile.emplace_back(ring == 0 || ring == rings ? 0 : std::cos(angle), std::sin(angle));
    }
    return profile;
}

void AddQuad(Builder& mesh, int material, const Placement& place, Vector2 size, bool isStrip) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vector2& corner : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}) {
        LitVertex vertex;
        vertex.position = {(corner.x - 0.5f) * size.x, 0, (corner.y - 0.5f) * size.y};
        vertex.normal = {0, 1, 0};
        vertex.uv = corner;
        if (isStrip) {
            vertex.position.y = ShadowLift;
            // The strip fades from clear at v = 0 to full at v = 1.
            vertex.color.a = corner.y;
        }
        mesh.Add(place.Apply(vertex));
    }
    const Vector3 up = place.turn * Vector3(0, 1, 0);
    mesh.FacingTriangle(material, first, first + 1, first + 2, up);
    mesh.FacingTriangle(material, first, first + 2, first + 3, up);
}

void AddShadow(Builder& mesh, int material, const Placement& place, Vector2 size, int segments) {
    constexpr int Rings = 4;
    LitVertex middle;
    middle.position = {0, ShadowLift, 0};
    middle.normal = {0, 1, 0};
    middle.uv = {0.5f, 0.5f};
    const std::uint32_t centre = mesh.Add(place.Apply(middle));
    for (int ring = 1; ring <= Rings; ++ring) {
        const float reach = static_cast<float>(ring) / Rings;
        // Falls smoothly to nothing at the rim: about 0.88, 0.56, 0.19 and 0 for the four rings.
        const float strength = (1 - reach * reach) * (1 - reach * reach);
        for (int step = 0; step < segments; ++step) {
            const float angle = 2 * Pi * static_cast<float>(step) / static_cast<float>(segments);
            LitVertex vertex = middle;
            vertex.position = {std::cos(angle) * reach * size.x / 2, ShadowLift, std::sin(angle) * reach * size.y / 2};
            vertex.uv = Vector2(vertex.position.x / size.x, vertex.position.z / size.y) + 0.5f;
            vertex.color = {1, 1, 1, strength};
            mesh.Add(place.Apply(vertex));
        }
    }
    const Vector3 up = place.turn * Vector3(0, 1, 0);
    const auto at = [&](int ring, int step) {
        // Steps wrap round, so the ring closes without a doubled vertex: with 16 segments, at(2,
        // 16) is centre + 17, the same as at(2, 0).
        return ring == 0 ? centre : centre + 1 + static_cast<std::uint32_t>((ring - 1) * segments + step % segments);
    };
    for (int ring = 0; ring < Rings; ++ring) {
        for (int step = 0; step < segments; ++step) {
            if (ring > 0) {
                mesh.FacingTriangle(material, at(ring, step), at(ring + 1, step), at(ring, step + 1), up);
            }
            mesh.FacingTriangle(material, at(ring, step + 1), at(ring + 1, step), at(ring + 1, step + 1), up);
        }
    }
}

} // namespace Velmor
