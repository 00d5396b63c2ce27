/*
 * Declares the ordinary and the final component design as two unrelated final classes with
 * matching members, so a change to one usually needs its twin in the other. Each class keeps a
 * static index that AddToBaseData fills and ClearInstances empties. The index must be filled
 * before a dynamic spawn can find a component by rank and character.
 */
#pragma once

#include "engine/data/board/items/GridItemData.h"

// The designs of a neighbour's keepsakes: the components merge up to the final one, which unlocks the neighbour.
namespace Velmor {

class FinalTrustCharacterComponent;
class TrustCharacterComponent;
class TrustCharacterData;

// Not a base of the final design: a cast to this class does not match a final component, and code
// that wants both must search both indexes.
class TrustCharacterComponentData final : public GridItemData {
public:
    static inline GridItemCreatedHandler<TrustCharacterComponent> TrustCharacterComponentCreatedEvent;
    /// By rank.
    static inline OrderedMap<int, std::vector<Ptr<const TrustCharacterComponentData>>> TrustCharacterComponentInstances;

    static void Describe(Type<TrustCharacterComponentData>& type);

    Ref<GridItem> InstantiateNew(const GridTileItems& gridTileItems, const GridTileList& gridTiles,
                                 const MissionContainer& missions, Ptr<const GridTile> spawningTile) const override;
    const std::type_info& ItemClass() const override;
    void InitializeExisting(Ref<GridItem> gridItem, Ptr<const GridTile> spawningTile, bool isNew) const override;
    void AddToBaseData(const FailCallback& failCallback = {}) const override;
    void ClearInstances() const override;

    // Compared by pointer when a spawn looks for the next character's component, so it must point
    // to the registered character design, not to an equal copy.
    Ptr<const TrustCharacterData> trustCharacter;
};

// Has its own item class and event, so listeners can react to a final component without checking
// each ordinary one.
class FinalTrustCharacterComponentData final : public GridItemData {
public:
    static inline GridItemCreatedHandler<FinalTrustCharacterComponent> FinalTrustCharacterComponentCreatedEvent;
    /// By rank.
    static inline OrderedMap<int, std::vector<Ptr<const FinalTrustCharacterComponentData>>>
        FinalTrustCharacterComponentInstances;

    static void Describe(Type<FinalTrustCharacterComponentData>& type);

    Ref<GridItem> InstantiateNew(const GridTileItems& gridTileItems, const GridTileList& gridTiles,
                                 const MissionContainer& missions, Ptr<const GridTile> spawningTile) const override;
    const std::type_info& ItemClass() const override;
    void InitializeExisting(Ref<GridItem> gridItem, Ptr<const GridTile> spawningTile, bool isNew) const override;
    void AddToBaseData(const FailCallback& failCallback = {}) const override;
    void ClearInstances() const override;

    Ptr<const TrustCharacterData> trustCharacter;
};

} // namespace Velmor
