#pragma once

#include <span>

#include "client/designdata/ScriptableOf.h"
#include "engine/data/avatar/AvatarSwatch.h"
#include "platform/render/Material.h"

namespace Velmor {

class AvatarHairStyleScriptable;
class AvatarPartScriptable;

enum class ColorChannel { None = 100, Red = 0, Green = 1, Blue = 2 };
BOOST_DESCRIBE_ENUM(ColorChannel, None, Red, Green, Blue)

struct SwatchMainSetting {
    static void Describe(Type<SwatchMainSetting>& type);

    ColorChannel m_mainTextureColorChannel = ColorChannel::Red;
    Color m_midtoneColor = Color::Black;
    Color m_shadowColor = Color::Black;
    Color m_highlightColor = Color::Black;
};

struct SwatchDecalSetting {
    static void Describe(Type<SwatchDecalSetting>& type);

    ColorChannel m_textureColorChannel = ColorChannel::Red;
    Color m_textureColor = Color::Black;
};

/// A colour of the avatar, which knows how to put itself into the avatar's materials.
class AvatarSwatchScriptable : public ScriptableOf<AvatarSwatch, AvatarSwatchScriptable> {
public:
    static constexpr std::string_view AvatarSkinShaderName = "Velmor/Unlit/AvatarShader";

    static void Describe(Type<AvatarSwatchScriptable>& type);
    /// The shader has room for three decal settings. Further ones are ignored.
    static void BaseApplySwatchToMaterial(Material& material, const SwatchMainSetting& mainTextureSettings,
                                          std::span<const SwatchDecalSetting> decalSettings);

    /// Colours those of a renderer's materials that this kind of swatch is for, going by their names.
    void SetSwatch(std::span<Material> materials) const;

    TextureReference m_editorTexture;
    SwatchMainSetting m_mainTextureSetting;
    std::vector<SwatchDecalSetting> m_swatchDecalSettings;

private:
    virtual bool IsFor(const MaterialData& material) const = 0;
};

class SkinSwatchScriptable final : public AvatarSwatchScriptable {
public:
    static void Describe(Type<SkinSwatchScriptable>& type);

    void MapScriptableReferencesToBaseData() override;

private:
    bool IsFor(const MaterialData& material) const override;
};

/// Also colours the eyebrows.
class HairSwatchScriptable final : public AvatarSwatchScriptable {
public:
    static void Describe(Type<HairSwatchScriptable>& type);

    void MapScriptableReferencesToBaseData() override;

    Ptr<const AvatarHairStyleScriptable> m_targetHairStyle;

private:
    bool IsFor(const MaterialData& material) const override;
};

class ClothesSwatchScriptable final : public AvatarSwatchScriptable {
public:
    static void Describe(Type<ClothesSwatchScriptable>& type);

    void MapScriptableReferencesToBaseData() override;

    Ptr<const AvatarPartScriptable> m_targetAvatarPart;

private:
    bool IsFor(const MaterialData& material) const override;
};

/// A pattern that is laid over a swatch.
class AvatarPartDecalScriptable final : public ScriptableOf<AvatarDecal, AvatarPartDecalScriptable> {
public:
    static void Describe(Type<AvatarPartDecalScriptable>& type);

    void ApplyToMaterial(Material& material) const;

    TextureReference m_decalTexture;
    Color m_decalTextureColor;
    float m_overlayTextureSlider = 0.5F;
};

using AssetReferenceMaterial = AssetReferenceT<Material>;

} // namespace Velmor
