/*
 * Stands in for a component of whichever character can be unlocked next. The missions determine
 * that character, and the static indexes of TrustComponentData are searched for a design of this
 * rank that belongs to it. The design found then creates the item. The indexes must be filled
 * before the first spawn.
 */
#include "engine/data/board/spawn/DynamicTrustCharacterComponentData.h"

#include "core/Format.h"
#include "core/Lists.h"
#include "core/Type.h"
#include "engine/data/board/items/TrustComponentData.h"
#include "engine/data/trust/TrustCharacterData.h"
#include "engine/state/board/items/GridItem.h"

namespace Velmor {

void DynamicTrustCharacterComponentData::Describe(Type<DynamicTrustCharacterComponentData>& type) {
    type.Base<GridItemData>().Namespace("Velmor.KettlewickEngine.Data.MergeMap");
}

Ref<GridItem> DynamicTrustCharacterComponentData::InstantiateNew(const GridTileItems& gridTileItems,
                                                                 const GridTileList& gridTiles,
                                                                 const MissionContainer& missions,
                                                                 Ptr<const GridTile> spawningTile) const {
    const Ptr<const GridItemData> current = GetCurrentTrustCharacterSpawned(missions);
    // Reached when a character is next but has no component of this rank, or when no character is
    // left and no gold of this rank exists.
    if (!current) {
        throw InvalidOperationException(
            Format("{0} has neither a component nor gold of rank {1} to spawn", *this, rank));
    }
    return current->InstantiateNew(gridTileItems, gridTiles, missions, spawningTile);
}

const std::type_info& DynamicTrustCharacterComponentData::ItemClass() const {
    // Matches no item class, since the items made here belong to the design that was found.
    return typeid(void);
}

void DynamicTrustCharacterComponentData::InitializeExisting(Ref<GridItem> gridItem, Ptr<const GridTile>, bool) const {
    throw ArgumentException(Format("{0} should not be spawned as a {1} but instead a normal {2}", gridItem,
                                   "DynamicTrustCharacterComponentData", "TrustCharacterComponent"));
}

Ptr<const GridItemData> DynamicTrustCharacterComponentData::GetCurrentTrustCharacterSpawned(
    const MissionContainer& missionContainer) const {
    const Ptr<const TrustCharacterData> character =
        TrustCharacterData::GetNextUnlockableTrustCharacter(missionContainer);
    if (!character) {
        // Gold replaces the component only when no character is left to unlock, not when a
        // character lacks a component of this rank.
        return GetGridItemData(rank, GoldMergeType);
    }
    // Generic because the two indexes hold different design types. The stated return type brings
    // both results to the common base.
    const auto findIn = [&](const auto& componentsByRank) -> Ptr<const GridItemData> {
        return FirstOrDefault(componentsByRank.GetOr(rank),
                              [&](const auto& component) { return component->trustCharacter == character; });
    };
    const Ptr<const GridItemData> component = findIn(TrustCharacterComponentData::TrustCharacterComponentInstances);
    // Ordinary components win over final ones of the same rank. If both searches fail the result
    // is null, which InstantiateNew turns into an exception.
    return component ? component : findIn(FinalTrustCharacterComponentData::FinalTrustCharacterComponentInstances);
}

} // namespace Velmor
