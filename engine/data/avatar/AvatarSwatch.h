#pragma once

#include "engine/data/avatar/AvatarTypes.h"
#include "engine/data/base/BaseData.h"

namespace Velmor {

/// One colour that the player can choose for the skin, the hair, a garment or a feature of the face.
class AvatarSwatch final : public BaseData<AvatarSwatch> {
public:
    static void Describe(Type<AvatarSwatch>& type);

    /// A material's name tells by its first letter what colours it, and for clothes by its third which garment it is.
    static MaterialData MaterialNameToData(std::string_view materialName);

    bool AnimalTypeApplicable(AnimalPreset preset) const;
    /// The kind of part that the swatch colours.
    AvatarPartType PartType() const;

    SwatchType swatchType = SwatchType::Undefined;
    SwatchSubType swatchSubType = SwatchSubType::Undefined;
    /// Empty for a swatch that fits every figure.
    std::vector<AnimalPreset> applicableAnimalPresets;
    bool startUnlocked = false;
    /// The Id of the part or hair style that this is a colour of, or 0.
    int targetPart = 0;
};

/// A pattern that is laid over a swatch.
class AvatarDecal final : public BaseData<AvatarDecal> {
public:
    static void Describe(Type<AvatarDecal>& type);

    DecalLayer decalLayer = DecalLayer::First;
    Ptr<const AvatarSwatch> baseSwatch;
};

} // namespace Velmor
