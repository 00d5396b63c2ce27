/*
 * Resolves the ids of an avatar request in three layers: swatch setups, single parts, then the
 * whole avatar. Each layer stops at its first failure, and the outer ones wrap the message from
 * below in their own, so the final text leads down to the id at fault. Only existence is checked
 * here, not whether the parts suit each other or belong to the player.
 */
#include "engine/logic/avatar/PlayerAvatarValidationDataExtensions.h"

#include "core/Format.h"
#include "engine/data/avatar/AvatarHairStyle.h"
#include "engine/data/avatar/AvatarSwatch.h"
#include "engine/protocol/requests/AvatarRequests.h"

namespace Velmor::PlayerAvatarValidationDataExtensions {
namespace {

std::string Unknown(std::string_view what, int id) {
    return Format("{0} Id {1} does not exist in base data.", what, id);
}

/// False if the id asks for something that is not registered.
template <class T>
bool LookUpOptional(int id, Ptr<const T>& design) {
    // Null has two meanings here, which the return value tells apart: id 0 gives null and true,
    // while an unregistered id 7 gives null and false.
    design = id > 0 ? T::GetInstanceOrDefault(id) : nullptr;
    return design || id <= 0;
}

} // namespace

Parsed<SwatchSetup> TryParseSwatchSetup(int swatchId, int primaryDecalId, int secondaryDecalId) {
    SwatchSetup setup;
    if (!LookUpOptional(swatchId, setup.baseSwatch)) {
        return {.invalidMessage = Unknown("Avatar swatch", swatchId)};
    }
    if (!LookUpOptional(primaryDecalId, setup.primaryDecal)) {
        return {.invalidMessage = Unknown("Avatar swatch primary decal", primaryDecalId)};
    }
    if (!LookUpOptional(secondaryDecalId, setup.secondaryDecal)) {
        return {.invalidMessage = Unknown("Avatar swatch secondary decal", secondaryDecalId)};
    }
    return {setup};
}

Parsed<ChosenAvatarPart> TryParseChosenAvatarPart(const ChosenAvatarPartValidationData& validationPart) {
    // Unlike a swatch or decal, a part cannot be left out, so 0 is looked up like any other id and
    // fails if nothing is found.
    const Ptr<const AvatarPart> part = AvatarPart::GetInstanceOrDefault(validationPart.avatarPartId);
    if (!part) {
        return {.invalidMessage = Unknown("Avatar part", validationPart.avatarPartId)};
    }
    const auto colours = TryParseSwatchSetup(validationPart.avatarSwatchId, validationPart.primaryDecalId,
                                             validationPart.secondaryDecalId);
    if (!colours) {
        return {.invalidMessage = Format("Could not parse avatar part (Id {0}) swatch. Swatch parse error: {1}.",
                                         part->Id, colours.invalidMessage)};
    }
    return {{part, colours.value}};
}

Parsed<Ref<PlayerAvatar>> TryParsePlayerAvatarValidationData(const PlayerAvatarValidationData& validationData) {
    const Ref<PlayerAvatar> avatar = MakeRef<PlayerAvatar>();
    for (const ChosenAvatarPartValidationData& entry : validationData.ChosenParts) {
        const auto part = TryParseChosenAvatarPart(entry);
        if (!part) {
            return {.invalidMessage = "Could not parse avatar part. Avatar Part Error: " + part.invalidMessage};
        }
        // `try_emplace` keeps the part already stored for this kind. A later duplicate is still
        // parsed first, so an unknown id in it refuses the whole request.
        avatar->chosenParts.try_emplace(part.value.avatarPart->partType, part.value);
    }

    const auto skin = TryParseSwatchSetup(validationData.SkinSwatchId, validationData.SkinPrimaryDecalId,
                                          validationData.SkinSecondaryDecalId);
    if (!skin) {
        return {.invalidMessage = "Could not parse skin swatch. Swatch error: " + skin.invalidMessage + "."};
    }
    avatar->hair = AvatarHairStyle::GetInstanceOrDefault(validationData.HairStyleId);
    // The hair style is required as well: an id of 0 gets no exemption here.
    if (!avatar->hair) {
        return {.invalidMessage = Unknown("Avatar hair style", validationData.HairStyleId)};
    }
    // The request carries no decals for hair. The zeros leave both decal places empty and cannot
    // fail, so an error here concerns the base swatch.
    const auto hairColour = TryParseSwatchSetup(validationData.HairSwatchId, 0, 0);
    if (!hairColour) {
        return {.invalidMessage = "Could not parse hair swatch. Swatch error: " + hairColour.invalidMessage + "."};
    }

    avatar->animalType = validationData.AnimalType;
    avatar->skinSwatch = skin.value;
    avatar->hairSwatch = hairColour.value;
    avatar->torsoType = validationData.TorsoType;
    avatar->legType = validationData.LegType;
    avatar->headType = validationData.HeadType;
    return {avatar};
}

} // namespace Velmor::PlayerAvatarValidationDataExtensions
