#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/math/Color.h"
#include "platform/math/Vectors.h"

namespace Velmor {

struct Sprite;

/// Named values that change how a sprite or a mesh is drawn. Only "_CutoutRect" ever costs a draw call, so a renderer
/// that wants values of its own simply keeps a copy.
class Material {
public:
    /// What draws it, which decides the properties that it has.
    enum class Shader : std::uint8_t {
        Sprite,
        /// A mesh in three tones of its colour, lit by the sun and the sky, with a rim in a dark tone of it.
        Lit,
        /// A mesh in three tones that are chosen: the main texture's channel marks where they show, and up to three
        /// more channels where overlay colours lie over them.
        Avatar,
    };

    /// The ids of the properties that drawing understands. Each one's name is its own after an underscore.
    enum Property : int {
        /// Multiplies the tint. White at first.
        BaseColor,
        /// Shows this fraction of the sprite, from the left. 1 at first.
        FillAmount,
        /// Above 0, cuts the sprite into that many pieces side by side and shows the first VisibleSegments.
        TotalSegments,
        VisibleSegments,
        /// 0 is full colour, 1 is grey.
        Desaturate,
        /// 0 covers what is behind, 1 adds light to it.
        Additive,
        /// Above 0, draws an outline that many design pixels wide around the sprite's opaque part.
        OutlineWidth,
        OutlineColor,
        /// Above 0, draws the outline's whole shape but not the sprite: a halo to put behind another renderer.
        OutlineOnly,
        /// A hole (x1, y1, x2, y2), as fractions of the screen from its lower left.
        CutoutRect,
        // Those of meshes. The colour is "_BaseColor" times "_Tint", whose alpha below 1 makes the mesh see-through.
        Tint,
        /// The channel (0 to 2) of the main texture that marks where the three tones show; 100 for everywhere.
        MainTexChannel,
        MidtoneColor,
        ShadowColor,
        HighlightColor,
        /// The channel (0 to 2) that marks where each overlay colour lies; 100 for none.
        OverlayTexChannel1,
        OverlayTexChannel2,
        OverlayTexChannel3,
        OverlayTexColor1,
        OverlayTexColor2,
        OverlayTexColor3,
        BuiltInCount
    };

    /// The same name always gives the same id. Other names than the above are stored, and drawing ignores them.
    static int PropertyToId(std::string_view name);
    /// The name of an id that PropertyToId gave.
    static const std::string& IdToProperty(int id);
    static const Material& Default();

    Material() : Material("") {}
    explicit Material(std::string name, Shader shader = Shader::Sprite);

    const std::string& Name() const { return m_name; }
    Shader GetShader() const { return m_shader; }
    /// A Sprite material that becomes a mesh's takes the mesh's defaults for whatever it has not set.
    void SetShader(Shader shader);
    /// Whether its shader reads the property, or it has been set all the same.
    bool HasProperty(std::string_view name) const;

    /// A property that was never set reads as zero, unless it says otherwise above; those of meshes are white, or 100
    /// for the channels, in a material of a mesh's shader.
    float GetFloat(int id) const { return GetVector(id).x; }
    Color GetColor(int id) const {
        const Vector4& value = GetVector(id);
        return {value.x, value.y, value.z, value.w};
    }
    const Vector4& GetVector(int id) const { return id >= 0 && id < BuiltInCount ? m_builtIn[id] : GetOther(id); }

    void SetFloat(int id, float value) { SetVector(id, {value, 0, 0, 0}); }
    void SetColor(int id, const Color& value) { SetVector(id, {value.r, value.g, value.b, value.a}); }
    void SetVector(int id, const Vector4& value);

    float GetFloat(std::string_view name) const { return GetFloat(PropertyToId(name)); }
    Color GetColor(std::string_view name) const { return GetColor(PropertyToId(name)); }
    const Vector4& GetVector(std::string_view name) const { return GetVector(PropertyToId(name)); }
    void SetFloat(std::string_view name, float value) { SetFloat(PropertyToId(name), value); }
    void SetColor(std::string_view name, const Color& value) { SetColor(PropertyToId(name), value); }
    void SetVector(std::string_view name, const Vector4& value) { SetVector(PropertyToId(name), value); }

    /// A picture is only kept: drawing takes none from a material.
    const Sprite* GetTexture(std::string_view name) const;
    void SetTexture(int id, const Sprite* picture) { m_textures[id] = picture; }
    void SetTexture(std::string_view name, const Sprite* picture) { SetTexture(PropertyToId(name), picture); }
    /// "_MainTex", which a mesh shows across its faces.
    const Sprite* MainTexture() const;
    /// Every picture that has been set, by the id of its name.
    const std::map<int, const Sprite*>& Textures() const { return m_textures; }

private:
    const Vector4& GetOther(int id) const;
    void SetMeshDefaults();

    std::string m_name;
    Shader m_shader = Shader::Sprite;
    std::array<Vector4, BuiltInCount> m_builtIn;
    std::map<int, Vector4> m_others;
    std::map<int, const Sprite*> m_textures;
};

} // namespace Velmor
