/*
 * Registers hair styles and keeps a second index that leads from a single piece of hair back to
 * its style. AddToBaseData fills that index after the main registry has accepted the style, and
 * ClearInstances empties both together.
 */
#include "engine/data/avatar/AvatarHairStyle.h"

#include "core/Type.h"

namespace Velmor {

void HairPreset::Describe(Type<HairPreset>& type) {
    type.Field("bangs", &HairPreset::bangs)
        .Field("extraHair", &HairPreset::extraHair)
        .Field("mainHair", &HairPreset::mainHair);
}

void AvatarHairStyle::Describe(Type<AvatarHairStyle>& type) {
    type.Base<BaseData<>>()
        .Namespace("Velmor.KettlewickEngine.Data.AvatarCustomization")
        .Field("humanHairPreset", &AvatarHairStyle::humanHairPreset)
        .Field("animalHairPreset", &AvatarHairStyle::animalHairPreset)
        .Field("startUnlocked", &AvatarHairStyle::startUnlocked);
}

void AvatarHairStyle::AddToBaseData(const FailCallback& failCallback) const {
    BaseData::AddToBaseData(failCallback);
    // A preset that is absent is replaced by an empty one, whose three null pieces the check below
    // skips. Human and animal pieces go into the same index.
    for (const HairPreset& preset : {humanHairPreset.value_or(HairPreset()), animalHairPreset.value_or(HairPreset())}) {
        for (const Ptr<const AvatarPart> part : {preset.bangs, preset.mainHair, preset.extraHair}) {
            if (part) {
                hairPartToPresetDict.Add(*part, this);
            }
        }
    }
}

void AvatarHairStyle::ClearInstances() const {
    // Both containers are static, so a call on one style clears the entries of all styles.
    BaseData::ClearInstances();
    hairPartToPresetDict.Clear();
}

} // namespace Velmor
