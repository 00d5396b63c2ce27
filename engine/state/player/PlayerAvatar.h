#pragma once

#include <optional>
#include <vector>

#include "core/OrderedMap.h"
#include "engine/data/avatar/AvatarTypes.h"
#include "engine/state/base/EntityState.h"

namespace Velmor {

class AvatarDecal;
class AvatarHairStyle;
class AvatarPart;
class AvatarSwatch;

/// The colour and patterns of one part, the skin or the hair.
struct SwatchSetup {
    static void Describe(Type<SwatchSetup>& type);

    bool operator==(const SwatchSetup&) const = default;

    Ptr<const AvatarSwatch> baseSwatch;
    Ptr<const AvatarDecal> primaryDecal;
    Ptr<const AvatarDecal> secondaryDecal;
};

struct ChosenAvatarPart {
    static void Describe(Type<ChosenAvatarPart>& type);

    bool operator==(const ChosenAvatarPart&) const = default;

    Ptr<const AvatarPart> avatarPart;
    std::optional<SwatchSetup> chosenSwatch;
};

/// How the player's figure looks.
class PlayerAvatar final {
public:
    static void Describe(Type<PlayerAvatar>& type);

    /// `Undefined` for all but the torso, the legs and the head.
    BodyType GetBodyTypeForPartType(AvatarPartType partType) const;
    /// For editing: it shares nothing but design objects. Throws for an avatar without a skin.
    Ref<PlayerAvatar> Copy() const;

    bool operator==(const PlayerAvatar&) const = default;

    AnimalPreset animalType = AnimalPreset::Undefined;
    OrderedMap<AvatarPartType, ChosenAvatarPart> chosenParts;
    std::optional<SwatchSetup> skinSwatch;
    Ptr<const AvatarHairStyle> hair;
    std::optional<SwatchSetup> hairSwatch;
    BodyType torsoType = BodyType::Undefined;
    BodyType legType = BodyType::Undefined;
    BodyType headType = BodyType::Undefined;
};

/// What the player has unlocked for the avatar, beyond what everybody starts with.
class AvatarUnlockState final : public SingletonState {
public:
    static void Describe(Type<AvatarUnlockState>& type);

    std::vector<Ptr<const AvatarPart>> UnlockedAvatarParts;
    std::vector<Ptr<const AvatarSwatch>> UnlockedAvatarSwatches;
    std::vector<Ptr<const AvatarHairStyle>> UnlockedHairStyles;
};

} // namespace Velmor
