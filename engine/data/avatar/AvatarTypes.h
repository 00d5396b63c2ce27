/*
 * Defines the vocabulary shared by avatar parts, hair styles and swatches. Each enum is followed
 * by a BOOST_DESCRIBE_ENUM line that makes its enumerators available to reflection. Swatch joins a
 * swatch type and sub type into one value that can be compared and hashed.
 */
#pragma once

#include "core/Enums.h"

namespace Velmor {

// The numbers follow from the order: Ears is 8, and an enumerator inserted before it would make it
// 9.
enum class AvatarPartType {
    Undefined,
    Bangs,
    MainHair,
    ExtraHair,
    Torso,
    Hands,
    Legs,
    Feet,
    Ears,
    Tail,
    Head,
    Wing,
    Hat,
    HeadAccessory,
    HandAccessory,
};
// This list is separate from the enum itself. An enumerator that is added above but not here stays
// unknown to reflection.
BOOST_DESCRIBE_ENUM(AvatarPartType, Undefined, Bangs, MainHair, ExtraHair, Torso, Hands, Legs, Feet, Ears, Tail, Head,
                    Wing, Hat, HeadAccessory, HandAccessory)

enum class BodyType { Undefined, Feminine, Masculine };
BOOST_DESCRIBE_ENUM(BodyType, Undefined, Feminine, Masculine)

enum class AnimalPreset { Undefined, Human, Cat, Dog };
BOOST_DESCRIBE_ENUM(AnimalPreset, Undefined, Human, Cat, Dog)

enum class AvatarPartUnlockType { Undefined, Buyable, Unlockable, StartUnlocked };
BOOST_DESCRIBE_ENUM(AvatarPartUnlockType, Undefined, Buyable, Unlockable, StartUnlocked)

enum class SwatchType { Undefined, Skin, Hair, Clothes, Eyes, Eyebrow, Eyelashes, Nose };
BOOST_DESCRIBE_ENUM(SwatchType, Undefined, Skin, Hair, Clothes, Eyes, Eyebrow, Eyelashes, Nose)

enum class SwatchSubType {
    // The numbers are written out, with clothes from 100 and hair from 200, so a new entry in one
    // group need not shift the other.
    Undefined = 0,
    ClothesTorso = 100,
    ClothesLegs = 101,
    ClothesFeet = 102,
    ClothesHands = 103,
    HairBangs = 200,
    HairMain = 201,
    HairExtra = 202,
};
BOOST_DESCRIBE_ENUM(SwatchSubType, Undefined, ClothesTorso, ClothesLegs, ClothesFeet, ClothesHands, HairBangs, HairMain,
                    HairExtra)

enum class DecalLayer { First, Second };
BOOST_DESCRIBE_ENUM(DecalLayer, First, Second)

/// A kind of swatch.
struct Swatch {
    bool operator==(const Swatch&) const = default;
    // The type fills the upper bits and the sub type the lower 16, so the present values cannot
    // collide. Hair with HairMain gives 2 * 65536 + 201 = 131273.
    int GetHashCode() const { return static_cast<int>(swatchType) << 16 ^ static_cast<int>(swatchSubType); }

    SwatchType swatchType = SwatchType::Undefined;
    SwatchSubType swatchSubType = SwatchSubType::Undefined;
};

/// The kind of swatch that colours one of a figure's materials.
using MaterialData = Swatch;

} // namespace Velmor
