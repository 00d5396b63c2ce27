/*
 * Reads and writes materials as text, keeps one shared material for each name, and lets a
 * MaterialSlot swap a shared material for a copy of its own. ParseMaterial turns text into a
 * material, setting the shader before the other properties, and the codec's Write produces text
 * that it can read back. Named materials live in a map for each run, which both reading and
 * NamedMaterial go through, so users of a name hold the same object.
 */
#include "platform/world/MaterialSlot.h"

#include "core/Format.h"
#include "platform/assets/Assets.h"
#include "platform/math/MathCodecs.h"
#include "platform/render/Sprite.h"
#include "platform/scene/PerRun.h"

namespace Velmor {
namespace {

struct SharedMaterial {
    Ref<Material> material;
    bool authored = false;
};

SharedMaterial& SharedNamed(std::string_view name) {
    static const PerRun<std::map<std::string, SharedMaterial, std::less<>>> all;
    // Asking for an unknown name creates it, so a material can be referred to before the text that
    // defines it is read; its values then arrive in the same object. References into a map outlast
    // later insertions, so callers may hold on to the result.
    SharedMaterial& shared = (*all)[std::string(name)];
    if (!shared.material) {
        shared.material = MakeRef<Material>(std::string(name));
    }
    return shared;
}

/// The shaders that a material's text can name; sprites take theirs without one.
constexpr std::array<std::pair<std::string_view, Material::Shader>, 2> NamedShaders = {{
    {"Lit", Material::Shader::Lit},
    {"Avatar", Material::Shader::Avatar},
}};

bool IsShaderAssignment(std::string_view assignment) {
    return Trim(Split(assignment, '=').front()) == "shader";
}

void SetShader(Material& material, std::string_view assignment) {
    const std::vector<std::string_view> sides = Split(assignment, '=');
    for (const auto& [name, shader] : NamedShaders) {
        if (sides.size() == 2 && Trim(sides[1]) == name) {
            material.SetShader(shader);
            return;
        }
    }
    // Reached when the name matches neither shader exactly, or when the assignment does not have
    // just one equals sign.
    throw FormatException("\"" + std::string(assignment) + "\" names no shader");
}

/// The pictures that a material's text can name, by their keys.
bool IsTextureAssignment(std::string_view assignment) {
    return Trim(Split(assignment, '=').front()) == "_MainTex";
}

void SetProperty(Material& material, std::string_view assignment) {
    const std::vector<std::string_view> sides = Split(assignment, '=');
    if (IsTextureAssignment(assignment) && sides.size() == 2) {
        const std::string_view key = Trim(sides[1]);
        // An empty key sets no picture, so \"_MainTex=\" is valid text.
        material.SetTexture(Trim(sides.front()), key.empty() ? nullptr : Assets::Get<Sprite>(key).Get());
        return;
    }
    const int id = Material::PropertyToId(Trim(sides.front()));
    // Only built-in properties can be set from text; any higher id is refused, as is an assignment
    // without exactly two sides.
    if (sides.size() != 2 || id >= Material::BuiltInCount) {
        throw FormatException("\"" + std::string(assignment) + "\" sets no property of a material");
    }
    // A color is tried first, and only what does not parse as one is read as numbers separated by
    // commas.
    if (const std::optional<Color> color = Color::Parse(Trim(sides[1]))) {
        material.SetColor(id, *color);
        return;
    }
    Vector4 value;
    const std::vector<std::string_view> numbers = Split(sides[1], ',');
    // Numbers after the fourth are ignored.
    for (int index = 0; index < std::min<int>(4, std::ssize(numbers)); ++index) {
        value[index] = Parse<float>(numbers[index]);
    }
    material.SetVector(id, value);
}

// Text takes three forms: \"Stone: shader=Lit\" defines a shared material, \"Stone:\" refers to
// it, and \"shader=Lit\" makes a new one without a name.
Ref<Material> ParseMaterial(std::string_view text) {
    Ref<Material> material = MakeRef<Material>();
    if (const size_t colon = text.find(':'); colon != text.npos) {
        SharedMaterial& shared = SharedNamed(Trim(text.substr(0, colon)));
        text = Trim(text.substr(colon + 1));
        // The first text with content defines the material, and later ones get it unchanged.
        // Emptiness is tested first, so that a mere reference does not mark the name as authored
        // and block its real definition.
        if (text.empty() || std::exchange(shared.authored, true)) {
            return shared.material;
        }
        material = shared.material;
    }
    // The shader comes first, since it fills in the values that nothing sets.
    const std::vector<std::string_view> assignments = Split(text, ';');
    for (const std::string_view assignment : assignments) {
        if (IsShaderAssignment(assignment)) {
            SetShader(*material, assignment);
        }
    }
    for (const std::string_view assignment : assignments) {
        // Blank pieces are skipped, so the text may end in a semicolon.
        if (!Trim(assignment).empty() && !IsShaderAssignment(assignment)) {
            SetProperty(*material, assignment);
        }
    }
    return material;
}

using Values = std::array<Vector4, Material::BuiltInCount>;

} // namespace

Ref<Material> NamedMaterial(std::string_view name) {
    return SharedNamed(name).material;
}

void MaterialSlot::Share(Ref<Material> material) {
    m_material = std::move(material);
    // Forgetting ownership makes the next Own copy again instead of changing the material that is
    // now shared.
    m_owned = false;
}

Material& MaterialSlot::Own() {
    // Only the first call after Share copies, so changes made through the result do not reach
    // others that hold the shared material. Later calls return the same copy.
    if (!std::exchange(m_owned, true)) {
        m_material = MakeRef<Material>(Get());
    }
    return *m_material;
}

void Codec<Ref<Material>>::Write(Writer& writer, const Ref<Material>& value) {
    // Bearing the name is not enough: it must be the very material registered under it. Any other
    // is written out with its values, as the name alone would read back as the shared one.
    if (!value->Name().empty() && NamedMaterial(value->Name()) == value) {
        writer.String(value->Name() + ":");
        return;
    }
    const auto named =
        std::ranges::find(NamedShaders, value->GetShader(), &std::pair<std::string_view, Material::Shader>::second);
    if (named != NamedShaders.end()) {
        std::string text = "shader=" + std::string(named->first);
        for (int id = 0; id < Material::BuiltInCount; ++id) {
            const Vector4& vector = value->GetVector(id);
            // Each built-in property is written as four numbers, in the form that SetProperty
            // takes apart.
            text += Format("; {0}={1},{2},{3},{4}", Material::IdToProperty(id), vector.x, vector.y, vector.z, vector.w);
        }
        // A picture that has a key; one that a camera draws into has none, and is given again by whoever made it.
        for (const auto& [id, texture] : value->Textures()) {
            if (texture && !texture->key.empty() && IsTextureAssignment(Material::IdToProperty(id))) {
                text += Format("; {0}={1}", Material::IdToProperty(id), texture->key);
            }
        }
        writer.String(text);
        return;
    }
    // A shader that text cannot name leaves only the bare values, in the order of their ids;
    // neither shader nor pictures are written.
    Values values;
    for (int id = 0; id < Material::BuiltInCount; ++id) {
        values[id] = value->GetVector(id);
    }
    writer.Write(values);
}

void Codec<Ref<Material>>::Read(Reader& reader, Node node, Ref<Material>& value) {
    if (node.IsString()) {
        value = ParseMaterial(node.AsString());
        return;
    }
    // Copies made before meshes had properties of their own hold fewer values.
    const auto values = reader.Read<std::vector<Vector4>>(node);
    value = MakeRef<Material>();
    // Values that are missing keep what a new material starts with, and surplus ones are ignored.
    for (int id = 0; id < std::min<int>(Material::BuiltInCount, std::ssize(values)); ++id) {
        value->SetVector(id, values[id]);
    }
}

} // namespace Velmor
