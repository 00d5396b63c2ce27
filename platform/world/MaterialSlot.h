#pragma once

#include "core/serial/Codecs.h"
#include "platform/render/Material.h"

namespace Velmor {

/// The one material of that name in this run. It starts with the default values.
Ref<Material> NamedMaterial(std::string_view name);

/// The material of something that draws: none, one that it shares with others, or a copy of its own.
class MaterialSlot {
public:
    const Material& Get() const { return m_material ? *m_material : Material::Default(); }
    /// None for the default material.
    const Ref<Material>& Shared() const { return m_material; }
    void Share(Ref<Material> material);
    /// Takes a copy the first time, so that what is set shows here alone.
    Material& Own();

private:
    Ref<Material> m_material;
    bool m_owned = false;
};

/// Authored as "_Desaturate=1; _OutlineColor=#fff". "shader=Lit" or "shader=Avatar" draws it with that shader, and
/// "_MainTex=KEY" gives it the sprite of that key as its main texture. With "name:" in front, it is the NamedMaterial,
/// and the values are set only by the first to mention it.
template <>
struct Codec<Ref<Material>> {
    static bool IsNull(const Ref<Material>& value) { return !value; }
    static void Write(Writer& writer, const Ref<Material>& value);
    static void Read(Reader& reader, Node node, Ref<Material>& value);
};

} // namespace Velmor
