/*
 * Declares the assets of the buildings that make up a house chain, each bound to its design object
 * through GridItemScriptableOf. Components and houses need nothing beyond that base, while
 * mansions and foundations add references to other assets.
 */
#pragma once

#include "client/designdata/board/GridItemScriptable.h"
#include "engine/data/board/items/BuildingData.h"

namespace Velmor {

class DynamicSpawnListScriptable;
class MissionDescriptionScriptable;

// The assets of a house chain.

class HouseComponentScriptable final : public GridItemScriptableOf<HouseComponentData, HouseComponentScriptable> {};

class HouseScriptable final : public GridItemScriptableOf<HouseData, HouseScriptable> {};

class MansionDataScriptable final : public GridItemScriptableOf<MansionData, MansionDataScriptable> {
public:
    static void Describe(Type<MansionDataScriptable>& type);

    /// One for each level.
    std::vector<Ptr<const DynamicSpawnListScriptable>> m_spawnListScriptable;
    // A mission asset, listed in Describe under the key "unlockDynamicSpawning".
    Ptr<const MissionDescriptionScriptable> m_unlockDynamicSpawning;
};
;

class FoundationScriptable final : public GridItemScriptableOf<FoundationData, FoundationScriptable> {
public:
    static void Describe(Type<FoundationScriptable>& type);

    // Runs the base class's mapping first, then logs an error if the design object still has no
    // built mansion.
    void MapScriptableReferencesToBaseData() override;

    // The pictures with which its menus explain the chain.
    SpriteReference m_mansionUISprite;
    SpriteReference m_houseUISprite;
    SpriteReference m_componentUISprite;
    SpriteReference m_seedUISprite;
    SpriteReference m_maxSeedUISprite;
    SpriteReference m_scrapyardUISprite;
    // The asset side of the design object's builtMansion, the reference that a foundation is
    // expected to have.
    Ptr<const MansionDataScriptable> m_mansionDataScriptable;
};

} // namespace Velmor
