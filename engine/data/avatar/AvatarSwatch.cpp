/*
 * Translates between three ways to say what a colour belongs to: the name of a material, a swatch
 * type with its sub type, and the kind of avatar part. MaterialNameToData leads from the name to
 * the types, and PartType leads from a swatch's two type fields to the part, using the
 * ColouredPieces table for hair and clothes.
 */
#include "engine/data/avatar/AvatarSwatch.h"

#include "core/Format.h"
#include "core/Lists.h"
#include "core/Type.h"

namespace Velmor {
namespace {

/// The piece of hair or clothing that each sub type colours.
constexpr std::pair<Swatch, AvatarPartType> ColouredPieces[] = {
    {{SwatchType::Hair, SwatchSubType::Undefined}, AvatarPartType::Undefined},
    {{SwatchType::Hair, SwatchSubType::HairBangs}, AvatarPartType::Bangs},
    {{SwatchType::Hair, SwatchSubType::HairMain}, AvatarPartType::MainHair},
    {{SwatchType::Hair, SwatchSubType::HairExtra}, AvatarPartType::ExtraHair},
    {{SwatchType::Clothes, SwatchSubType::ClothesTorso}, AvatarPartType::Torso},
    {{SwatchType::Clothes, SwatchSubType::ClothesLegs}, AvatarPartType::Legs},
    {{SwatchType::Clothes, SwatchSubType::ClothesFeet}, AvatarPartType::Feet},
    {{SwatchType::Clothes, SwatchSubType::ClothesHands}, AvatarPartType::Hands},
};

// Reads the third letter, so a name such as "C_L" gives ClothesLegs. A name of fewer than three
// letters yields '\0' and ends in the exception, like an unknown letter.
SwatchSubType GarmentOf(std::string_view materialName) {
    switch (materialName.size() > 2 ? materialName[2] : '\0') {
        case 'F': return SwatchSubType::ClothesFeet;
        case 'H': return SwatchSubType::ClothesHands;
        case 'L': return SwatchSubType::ClothesLegs;
        case 'T': return SwatchSubType::ClothesTorso;
        default:
            throw ArgumentException(
                Format("Material name {0} could not be parsed as material of type Torso.", materialName));
    }
}

} // namespace

void AvatarSwatch::Describe(Type<AvatarSwatch>& type) {
    type.Base<BaseData<>>()
        .Namespace("Velmor.KettlewickEngine.Data.AvatarCustomization")
        .Field("swatchType", &AvatarSwatch::swatchType)
        .Field("swatchSubType", &AvatarSwatch::swatchSubType)
        .Field("applicableAnimalPresets", &AvatarSwatch::applicableAnimalPresets)
        .Field("startUnlocked", &AvatarSwatch::startUnlocked)
        .Field("targetPart", &AvatarSwatch::targetPart);
}

MaterialData AvatarSwatch::MaterialNameToData(std::string_view materialName) {
    // An empty name makes at() throw std::out_of_range.
    switch (materialName.at(0)) {
        case 'A':
        case 'S':
        case 'T': return {SwatchType::Skin};
        case 'B': return {SwatchType::Eyebrow};
        // Clothes are the one case that looks beyond the first letter, and so the one that can
        // throw ArgumentException.
        case 'C': return {SwatchType::Clothes, GarmentOf(materialName)};
        case 'E': return {SwatchType::Eyes};
        // The sub type stays Undefined here: the name does not say whether bangs, main or extra
        // hair is meant.
        case 'H': return {SwatchType::Hair};
        case 'L': return {SwatchType::Eyelashes};
        case 'N': return {SwatchType::Nose};
        // An unknown first letter is no error. The result has both fields Undefined.
        default: return {};
    }
}

bool AvatarSwatch::AnimalTypeApplicable(AnimalPreset preset) const {
    return applicableAnimalPresets.empty() || Contains(applicableAnimalPresets, preset);
}

AvatarPartType AvatarSwatch::PartType() const {
    switch (swatchType) {
        // Skin is not tied to a single kind of part, so the answer is Undefined and callers must
        // be ready for it.
        case SwatchType::Skin: return AvatarPartType::Undefined;
        case SwatchType::Eyes:
        case SwatchType::Eyebrow:
        case SwatchType::Eyelashes:
        case SwatchType::Nose: return AvatarPartType::Head;
        case SwatchType::Hair:
        case SwatchType::Clothes:
            for (const auto& [kind, partType] : ColouredPieces) {
                // Both halves must match. Clothes with ClothesLegs gives Legs, and Hair with an
                // Undefined sub type has a row of its own that gives Undefined. Clothes with an
                // Undefined sub type has no row and reaches the exception below, so a new sub type
                // needs a row in the table.
                if (kind == Swatch{swatchType, swatchSubType}) {
                    return partType;
                }
            }
            throw InvalidOperationException(
                Format("Invalid swatchType: {0} and swatchSubType: {1} combo.", swatchType, swatchSubType));
        default: throw InvalidOperationException(Format("Can't map {0} of type {1}", "SwatchType", swatchType));
    }
}

void AvatarDecal::Describe(Type<AvatarDecal>& type) {
    // The base swatch is declared as optional, unlike the layer.
    type.Base<BaseData<>>()
        .Namespace("Velmor.KettlewickEngine.Data.AvatarCustomization")
        .Field("decalLayer", &AvatarDecal::decalLayer)
        .OptionalField("baseSwatch", &AvatarDecal::baseSwatch);
}

} // namespace Velmor
