#include "platform/render/Material.h"

#include <algorithm>
#include <vector>

namespace Velmor {

int Material::PropertyToId(std::string_view name) {
    // Starts in the order of Property, and only grows, so that an id means the same for the whole run.
    static std::vector<std::string> names = {"_BaseColor",   "_FillAmount", "_TotalSegments", "_VisibleSegments",
                                             "_Desaturate",  "_Additive",   "_OutlineWidth",  "_OutlineColor",
                                             "_OutlineOnly", "_CutoutRect"};
    const auto id = std::ranges::find(names, name) - names.begin();
    if (id == std::ssize(names)) {
        names.emplace_back(name);
    }
    return static_cast<int>(id);
}

const Material& Material::Default() {
    static const Material material("Default");
    return material;
}

Material::Material(std::string name) : m_name(std::move(name)) {
    SetColor(BaseColor, Color::White);
    SetFloat(FillAmount, 1);
}

void Material::SetVector(int id, const Vector4& value) {
    (id >= 0 && id < BuiltInCount ? m_builtIn[id] : m_others[id]) = value;
}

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
