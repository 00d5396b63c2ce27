/*
 * Stores a material's values under integer ids. One table for the whole process turns names into
 * ids; ids below BuiltInCount then index a fixed array, and others go to a map. The shader decides
 * which built-in properties a material is said to have, and leaving the Sprite shader fills in
 * what a mesh needs.
 */
#include "platform/render/Material.h"

#include <algorithm>
#include <vector>

namespace Velmor {

namespace {

// Starts in the order of Property, and only grows, so that an id means the same for the whole run.
std::vector<std::string>& PropertyNames() {
    // An id is a position in this list, so a new Property needs its name at the same place.
    // "_MainTex" follows the built-in ones and gets the id BuiltInCount, 21.
    static std::vector<std::string> names = {"_BaseColor",
                                             "_FillAmount",
                                             "_TotalSegments",
                                             "_VisibleSegments",
                                             "_Desaturate",
                                             "_Additive",
                                             "_OutlineWidth",
                                             "_OutlineColor",
                                             "_OutlineOnly",
                                             "_CutoutRect",
                                             "_Tint",
                                             "_MainTexChannel",
                                             "_MidtoneColor",
                                             "_ShadowColor",
                                             "_HighlightColor",
                                             "_OverlayTexChannel1",
                                             "_OverlayTexChannel2",
                                             "_OverlayTexChannel3",
                                             "_OverlayTexColor1",
                                             "_OverlayTexColor2",
                                             "_OverlayTexColor3",
                                             "_MainTex"};
    return names;
}

} // namespace

int Material::PropertyToId(std::string_view name) {
    std::vector<std::string>& names = PropertyNames();
    const auto id = std::ranges::find(names, name) - names.begin();
    // An unknown name leaves `id` at the old size, which is just where the name is then added.
    // Merely asking about a name therefore registers it.
    if (id == std::ssize(names)) {
        names.emplace_back(name);
    }
    return static_cast<int>(id);
}

const std::string& Material::IdToProperty(int id) {
    // The reference holds until a new name is added, since the growing list may move its strings.
    // An id outside the list throws.
    return PropertyNames().at(id);
}

const Material& Material::Default() {
    static const Material material("Default");
    return material;
}

Material::Material(std::string name, Shader shader) : m_name(std::move(name)) {
    SetColor(BaseColor, Color::White);
    SetFloat(FillAmount, 1);
    // m_shader is still Sprite here, so asking for a mesh's shader also brings in the mesh
    // defaults.
    SetShader(shader);
}

void Material::SetShader(Shader shader) {
    // Compares with the old shader, so it must come before the assignment. Changing between Lit
    // and Avatar fills in nothing.
    if (m_shader == Shader::Sprite && shader != Shader::Sprite) {
        SetMeshDefaults();
    }
    m_shader = shader;
}

/// What a mesh's shader reads where nothing has been set: no tint, no channels, and white tones.
void Material::SetMeshDefaults() {
    // Unset is told by the value alone: all four components are zero, as they start.
    const auto unset = [&](int id) { return GetVector(id) == Vector4(); };
    const auto fill = [&](int id, const Vector4& value) {
        if (unset(id)) {
            SetVector(id, value);
        }
    };
    fill(Tint, {1, 1, 1, 1});
    fill(MainTexChannel, {100, 0, 0, 0});
    fill(MidtoneColor, {1, 1, 1, 1});
    fill(ShadowColor, {0.68f, 0.64f, 0.8f, 1});
    fill(HighlightColor, {1, 1, 1, 1});
    for (const int overlay : {OverlayTexChannel1, OverlayTexChannel2, OverlayTexChannel3}) {
        fill(overlay, {100, 0, 0, 0});
    }
    for (const int overlay : {OverlayTexColor1, OverlayTexColor2, OverlayTexColor3}) {
        fill(overlay, {1, 1, 1, 1});
    }
}

bool Material::HasProperty(std::string_view name) const {
    const int id = PropertyToId(name);
    static const int mainTexture = PropertyToId("_MainTex");
    bool has = false;
    switch (m_shader) {
        // Rests on the order of Property: those of sprites stand before Tint, those of meshes from
        // Tint on.
        case Shader::Sprite: has = id < Tint; break;
        case Shader::Lit: has = id == BaseColor || id == Tint || id == mainTexture; break;
        case Shader::Avatar: has = id == BaseColor || (id >= Tint && id < BuiltInCount) || id == mainTexture; break;
    }
    return has || m_others.contains(id) || m_textures.contains(id);
}

const Sprite* Material::MainTexture() const {
    static const int mainTexture = PropertyToId("_MainTex");
    const auto entry = m_textures.find(mainTexture);
    return entry != m_textures.end() ? entry->second : nullptr;
}

void Material::SetVector(int id, const Vector4& value) {
    (id >= 0 && id < BuiltInCount ? m_builtIn[id] : m_others[id]) = value;
}

// Looks up without inserting, because an entry made by reading would make HasProperty report the
// property as set. The static zero gives the reference something that outlives the call.
const Vector4& Material::GetOther(int id) const {
    static const Vector4 zero;
    const auto found = m_others.find(id);
    return found == m_others.end() ? zero : found->second;
}

const Sprite* Material::GetTexture(std::string_view name) const {
    const auto entry = m_textures.find(PropertyToId(name));
    return entry != m_textures.end() ? entry->second : nullptr;
}

} // namespace Velmor
