#pragma once

#include "engine/data/avatar/AvatarTypes.h"

namespace Velmor {

/// The editor's top row: what a group of pages dresses.
enum class AvatarSuperTabState {
    Undefined = 0,
    Race = 1,
    Body = 2,
    Head = 3,
    Hair = 4,
    Makeup = 5,
    ClothesHead = 6,
    ClothesTorso = 7,
    ClothesLegs = 8,
    ClothesFeet = 9,
    ClothesHands = 10,
};
BOOST_DESCRIBE_ENUM(AvatarSuperTabState, Undefined, Race, Body, Head, Hair, Makeup, ClothesHead, ClothesTorso,
                    ClothesLegs, ClothesFeet, ClothesHands)

/// One page of the editor.
enum class AvatarEditorSubTabState {
    RaceAnimalType = 0,
    RaceNails = 1,
    RaceSkinColor = 2,
    RacePatterns = 3,
    BodyType = 4,
    BodyWings = 5,
    BodyTails = 6,
    HeadEyes = 7,
    HeadBrows = 8,
    HeadEars = 9,
    HeadInnerEar = 10,
    HairBangs = 11,
    HairBangsColor = 12,
    HairMain = 13,
    HairMainColor = 14,
    MakeupLashes = 15,
    MakeupShadow = 16,
    MakeupBlush = 17,
    MakeupLipstick = 18,
    ClothesHeadHats = 19,
    ClothesHeadAccessories = 20,
    ClothesTorsoShirts = 21,
    ClothesTorsoJackets = 22,
    ClothesTorsoColor = 23,
    ClothesLegsPants = 24,
    ClothesLegsSkirts = 25,
    ClothesLegsColor = 26,
    ClothesFeetShoes = 27,
    ClothesFeetColor = 28,
    ClothesHandsGloves = 29,
    ClothesHandsAccessories = 30,
};
BOOST_DESCRIBE_ENUM(AvatarEditorSubTabState, RaceAnimalType, RaceNails, RaceSkinColor, RacePatterns, BodyType,
                    BodyWings, BodyTails, HeadEyes, HeadBrows, HeadEars, HeadInnerEar, HairBangs, HairBangsColor,
                    HairMain, HairMainColor, MakeupLashes, MakeupShadow, MakeupBlush, MakeupLipstick, ClothesHeadHats,
                    ClothesHeadAccessories, ClothesTorsoShirts, ClothesTorsoJackets, ClothesTorsoColor,
                    ClothesLegsPants, ClothesLegsSkirts, ClothesLegsColor, ClothesFeetShoes, ClothesFeetColor,
                    ClothesHandsGloves, ClothesHandsAccessories)

/// What each page belongs to, and what it lists.
namespace AvatarEditorTabStateExtension {

constexpr int LastSubTabState = 30;

/// `Undefined` for a value beyond the last page.
AvatarSuperTabState ToSuperType(AvatarEditorSubTabState state);
/// The kind of part that the page is about, `Undefined` for those that are about none.
AvatarPartType AvatarTabToPartType(AvatarEditorSubTabState state);
/// The page lists parts of its kind, or hair styles.
bool IsPartTypeTab(AvatarEditorSubTabState state);
/// The page lists colours.
bool IsColorTab(AvatarEditorSubTabState state);
/// The colours that a colour page lists. Throws InvalidOperationException for any other page.
Swatch AvatarTabToSwatch(AvatarEditorSubTabState state);

} // namespace AvatarEditorTabStateExtension

} // namespace Velmor
