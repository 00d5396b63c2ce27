#include "tools/bake/ModelBaker.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <sstream>

#include <fmt/format.h>

#include "core/Errors.h"
#include "core/Files.h"
#include "platform/assets/gltf/GltfFile.h"
#include "tools/bake/Chores.h"

namespace Velmor {
namespace {

namespace fs = std::filesystem;

constexpr float Pi = std::numbers::pi_v<float>;
/// How far along a rounded edge its second ring of corners lies, so that the quarter circle is cut in two equal steps.
const float HalfStep = 1 - std::tan(Pi / 8);
/// Blob shadows float this far over the floor, so that the floor never shows through them.
constexpr float ShadowLift = 0.004f;
/// How far the outline stands out from a solid shape.
constexpr float DefaultOutline = 0.008f;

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
void AddOutline(Builder& mesh, int material, size_t firstVertex, size_t firstIndex, float width) {
    const size_t vertexCount = mesh.vertices.size() - firstVertex;
    const auto offset = static_cast<std::uint32_t>(vertexCount);
    for (size_t index = firstVertex; index < firstVertex + vertexCount; ++index) {
        LitVertex vertex = mesh.vertices[index];
        vertex.position += vertex.normal * width;
        mesh.vertices.push_back(vertex);
    }
    std::vector<std::uint32_t>& list = mesh.triangles[material];
    const size_t end = list.size();
    for (size_t index = firstIndex; index + 2 < end; index += 3) {
        list.insert(list.end(), {list[index] + offset, list[index + 2] + offset, list[index + 1] + offset});
    }
}

/// The corners along one axis of a rounded box: its two faces, and two rings on each rounded edge.
std::vector<float> EdgeSteps(float half, float round) {
    if (round <= 0) {
        return {-half, half};
    }
    return {-half, -half + round * HalfStep, -half + round, half - round, half - round * HalfStep, half};
}

/// Each point of a box's faces is pushed out from the box inside it, so the edges are quarter circles with smooth
/// normals.
void AddBox(Builder& mesh, int material, const Placement& place, Vector3 size, float round) {
    const Vector3 half = size / 2.0f;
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

/// A profile of (radius, height) points from bottom to top, turned round the upright axis and stretched to `scale`
/// across. Normals are smooth along the profile; a point on the axis faces straight up or down.
void AddLathe(Builder& mesh, int material, const Placement& place, const std::vector<Vector2>& profile, int segments,
              Vector3 scale) {
    const auto count = profile.size();
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (size_t i = 0; i < count; ++i) {
        const Vector2 before = profile[i == 0 ? 0 : i - 1];
        const Vector2 after = profile[std::min(i + 1, count - 1)];
        const Vector2 along = after - before;
        Vector2 normal = glm::length(along) > 0 ? glm::normalize(Vector2(along.y, -along.x)) : Vector2(1, 0);
        if (profile[i].x <= 1e-6f) {
            normal = {0, i == 0 ? -1.0f : 1.0f};
        }
        for (int step = 0; step <= segments; ++step) {
            const float angle = 2 * Pi * static_cast<float>(step) / static_cast<float>(segments);
            const float cosine = std::cos(angle);
            const float sine = std::sin(angle);
            LitVertex vertex;
            vertex.position = Vector3(profile[i].x * cosine, profile[i].y, profile[i].x * sine) * scale;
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

/// A quarter circle of `round` in each corner of an upright cylinder of radius 1, so that the profile scales to size.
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

/// Faces up. A strip is opaque along its far edge (+z) and fades to nothing at its near edge.
void AddQuad(Builder& mesh, int material, const Placement& place, Vector2 size, bool isStrip = false) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vector2& corner : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}) {
        LitVertex vertex;
        vertex.position = {(corner.x - 0.5f) * size.x, 0, (corner.y - 0.5f) * size.y};
        vertex.normal = {0, 1, 0};
        vertex.uv = corner;
        if (isStrip) {
            vertex.position.y = ShadowLift;
            vertex.color.a = corner.y;
        }
        mesh.Add(place.Apply(vertex));
    }
    const Vector3 up = place.turn * Vector3(0, 1, 0);
    mesh.FacingTriangle(material, first, first + 1, first + 2, up);
    mesh.FacingTriangle(material, first, first + 2, first + 3, up);
}

/// A disc on the floor that fades from its middle to nothing at its rim.
void AddShadow(Builder& mesh, int material, const Placement& place, Vector2 size, int segments) {
    constexpr int Rings = 4;
    LitVertex middle;
    middle.position = {0, ShadowLift, 0};
    middle.normal = {0, 1, 0};
    middle.uv = {0.5f, 0.5f};
    const std::uint32_t centre = mesh.Add(place.Apply(middle));
    for (int ring = 1; ring <= Rings; ++ring) {
        const float reach = static_cast<float>(ring) / Rings;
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

/// The words of one line, and where they came from, for messages.
class Line {
public:
    Line(std::string_view text, std::string_view file, int number) : m_file(file), m_number(number) {
        std::istringstream words{std::string(text)};
        for (std::string word; words >> word;) {
            m_words.push_back(word);
        }
    }

    bool IsEmpty() const { return m_words.empty(); }
    const std::string& Keyword() const { return m_words.front(); }
    bool HasMore() const { return m_next < m_words.size(); }
    bool NextIsNumber() const {
        float value = 0;
        return HasMore() &&
               std::from_chars(m_words[m_next].data(), m_words[m_next].data() + m_words[m_next].size(), value).ec ==
                   std::errc();
    }
    const std::string& Word() {
        if (!HasMore()) {
            Fail("it ends too soon");
        }
        return m_words[m_next++];
    }
    float Number() {
        const std::string& word = Word();
        float value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
            Fail(fmt::format("\"{}\" is not a number", word));
        }
        return value;
    }
    float Positive() {
        const float value = Number();
        if (!(value > 0)) {
            Fail("a size must be above 0");
        }
        return value;
    }
    Vector3 Triple() {
        const float x = Number();
        const float y = Number();
        return {x, y, Number()};
    }
    [[noreturn]] void Fail(std::string_view why) const {
        throw FormatException(fmt::format("{}:{}: {}", m_file, m_number, why));
    }

private:
    std::string_view m_file;
    int m_number;
    std::vector<std::string> m_words;
    size_t m_next = 1;
};

std::optional<Vector4> ParseHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    Vector4 color{1, 1, 1, 1};
    for (size_t channel = 0; channel * 2 + 1 < text.size(); ++channel) {
        unsigned value = 0;
        const char* start = text.data() + 1 + channel * 2;
        if (std::from_chars(start, start + 2, value, 16).ptr != start + 2) {
            return std::nullopt;
        }
        color[static_cast<int>(channel)] = static_cast<float>(value) / 255;
    }
    return color;
}

/// Reads a model source line by line.
class ModelReader {
public:
    explicit ModelReader(std::string_view file) : m_file(file) {}

    void Read(Line& line) {
        const std::string& keyword = line.Keyword();
        if (keyword == "colour") {
            const std::string name = line.Word();
            const std::optional<Vector4> color = ParseHex(line.Word());
            if (!color) {
                line.Fail("a colour is written #rrggbb or #rrggbbaa");
            }
            if (m_colors.contains(name)) {
                line.Fail(fmt::format("the colour \"{}\" is named twice", name));
            }
            m_colors[name] = *color;
            if (line.HasMore()) {
                if (line.Word() != "avatar") {
                    line.Fail("a colour ends with its value, or \"avatar\"");
                }
                m_avatarColors.push_back(name);
            }
        } else if (keyword == "bone" || keyword == "part") {
            StartNode(line, keyword == "bone");
        } else if (m_current < 0 || m_model.nodes[m_current].mesh < 0) {
            line.Fail(fmt::format("\"{}\" is not a word of a model, or it comes before any part", keyword));
        } else {
            AddShape(line);
        }
    }

    ModelData Finish() {
        for (size_t node = 0; node < m_model.nodes.size(); ++node) {
            ModelNode& made = m_model.nodes[node];
            if (made.mesh < 0) {
                continue;
            }
            Builder& mesh = m_meshes.at(static_cast<int>(node));
            std::vector<std::uint32_t> indices;
            std::vector<Mesh::Part> parts;
            for (const auto& [material, triangles] : mesh.triangles) {
                parts.push_back({.firstIndex = indices.size(), .indexCount = triangles.size(), .material = material});
                indices.insert(indices.end(), triangles.begin(), triangles.end());
            }
            made.mesh = static_cast<int>(m_model.meshes.size());
            m_model.meshes.push_back(
                std::make_shared<Mesh>(made.name, std::move(mesh.vertices), std::move(indices), std::move(parts)));
        }
        if (m_model.meshes.empty()) {
            throw FormatException(fmt::format("{}: a model needs at least one part", m_file));
        }
        return std::move(m_model);
    }

private:
    void StartNode(Line& line, bool isBone) {
        const std::string name = line.Word();
        if (m_model.FindNode(name) >= 0) {
            line.Fail(fmt::format("\"{}\" is named twice", name));
        }
        ModelNode node{.name = name};
        while (line.HasMore()) {
            const std::string& option = line.Word();
            if (option == "at") {
                node.position = line.Triple();
            } else if (option == "turn") {
                node.rotation = Quaternion(glm::radians(line.Triple()));
            } else if (option == (isBone ? "in" : "on")) {
                node.parent = m_model.FindNode(line.Word());
                if (node.parent < 0 || m_model.nodes[node.parent].mesh >= 0) {
                    line.Fail("a node hangs only from a bone named before it");
                }
            } else {
                line.Fail(fmt::format("\"{}\" is not an option of a {}", option, isBone ? "bone" : "part"));
            }
        }
        node.mesh = isBone ? -1 : 0;
        m_current = static_cast<int>(m_model.nodes.size());
        m_model.nodes.push_back(node);
        if (!isBone) {
            m_meshes[m_current];
        }
    }

    int MaterialFor(const std::string& colour, bool blended, const Line& line) {
        const std::string name = blended ? colour + " shadow" : colour;
        const auto found = std::ranges::find(m_model.materials, name, &ModelMaterial::name);
        if (found != m_model.materials.end()) {
            return static_cast<int>(found - m_model.materials.begin());
        }
        std::optional<Vector4> color = ParseHex(colour);
        if (const auto named = m_colors.find(colour); named != m_colors.end()) {
            color = named->second;
        }
        if (!color) {
            line.Fail(fmt::format("the colour \"{}\" is not named above", colour));
        }
        m_model.materials.push_back({.name = name,
                                     .color = *color,
                                     .blended = blended,
                                     .avatar = std::ranges::find(m_avatarColors, colour) != m_avatarColors.end()});
        return static_cast<int>(m_model.materials.size()) - 1;
    }

    void AddShape(Line& line) {
        const std::string shape = line.Keyword();
        Vector3 size;
        std::vector<Vector2> profile;
        if (shape == "box" || shape == "ball" || shape == "cylinder") {
            size = {line.Positive(), line.Positive(), line.Positive()};
        } else if (shape == "quad" || shape == "shadow" || shape == "strip") {
            size = {line.Positive(), 0, line.Positive()};
        } else if (shape == "lathe") {
            // Pairs of numbers run until the first option.
            while (line.NextIsNumber()) {
                const float radius = line.Number();
                profile.emplace_back(std::max(radius, 0.0f), line.Number());
            }
        } else {
            line.Fail(fmt::format("\"{}\" is not a shape", shape));
        }
        Placement place;
        const bool blended = shape == "shadow" || shape == "strip";
        std::string colour = blended ? "#302038" : "";
        float round = shape == "box" ? 0.02f : shape == "cylinder" ? 0.015f : 0;
        int segments = 16;
        float outline = blended || shape == "quad" ? 0 : DefaultOutline;
        while (line.HasMore()) {
            const std::string& option = line.Word();
            if (option == "at") {
                place.at = line.Triple();
            } else if (option == "turn") {
                place.turn = Quaternion(glm::radians(line.Triple()));
            } else if (option == "colour") {
                colour = line.Word();
            } else if (option == "round") {
                round = std::max(0.0f, line.Number());
            } else if (option == "outline") {
                outline = std::max(0.0f, line.Number());
            } else if (option == "segments") {
                segments = std::clamp(static_cast<int>(line.Number()), 3, 64);
            } else {
                line.Fail(fmt::format("\"{}\" is not an option of a shape", option));
            }
        }
        if (colour.empty()) {
            line.Fail("a shape needs a colour");
        }
        const int material = MaterialFor(colour, blended, line);
        Builder& mesh = m_meshes.at(m_current);
        const size_t firstVertex = mesh.vertices.size();
        const size_t firstIndex = mesh.triangles[material].size();
        if (shape == "box") {
            AddBox(mesh, material, place, size, round);
        } else if (shape == "ball") {
            AddLathe(mesh, material, place, BallProfile(segments / 2), segments, size / 2.0f);
        } else if (shape == "cylinder") {
            const float radius = std::min(size.x, size.z) / 2;
            std::vector<Vector2> outline = CylinderProfile(size.y, radius, round);
            AddLathe(mesh, material, place, outline, segments, {size.x / 2, 1, size.z / 2});
        } else if (shape == "lathe") {
            if (profile.size() < 2) {
                line.Fail("a lathe needs at least two points of radius and height");
            }
            AddLathe(mesh, material, place, profile, segments, {1, 1, 1});
        } else if (shape == "quad" || shape == "strip") {
            AddQuad(mesh, material, place, {size.x, size.z}, shape == "strip");
        } else {
            AddShadow(mesh, material, place, {size.x, size.z}, segments);
        }
        if (outline > 0) {
            AddOutline(mesh, material, firstVertex, firstIndex, outline);
        }
    }

    std::string_view m_file;
    ModelData m_model;
    std::map<std::string, Vector4> m_colors;
    /// Those drawn with the Avatar shader.
    std::vector<std::string> m_avatarColors;
    std::map<int, Builder> m_meshes;
    int m_current = -1;
};

} // namespace

ModelData BuildModel(std::string_view text, std::string_view file) {
    ModelReader reader(file);
    int number = 0;
    std::istringstream lines{std::string(text)};
    for (std::string content; std::getline(lines, content);) {
        ++number;
        Line line(content, file, number);
        if (!line.IsEmpty() && !line.Keyword().starts_with('#')) {
            reader.Read(line);
        }
    }
    return reader.Finish();
}

std::vector<fs::path> BakeModels(const fs::path& modelsFolder, const BakeCache& cache, Fingerprint baker) {
    const std::vector<fs::path> sources =
        fs::exists(modelsFolder) ? FilesBelow(modelsFolder, ".model") : std::vector<fs::path>{};
    std::vector<fs::path> pieces(sources.size());
    ForEachInParallel(sources.size(), [&](size_t i) {
        const std::string text = ReadWholeFile(sources[i]);
        const std::string key = sources[i].stem().native();
        pieces[i] = cache.Piece(baker.With(key).With(text), [&](const fs::path& folder) {
            WriteGltf(BuildModel(text, sources[i].lexically_relative(modelsFolder.parent_path()).native()),
                      folder / (key + ".glb"));
        });
    });
    return pieces;
}

} // namespace Velmor
