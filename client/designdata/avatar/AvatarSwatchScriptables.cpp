/*
 * Colours the avatar's materials from swatch and decal assets. SetSwatch turns each material's
 * name into a MaterialData, asks the concrete swatch class through IsFor whether it applies, and
 * then writes the main colours and the decal settings into the shader properties. The mapping
 * methods set the swatch type and subtype on the design object, and for clothes IsFor depends on
 * that subtype, so mapping has to come before colouring. Pattern decals take a separate path,
 * ApplyToMaterial, which writes to one of two overlay layers.
 */
#include "client/designdata/avatar/AvatarSwatchScriptables.h"

#include "client/designdata/Link.h"
#include "client/designdata/avatar/AvatarPartScriptables.h"
#include "client/designdata/format/Fields.h"
#include "platform/assets/Assets.h"
#include "platform/scene/Log.h"

namespace Velmor {
namespace {

struct DecalProperties {
    int channel;
    int color;
};

// The property names are turned into ids once, when the program starts, so that colouring a
// material needs no lookups by name.
const int MainTexChannelID = Material::PropertyToId("_MainTexChannel");
const int MidtoneColorID = Material::PropertyToId("_MidtoneColor");
const int ShadowColorID = Material::PropertyToId("_ShadowColor");
const int HighlightColorID = Material::PropertyToId("_HighlightColor");
const int TextureColorChannel1ID = Material::PropertyToId("_OverlayTexChannel1");
const int TextureColor1ID = Material::PropertyToId("_OverlayTexColor1");
const int TextureColorChannel2ID = Material::PropertyToId("_OverlayTexChannel2");
const int TextureColor2ID = Material::PropertyToId("_OverlayTexColor2");
const int TextureColorChannel3ID = Material::PropertyToId("_OverlayTexChannel3");
const int TextureColor3ID = Material::PropertyToId("_OverlayTexColor3");
const int _overlayTex1ID = Material::PropertyToId("_OverlayTex1");
const int _overlayTex2ID = Material::PropertyToId("_OverlayTex2");
// Names the same shader property as TextureColor1ID, and the next line does so for
// TextureColor2ID. A swatch with decal settings and a pattern decal on the same material therefore
// write the same colours, and the later call wins.
const int _overlayTexColor1ID = Material::PropertyToId("_OverlayTexColor1");
const int _overlayTexColor2ID = Material::PropertyToId("_OverlayTexColor2");
const int _overlayTexSlider1ID = Material::PropertyToId("_overlayTexSlider1");
const int _overlayTexSlider2ID = Material::PropertyToId("_overlayTexSlider2");
// Has to stay below the ids it copies: globals of one source file are initialised from top to
// bottom, and an id defined further down would still be zero here. The position in the array is
// the position in a swatch's list of decal settings.
const std::array<DecalProperties, 3> DecalIDs{{
    {TextureColorChannel1ID, TextureColor1ID},
    {TextureColorChannel2ID, TextureColor2ID},
    {TextureColorChannel3ID, TextureColor3ID},
}};

// Gives the clothes subtype that belongs to a garment's part type. Any other part type leaves the
// caller's value as it was.
SwatchSubType SubTypeOf(AvatarPartType garment, SwatchSubType otherwise) {
    switch (garment) {
        case AvatarPartType::Torso: return SwatchSubType::ClothesTorso;
        case AvatarPartType::Hands: return SwatchSubType::ClothesHands;
        case AvatarPartType::Legs: return SwatchSubType::ClothesLegs;
        case AvatarPartType::Feet: return SwatchSubType::ClothesFeet;
        default: return otherwise;
    }
}

} // namespace

void SwatchMainSetting::Describe(Type<SwatchMainSetting>& type) {
    type.Field("channel", &SwatchMainSetting::m_mainTextureColorChannel)
        .Field("midtone", &SwatchMainSetting::m_midtoneColor)
        .Field("shadow", &SwatchMainSetting::m_shadowColor)
        .Field("highlight", &SwatchMainSetting::m_highlightColor);
}

void SwatchDecalSetting::Describe(Type<SwatchDecalSetting>& type) {
    type.Field("channel", &SwatchDecalSetting::m_textureColorChannel)
        .Field("color", &SwatchDecalSetting::m_textureColor);
}

void AvatarSwatchScriptable::Describe(Type<AvatarSwatchScriptable>& type) {
    type.Base<BaseDataScriptable>()
        .OptionalField("editorTexture", &AvatarSwatchScriptable::m_editorTexture)
        .Field("main", &AvatarSwatchScriptable::m_mainTextureSetting)
        .Field("decals", &AvatarSwatchScriptable::m_swatchDecalSettings);
}

void AvatarSwatchScriptable::BaseApplySwatchToMaterial(Material& material, const SwatchMainSetting& mainTextureSettings,
                                                       std::span<const SwatchDecalSetting> decalSettings) {
    // The shader takes the channel as a float holding the enumerator's value: Blue becomes 2.0 and
    // None becomes 100.0. Reordering or renumbering ColorChannel would change what reaches the
    // shader.
    material.SetFloat(MainTexChannelID, static_cast<float>(mainTextureSettings.m_mainTextureColorChannel));
    material.SetColor(MidtoneColorID, mainTextureSettings.m_midtoneColor);
    material.SetColor(ShadowColorID, mainTextureSettings.m_shadowColor);
    material.SetColor(HighlightColorID, mainTextureSettings.m_highlightColor);
    // Bounded by the shorter of the two lists. Five settings write the first three; a single
    // setting writes the first slot and leaves the other two with whatever the material held
    // before.
    for (size_t i = 0; i < std::min(decalSettings.size(), DecalIDs.size()); ++i) {
        material.SetFloat(DecalIDs[i].channel, static_cast<float>(decalSettings[i].m_textureColorChannel));
        material.SetColor(DecalIDs[i].color, decalSettings[i].m_textureColor);
    }
}

void AvatarSwatchScriptable::SetSwatch(std::span<Material> materials) const {
    for (Material& material : materials) {
        // Materials that don't match are left untouched, so swatches of different kinds can be
        // applied one after another to the same span.
        if (IsFor(AvatarSwatch::MaterialNameToData(material.Name()))) {
            BaseApplySwatchToMaterial(material, m_mainTextureSetting, m_swatchDecalSettings);
        }
    }
}

void SkinSwatchScriptable::Describe(Type<SkinSwatchScriptable>& type) {
    type.Base<AvatarSwatchScriptable>();
}

void SkinSwatchScriptable::MapScriptableReferencesToBaseData() {
    m_baseData->swatchType = SwatchType::Skin;
    // Skin has no subtype, and IsFor below compares the type alone.
    m_baseData->swatchSubType = SwatchSubType::Undefined;
}

bool SkinSwatchScriptable::IsFor(const MaterialData& material) const {
    return material.swatchType == SwatchType::Skin;
}

void HairSwatchScriptable::Describe(Type<HairSwatchScriptable>& type) {
    type.Base<AvatarSwatchScriptable>().OptionalField("hairStyle", &HairSwatchScriptable::m_targetHairStyle);
}

void HairSwatchScriptable::MapScriptableReferencesToBaseData() {
    Link(m_baseData->targetPart, m_targetHairStyle);
    m_baseData->swatchType = SwatchType::Hair;
    m_baseData->swatchSubType = SwatchSubType::Undefined;
}

bool HairSwatchScriptable::IsFor(const MaterialData& material) const {
    // Hair swatches are stored with the type Hair, yet they match eyebrow materials too, so this
    // test can't be replaced by a comparison with the design object's own type.
    return material.swatchType == SwatchType::Hair || material.swatchType == SwatchType::Eyebrow;
}

void ClothesSwatchScriptable::Describe(Type<ClothesSwatchScriptable>& type) {
    type.Base<AvatarSwatchScriptable>().OptionalField("avatarPart", &ClothesSwatchScriptable::m_targetAvatarPart);
}

void ClothesSwatchScriptable::MapScriptableReferencesToBaseData() {
    // A reference into the design object, so the assignment below changes the stored subtype and
    // the final check sees the result.
    SwatchSubType& subType = m_baseData->swatchSubType;
    if (m_targetAvatarPart) {
        Link(m_baseData->targetPart, m_targetAvatarPart);
        // The garment decides the subtype where it can: a Torso part gives ClothesTorso whatever
        // was set before. Without a target part, or with a part type that SubTypeOf doesn't list,
        // the subtype already on the design object stays.
        subType = SubTypeOf(m_targetAvatarPart->m_baseData->partType, subType);
    }
    m_baseData->swatchType = SwatchType::Clothes;
    // Relies on the order of SwatchSubType: the clothes subtypes start at ClothesTorso and end
    // before HairBangs. A value outside that range is logged but kept.
    if (subType < SwatchSubType::ClothesTorso || subType >= SwatchSubType::HairBangs) {
        Log::Warning("Clothes swatch has subtype that isn't of type clothes!");
    }
}

bool ClothesSwatchScriptable::IsFor(const MaterialData& material) const {
    // Type and subtype both have to match, so a swatch for the torso leaves the material of the
    // legs alone.
    return material == MaterialData{SwatchType::Clothes, m_baseData->swatchSubType};
}

void AvatarPartDecalScriptable::Describe(Type<AvatarPartDecalScriptable>& type) {
    type.Base<BaseDataScriptable>()
        .OptionalField("texture", &AvatarPartDecalScriptable::m_decalTexture)
        .Field("color", &AvatarPartDecalScriptable::m_decalTextureColor)
        .Field("slider", &AvatarPartDecalScriptable::m_overlayTextureSlider);
}

void AvatarPartDecalScriptable::ApplyToMaterial(Material& material) const {
    const DecalLayer layer = m_baseData->decalLayer;
    // Checked before anything is written, so an unsupported layer leaves the material unchanged.
    // Past this point, whatever isn't First is Second, which the choices below rely on.
    if (layer != DecalLayer::First && layer != DecalLayer::Second) {
        throw InvalidOperationException(Format("Decal layer type {0} not supported", layer));
    }
    const bool first = layer == DecalLayer::First;
    // Without a valid texture reference the picture is null, and that null is still passed to
    // SetTexture, while colour and slider are set as usual.
    const Ptr<const Sprite> picture = m_decalTexture.IsValid() ? Assets::Get<Sprite>(m_decalTexture.Key()) : nullptr;
    material.SetTexture(first ? _overlayTex1ID : _overlayTex2ID, picture.Get());
    material.SetColor(first ? _overlayTexColor1ID : _overlayTexColor2ID, m_decalTextureColor);
    material.SetFloat(first ? _overlayTexSlider1ID : _overlayTexSlider2ID, m_overlayTextureSlider);
}

} // namespace Velmor
