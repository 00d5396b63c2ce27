/*
 * Checks a player's chosen avatar against the rules of the designs and against what the player has
 * unlocked. PlayerAvatarValid runs the checks one after another and gives back the first verdict
 * that fails: figure, chosen parts, hair, skin and finally missing parts. The table of required
 * parts connects two of these steps, as AvatarPartValid ticks off what it sees and
 * CheckNoneMissing reads the result. The avatar and the unlock state are only read.
 */
#include "engine/logic/avatar/PlayerAvatarLogic.h"

#include "core/Format.h"
#include "core/Lists.h"
#include "engine/data/avatar/AvatarHairStyle.h"
#include "engine/data/avatar/AvatarSwatch.h"

namespace Velmor::PlayerAvatarLogic {
namespace {

constexpr std::string_view LockedSwatch = " does not start unlocked and is not in player's UnlockedAvatarSwatches.";

// A verdict that carries a message is a failure, while a default one means that the check has
// passed. The callers rely on this when they test a verdict with `!`.
template <class... Args>
Verdict Invalid(std::string_view pattern, const Args&... args) {
    return {Format(pattern, args...)};
}

std::string Named(const BaseData<>& design) {
    return Format("{0} (Id: {1})", design.Name, design.Id);
}

template <class T>
bool IsOwned(const T& design, const std::vector<Ptr<const T>>& unlocked) {
    // What starts unlocked need not be in the player's list. Entries are compared by id, not by
    // address, and null entries in the list are skipped.
    return design.startUnlocked || Any(unlocked, [&](Ptr<const T> entry) { return entry && entry->Id == design.Id; });
}

Ptr<const AvatarSwatch> BaseSwatchOf(const std::optional<SwatchSetup>& setup) {
    // A missing setup and a setup without a base swatch both come out as null. What that means is
    // up to the caller: a part or a hair style may go without a swatch, but the skin may not.
    return setup ? setup->baseSwatch : nullptr;
}

// Runs before the other checks, so that they can compare parts and swatches with an animal and
// body types that are really chosen.
Verdict CheckFigure(const PlayerAvatar& avatar) {
    if (avatar.animalType == AnimalPreset::Undefined) {
        return Invalid("Invalid animalType {0}", avatar.animalType);
    }
    if (avatar.torsoType == BodyType::Undefined) {
        return Invalid("Invalid torsoType {0}", avatar.torsoType);
    }
    if (avatar.legType == BodyType::Undefined) {
        return Invalid("Invalid legType {0}", avatar.legType);
    }
    if (avatar.headType == BodyType::Undefined) {
        return Invalid("Invalid headType {0}", avatar.headType);
    }
    return {};
}

Verdict CheckBodyShape(const AvatarPart& part, const PlayerAvatar& avatar) {
    const auto mustMatch = [&](BodyType chosen, std::string_view bodyPart) -> Verdict {
        // A part without a body shape of its own fits every body.
        if (part.bodyShape == BodyType::Undefined || part.bodyShape == chosen) {
            return {};
        }
        return Invalid("{0} avatar part {1} is not applicable with chosen {2} type {3} (part type: {4}).",
                       part.partType, Named(part), bodyPart, chosen, part.bodyShape);
    };
    switch (part.partType) {
        case AvatarPartType::Torso: return mustMatch(avatar.torsoType, "Torso");
        case AvatarPartType::Legs:
        // Feet have no type of their own in the avatar and follow the legs, so a shoe made for one
        // leg type fails with another. Part types not named in this switch, such as hands or ears,
        // pass without a shape test.
        case AvatarPartType::Feet: return mustMatch(avatar.legType, "Legs");
        case AvatarPartType::Head: return mustMatch(avatar.headType, "head");
        default: return {};
    }
}

Verdict CheckPartSwatch(const AvatarSwatch& swatch, const AvatarPart& part, const AvatarUnlockState& unlocks) {
    const std::string subject = Format("Chosen avatar part swatch {0} for avatar part {1}", Named(swatch), Named(part));
    if (swatch.PartType() != part.partType) {
        return Invalid("{0} is of partType {1} when it should be {2}.", subject, swatch.PartType(), part.partType);
    }
    // A swatch is tied to one part by id. Having the right part type is not enough if it was made
    // for another part of that type.
    if (swatch.targetPart != part.Id) {
        return Invalid("{0} does not have chosen avatar part {1} as its target.", subject, Named(part));
    }
    if (!IsOwned(swatch, unlocks.UnlockedAvatarSwatches)) {
        return {subject + std::string(LockedSwatch)};
    }
    return {};
}

Verdict WrongKind(const std::string& subject, SwatchType expected, const AvatarSwatch& swatch) {
    return Invalid("{0} is not of type {1} (swatch type: {2})", subject, expected, swatch.swatchType);
}

Verdict CheckHair(const PlayerAvatar& avatar, const AvatarUnlockState& unlocks) {
    // Hair is not in the table of required parts, so this is where an avatar without any is turned
    // down.
    if (!avatar.hair) {
        return {"Avatar does not have a hair style."};
    }
    if (!IsOwned(*avatar.hair, unlocks.UnlockedHairStyles)) {
        return Invalid("Hair style {0} does not start unlocked and is not in player's UnlockedHairStyles.",
                       Named(*avatar.hair));
    }

    const Ptr<const AvatarSwatch> swatch = BaseSwatchOf(avatar.hairSwatch);
    if (!swatch) {
        return {};
    }
    const std::string subject = "Chosen hair style swatch " + Named(*swatch);
    if (swatch->swatchType != SwatchType::Hair) {
        return WrongKind(subject, SwatchType::Hair, *swatch);
    }
    if (swatch->targetPart != avatar.hair->Id) {
        return {subject};
    }
    if (!IsOwned(*swatch, unlocks.UnlockedAvatarSwatches)) {
        return {subject + std::string(LockedSwatch)};
    }
    return {};
}

Verdict CheckSkin(const PlayerAvatar& avatar, const AvatarUnlockState& unlocks) {
    const Ptr<const AvatarSwatch> swatch = BaseSwatchOf(avatar.skinSwatch);
    if (!swatch) {
        return {"Avatar does not have a skin swatch."};
    }
    const std::string subject = "Chosen skin swatch " + Named(*swatch);
    if (!swatch->AnimalTypeApplicable(avatar.animalType)) {
        return Invalid("{0} is not applicable with chosen animal type {1}", subject, avatar.animalType);
    }
    if (!swatch->startUnlocked && swatch->swatchType != SwatchType::Skin) {
        return WrongKind(subject, SwatchType::Skin, *swatch);
    }
    if (!IsOwned(*swatch, unlocks.UnlockedAvatarSwatches)) {
        return {subject + std::string(LockedSwatch)};
    }
    return {};
}

RequiredParts PartsRequiredOf(AnimalPreset animal) {
    using enum AvatarPartType;
    // The flag tells whether the type has been seen, so all start as false. A cat or a dog needs
    // seven types and any other animal five.
    RequiredParts required{{Torso, false}, {Hands, false}, {Legs, false}, {Feet, false}, {Head, false}};
    if (animal == AnimalPreset::Cat || animal == AnimalPreset::Dog) {
        required.Add(Tail, false);
        required.Add(Ears, false);
    }
    return required;
}

// Gathers all missing types into one message, unlike the other checks, which stop at the first
// thing they find.
Verdict CheckNoneMissing(const RequiredParts& required) {
    std::string missing;
    for (const auto& [partType, seen] : required) {
        if (!seen) {
            missing += EnumName(partType) + ", ";
        }
    }
    if (missing.empty()) {
        return {};
    }
    return {"Avatar does not have all necessary parts specified. Missing part types: " + missing};
}

} // namespace

Verdict PlayerAvatarValid(const PlayerAvatar& playerAvatar, const AvatarUnlockState& avatarUnlockState) {
    if (Verdict figure = CheckFigure(playerAvatar); !figure) {
        return figure;
    }
    RequiredParts required = PartsRequiredOf(playerAvatar.animalType);
    for (const ChosenAvatarPart& chosen : playerAvatar.chosenParts.Values()) {
        if (Verdict part = AvatarPartValid(chosen, playerAvatar, avatarUnlockState, required); !part) {
            return part;
        }
    }
    if (Verdict hair = CheckHair(playerAvatar, avatarUnlockState); !hair) {
        return hair;
    }
    if (Verdict skin = CheckSkin(playerAvatar, avatarUnlockState); !skin) {
        return skin;
    }
    // Has to come last. The flags are set while the chosen parts are checked, and before that loop
    // every required type would count as missing.
    return CheckNoneMissing(required);
}

Verdict AvatarPartValid(const ChosenAvatarPart& chosenPart, const PlayerAvatar& playerAvatar,
                        const AvatarUnlockState& avatarUnlockState, RequiredParts& requiredParts) {
    const AvatarPart& part = *chosenPart.avatarPart;
    // Types outside the table are not found and are passed over, so a tail on an animal that needs
    // none is not refused at this point. Two parts of one type tick the same flag.
    if (const Ptr<bool> seen = requiredParts.Find(part.partType)) {
        *seen = true;
    }

    // An empty list of animals means that the part suits all of them.
    if (!part.applicableAnimalPresets.empty() && !Contains(part.applicableAnimalPresets, playerAvatar.animalType)) {
        return Invalid("Avatar part {0} is not applicable with chosen animal type {1}.", Named(part),
                       playerAvatar.animalType);
    }
    if (Verdict shape = CheckBodyShape(part, playerAvatar); !shape) {
        return shape;
    }
    if (!IsOwned(part, avatarUnlockState.UnlockedAvatarParts)) {
        return Invalid("Avatar part {0} does not start unlocked and is not in player's UnlockedAvatarParts.",
                       Named(part));
    }
    const Ptr<const AvatarSwatch> swatch = BaseSwatchOf(chosenPart.chosenSwatch);
    return swatch ? CheckPartSwatch(*swatch, part, avatarUnlockState) : Verdict();
}

} // namespace Velmor::PlayerAvatarLogic
