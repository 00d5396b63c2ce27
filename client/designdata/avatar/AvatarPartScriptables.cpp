/*
 * Describes the fields of avatar parts, hair styles and the goods that sell them, and carries
 * their asset references over into the design objects. The mapping also tidies the assets: a
 * reference that doesn't fit its slot or the kind of thing sold is set to null. Both checks read
 * types from design objects, so those types have to be filled in before the mapping runs.
 */
#include "client/designdata/avatar/AvatarPartScriptables.h"

#include "client/designdata/avatar/AvatarSwatchScriptables.h"
#include "client/designdata/format/Fields.h"

namespace Velmor {
namespace {

/// Empties a slot that holds a part of another type.
Ptr<const AvatarPart> PartIn(Ptr<const AvatarPartScriptable>& slot, AvatarPartType type) {
    // The type is tested on the part's own design object. A Bangs part placed in the mainHair slot
    // fails here, and both the asset's slot and the preset's mainHair end up null.
    if (slot && slot->m_baseData->partType == type) {
        return slot->m_baseData;
    }
    slot = nullptr;
    return nullptr;
}

// Takes the preset by non-const reference because PartIn may clear its slots.
HairPreset Convert(HairPresetScriptable& preset) {
    return {.bangs = PartIn(preset.m_bangs, AvatarPartType::Bangs),
            .extraHair = PartIn(preset.m_extraHair, AvatarPartType::ExtraHair),
            .mainHair = PartIn(preset.m_mainHair, AvatarPartType::MainHair)};
}

} // namespace

void AvatarPartScriptable::Describe(Type<AvatarPartScriptable>& type) {
    type.Base<BaseDataScriptable>()
        .OptionalField("mesh", &AvatarPartScriptable::m_mesh)
        .OptionalField("sprite", &AvatarPartScriptable::m_menuSprite)
        .OptionalField("defaultSwatch", &AvatarPartScriptable::m_defaultSwatch);
}

void HairPresetScriptable::Describe(Type<HairPresetScriptable>& type) {
    type.OptionalField("bangs", &HairPresetScriptable::m_bangs)
        .OptionalField("extraHair", &HairPresetScriptable::m_extraHair)
        .OptionalField("mainHair", &HairPresetScriptable::m_mainHair);
}

void AvatarHairStyleScriptable::Describe(Type<AvatarHairStyleScriptable>& type) {
    type.Base<BaseDataScriptable>()
        .OptionalField("sprite", &AvatarHairStyleScriptable::m_menuSprite)
        .Field("humanHairPreset", &AvatarHairStyleScriptable::m_humanHairPreset)
        .Field("animalHairPreset", &AvatarHairStyleScriptable::m_animalHairPreset);
}

void AvatarHairStyleScriptable::MapScriptableReferencesToBaseData() {
    m_baseData->humanHairPreset = Convert(m_humanHairPreset);
    m_baseData->animalHairPreset = Convert(m_animalHairPreset);
}

void AvatarPartBuyableScriptable::Describe(Type<AvatarPartBuyableScriptable>& type) {
    type.Base<IBuyableScriptable>()
        .OptionalField("avatarPart", &AvatarPartBuyableScriptable::m_avatarPart)
        .OptionalField("hairStyle", &AvatarPartBuyableScriptable::m_hairStyle)
        .OptionalField("swatch", &AvatarPartBuyableScriptable::m_swatch);
}

void AvatarPartBuyableScriptable::MapScriptableReferencesToBaseData() {
    IBuyableScriptable::MapScriptableReferencesToBaseData();
    // Runs once for each kind of reference. With a customizationType of Swatch, the swatch's Id
    // becomes targetId, while the part and the hair style are cleared.
    const auto keepIfSold = [this](auto& asset, CustomizationBuyableType type) {
        if (m_baseData->customizationType != type) {
            asset = nullptr;
        } else if (asset) {
            // At most one of the three calls gets here, as each passes a different type, so no
            // call overwrites the targetId of another.
            m_baseData->targetId = asset->m_baseData->Id;
        } else {
            // A missing reference is an error only for the kind that is sold; the other two may be
            // empty.
            throw NullReferenceException(Format("{0} does not name the {1} that it sells", Name(), type));
        }
    };
    keepIfSold(m_swatch, CustomizationBuyableType::Swatch);
    keepIfSold(m_avatarPart, CustomizationBuyableType::AvatarPart);
    keepIfSold(m_hairStyle, CustomizationBuyableType::HairStyle);
}

} // namespace Velmor
