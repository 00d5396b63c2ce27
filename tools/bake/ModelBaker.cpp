/*
 * Reads model sources and turns each into nodes, materials and meshes, which are written as a GLB
 * file. BuildModel cuts the text into lines and hands them in order to one ModelReader, which
 * keeps the state between them: the colours named so far, the nodes, and a mesh builder for each
 * part. Shapes go to the node begun last, so the order of lines matters, and colours and bones
 * must be named before they are used. Finish then turns the builders into the model's meshes. A
 * mistake in the text ends the reading with a FormatException that gives the file and line.
 */
#include "tools/bake/ModelBaker.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <sstream>

#include <fmt/format.h>

#include "core/Errors.h"
#include "core/Files.h"
#include "platform/assets/gltf/GltfFile.h"
#include "tools/bake/Chores.h"
#include "tools/bake/MeshShapes.h"

namespace Velmor {
namespace {

namespace fs = std::filesystem;

/// How far the outline stands out from a solid shape.
constexpr float DefaultOutline = 0.008f;
/// A blob shadow darkens what it lies on, in a warm tone, rather than painting a colour of its own over it.
constexpr const char* ShadowColour = "#3c24146b";
constexpr const char* StripColour = "#302038";

/// The words of one line, and where they came from, for messages.
class Line {
public:
    // Keeps only a view of `file`, so the name must outlive the line. The text itself is copied
    // into words, split at white space.
    Line(std::string_view text, std::string_view file, int number) : m_file(file), m_number(number) {
        std::istringstream words{std::string(text)};
        for (std::string word; words >> word;) {
            m_words.push_back(word);
        }
    }

    bool IsEmpty() const { return m_words.empty(); }
    const std::string& Keyword() const { return m_words.front(); }
    bool HasMore() const { return m_next < m_words.size(); }
    // Asks only whether the word begins with a number. A word such as "3x" passes here and is then
    // refused by Number, which gives a clearer message than taking it for an option would.
    bool NextIsNumber() const {
        float value = 0;
        return HasMore() &&
               std::from_chars(m_words[m_next].data(), m_words[m_next].data() + m_words[m_next].size(), value).ec ==
                   std::errc();
    }
    // The reference stays valid while more words are read, because the list of words does not
    // change after the constructor.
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
        // The whole word must be used up, so "3x" fails. std::from_chars also reads "inf" and
        // "nan", which the test for a finite value turns away.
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
    // Starts at 1 because word 0 is the keyword.
    size_t m_next = 1;
};

// Two hex digits make one channel, from 0 to 1. "#ff8000" runs the loop three times and gives 1,
// 0.502 and 0, and the alpha keeps its 1; a nine-character text runs it a fourth time for the
// alpha.
std::optional<Vector4> ParseHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    Vector4 color{1, 1, 1, 1};
    for (size_t channel = 0; channel * 2 + 1 < text.size(); ++channel) {
        unsigned value = 0;
        const char* start = text.data() + 1 + channel * 2;
        // Both digits must be read: "1g" stops after one character and "g1" before the first, and
        // either gives no colour.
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

    // The line must have at least one word, since the keyword is read without a test. A word that
    // is neither a colour nor a node is taken for a shape.
    void Read(Line& line) {
        const std::string& keyword = line.Keyword();
        if (keyword == "colour") {
            const std::string name = line.Word();
            const std::optional<Vector4> color = ParseHex(line.Word());
            if (!color) {
                line.Fail("a colour is written #rrggbb or #rrggbbaa");
            }
            // A material keeps the colour that its name had when the material was made, so a
            // second value could not reach shapes already read.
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
            // While the source is read, a part has a `mesh` of 0 and a bone -1. The next branch
            // uses this to refuse a shape that follows a bone, or that comes before any node.
            StartNode(line, keyword == "bone");
        } else if (m_current < 0 || m_model.nodes[m_current].mesh < 0) {
            line.Fail(fmt::format("\"{}\" is not a word of a model, or it comes before any part", keyword));
        } else {
            AddShape(line);
        }
    }

    // Replaces each part's placeholder with the index of its real mesh: a bone followed by two
    // parts ends with -1, 0 and 1. The builders and the model are moved out, so the reader can be
    // finished only once.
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
                // All materials of a part share one index list, and each gets a run of it. With 36
                // indices for the first material and 6 for the second, the runs start at 0 and 36.
                // The start is taken before the indices are appended.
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
    // Options may come in any order after the name. The node joins the list only at the end, so it
    // cannot name itself as its parent, and a parent's index is always lower than its child's.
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
                // Angles are written in degrees, and the quaternion wants radians.
                node.rotation = Quaternion(glm::radians(line.Triple()));
            } else if (option == (isBone ? "in" : "on")) {
                node.parent = m_model.FindNode(line.Word());
                // A node with a mesh is a part, and nothing may hang from a part.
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
            // Makes an empty builder, so that the lookups in AddShape and Finish find one for
            // every part.
            m_meshes[m_current];
        }
    }

