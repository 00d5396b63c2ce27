/*
 * Holds the data of a request that sets a player's avatar. The choices for skin, hair and body
 * types are single members, while the worn parts form a list of any length, each with its own
 * swatch and decals. A default-made request has no parts, zero Ids and undefined types.
 */
#pragma once

#include <vector>

#include "engine/data/avatar/AvatarTypes.h"
#include "engine/protocol/BaseValidationData.h"

namespace Velmor {

/// One part of an avatar, with its colours.
struct ChosenAvatarPartValidationData {
    static void Describe(Type<ChosenAvatarPartValidationData>& type);

    // With no constructor, a part can be filled in braces in the order of these members: {12, 3,
    // 0, 0} is part 12 with swatch 3 and both decals 0.
    int avatarPartId = 0;
    int avatarSwatchId = 0;
    int primaryDecalId = 0;
    int secondaryDecalId = 0;
};

/// A whole avatar, by the Ids of what it wears.
struct PlayerAvatarValidationData final : BaseValidationData {
    static void Describe(Type<PlayerAvatarValidationData>& type);

    PlayerAvatarValidationData() = default;
    // Five ints and then three BodyType values stand side by side, so the compiler accepts swapped
    // arguments; keep to the order given here.
    PlayerAvatarValidationData(AnimalPreset animalType, std::vector<ChosenAvatarPartValidationData> chosenParts,
                               int skinSwatchId, int skinPrimaryDecalId, int skinSecondaryDecalId, int hairStyleId,
                               int hairSwatchId, BodyType torsoType, BodyType legType, BodyType headType)
        : AnimalType(animalType),
          ChosenParts(std::move(chosenParts)),
          SkinSwatchId(skinSwatchId),
          SkinPrimaryDecalId(skinPrimaryDecalId),
          SkinSecondaryDecalId(skinSecondaryDecalId),
          HairStyleId(hairStyleId),
          HairSwatchId(hairSwatchId),
          TorsoType(torsoType),
          LegType(legType),
          HeadType(headType) {}

    AnimalPreset AnimalType = AnimalPreset::Undefined;
    std::vector<ChosenAvatarPartValidationData> ChosenParts;
    int SkinSwatchId = 0;
    int SkinPrimaryDecalId = 0;
    int SkinSecondaryDecalId = 0;
    int HairStyleId = 0;
    int HairSwatchId = 0;
    BodyType TorsoType = BodyType::Undefined;
    BodyType LegType = BodyType::Undefined;
    BodyType HeadType = BodyType::Undefined;
};

} // namespace Velmor
