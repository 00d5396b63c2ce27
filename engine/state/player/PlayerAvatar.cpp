/*
 * Describes the player's figure and unlocked avatar items for saving, and gives out body types and
 * copies of the figure. Parts and swatches are held by value, while design objects are held by
 * pointer. Comparing two avatars therefore compares which design objects they use, not what those
 * contain.
 */
#include "engine/state/player/PlayerAvatar.h"

#include "core/Type.h"
#include "engine/data/avatar/AvatarHairStyle.h"
#include "engine/data/avatar/AvatarSwatch.h"

namespace Velmor {

void SwatchSetup::Describe(Type<SwatchSetup>& type) {
    type.Field("baseSwatch", &SwatchSetup::baseSwatch)
        .OptionalField("primaryDecal", &SwatchSetup::primaryDecal)
        .OptionalField("secondaryDecal", &SwatchSetup::secondaryDecal);
}

void ChosenAvatarPart::Describe(Type<ChosenAvatarPart>& type) {
    type.Field("avatarPart", &ChosenAvatarPart::avatarPart)
        .OptionalField("chosenSwatch", &ChosenAvatarPart::chosenSwatch);
}

void PlayerAvatar::Describe(Type<PlayerAvatar>& type) {
    // The skin swatch is a plain field although its type is optional, while the hair swatch is an
    // optional one. Copy likewise insists on a skin but not on a hair swatch.
    type.Field("animalType", &PlayerAvatar::animalType)
        .Field("chosenParts", &PlayerAvatar::chosenParts)
        .Field("skinSwatch", &PlayerAvatar::skinSwatch)
        .Field("hair", &PlayerAvatar::hair)
        .OptionalField("hairSwatch", &PlayerAvatar::hairSwatch)
        .Field("torsoType", &PlayerAvatar::torsoType)
        .Field("legType", &PlayerAvatar::legType)
        .Field("headType", &PlayerAvatar::headType);
}

BodyType PlayerAvatar::GetBodyTypeForPartType(AvatarPartType partType) const {
    switch (partType) {
        case AvatarPartType::Torso: return torsoType;
        case AvatarPartType::Legs: return legType;
        case AvatarPartType::Head: return headType;
        default: return BodyType::Undefined;
    }
}

Ref<PlayerAvatar> PlayerAvatar::Copy() const {
    if (!skinSwatch) {
        ThrowNullReference(typeid(SwatchSetup));
    }
    // The copy constructor duplicates the map of parts and the swatches, so edits to the copy do
    // not reach the original.
    return MakeRef<PlayerAvatar>(*this);
}

void AvatarUnlockState::Describe(Type<AvatarUnlockState>& type) {
    type.Field("UnlockedAvatarParts", &AvatarUnlockState::UnlockedAvatarParts)
        .Field("UnlockedAvatarSwatches", &AvatarUnlockState::UnlockedAvatarSwatches)
        .Field("UnlockedHairStyles", &AvatarUnlockState::UnlockedHairStyles);
}

} // namespace Velmor