    // Gives the index of a material and makes it on first use. `colour` is a name or a hex value.
    // The same colour, solid and blended, needs two materials, hence the suffix; as words hold no
    // spaces, the suffixed name cannot clash with a colour from the source.
    int MaterialFor(const std::string& colour, bool blended, const Line& line) {
        const std::string name = blended ? colour + " shadow" : colour;
        const auto found = std::ranges::find(m_model.materials, name, &ModelMaterial::name);
        if (found != m_model.materials.end()) {
            return static_cast<int>(found - m_model.materials.begin());
        }
        std::optional<Vector4> color = ParseHex(colour);
        // A named colour wins over reading the word as a hex value.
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

    // Reads the sizes, then the options, and only then adds to the mesh, since an option anywhere
    // on the line can change how the shape is built.
    void AddShape(Line& line) {
        const std::string shape = line.Keyword();
        Vector3 size;
        std::vector<Vector2> profile;
        if (shape == "box" || shape == "ball" || shape == "cylinder") {
            // A braced list is evaluated from left to right, so the words are taken in the order
            // x, y, z.
            size = {line.Positive(), line.Positive(), line.Positive()};
        } else if (shape == "quad" || shape == "shadow" || shape == "strip") {
            size = {line.Positive(), 0, line.Positive()};
        } else if (shape == "lathe") {
            // Pairs of numbers run until the first option.
            while (line.NextIsNumber()) {
                // The radius is read in a statement of its own because the order in which a call's
                // arguments are evaluated is not fixed, and radius and height could change places.
                // A radius below 0 becomes 0.
                const float radius = line.Number();
                profile.emplace_back(std::max(radius, 0.0f), line.Number());
            }
        } else {
            line.Fail(fmt::format("\"{}\" is not a shape", shape));
        }
        Placement place;
        // Only these two have a colour of their own to fall back on; the other shapes must name
        // one.
        const bool blended = shape == "shadow" || shape == "strip";
        std::string colour = shape == "shadow" ? ShadowColour : blended ? StripColour : "";
        float round = shape == "box" ? 0.02f : shape == "cylinder" ? 0.015f : 0;
        int segments = 16;
        // Flat shapes get no outline unless an option asks for it.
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
                // The fraction is cut off before the limits apply: 7.9 gives 7, 2 gives 3 and 200
                // gives 64.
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
        // Marks where this shape begins, before anything is added. The part may already hold
        // shapes of the same material, and AddOutline must copy this one alone.
        const size_t firstVertex = mesh.vertices.size();
        const size_t firstIndex = mesh.triangles[material].size();
        if (shape == "box") {
            AddBox(mesh, material, place, size, round);
        } else if (shape == "ball") {
            // The profile has radius 1, so half of each size is its scale. With 16 segments round,
            // it has 8 rings from pole to pole.
            AddLathe(mesh, material, place, BallProfile(segments / 2), segments, size / 2.0f);
        } else if (shape == "cylinder") {
            // The profile is 1 across but already has its full height, so only x and z are scaled.
            // A size of 2 1 4 gives a radius of 1 and a scale of 1, 1, 2.
            const float radius = std::min(size.x, size.z) / 2;
            // Hides the outline width of the same name until this branch ends; the test after the
            // branches reads the width again.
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
    // Keyed by the index of the node, not of the mesh, which is not known until Finish.
    std::map<int, Builder> m_meshes;
    int m_current = -1;
};

} // namespace

// Blank lines and lines whose first word starts with "#" are skipped but still counted, so
// messages give the line number that an editor shows. A "#" later in a line begins a colour, not a
// remark.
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

// The list of pieces has its full size before the work starts and each task writes only its own
// entry, so the tasks need no lock and the pieces keep the order of the sources.
std::vector<fs::path> BakeModels(const fs::path& modelsFolder, const BakeCache& cache, Fingerprint baker) {
    const std::vector<fs::path> sources =
        fs::exists(modelsFolder) ? FilesBelow(modelsFolder, ".model") : std::vector<fs::path>{};
    std::vector<fs::path> pieces(sources.size());
    ForEachInParallel(sources.size(), [&](size_t i) {
        const std::string text = ReadWholeFile(sources[i]);
        const std::string key = sources[i].stem().native();
        // The name is an ingredient because it names the file inside the piece: two sources with
        // equal text would otherwise share a fingerprint. The folder is not one, so moving a
        // source leaves its fingerprint as it was.
        pieces[i] = cache.Piece(baker.With(key).With(text), [&](const fs::path& folder) {
            // Messages name the source from the models folder on, such as "models/trees/oak.model"
            // for a folder called models.
            WriteGltf(BuildModel(text, sources[i].lexically_relative(modelsFolder.parent_path()).native()),
                      folder / (key + ".glb"));
        });
    });
    return pieces;
}

} // namespace Velmor
