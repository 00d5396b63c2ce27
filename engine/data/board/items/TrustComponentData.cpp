/*
 * Implements two parallel designs, one for the ordinary components of a character and one for the
 * final component. Registration files each design in a static index by rank, which
 * DynamicTrustCharacterComponentData later searches by character. A new item is made and announced
 * in InstantiateNew, while InitializeExisting raises the creation event for an item that the
 * caller already holds.
 */
#include "engine/data/board/items/TrustComponentData.h"

#include "core/Type.h"
#include "engine/data/trust/TrustCharacterData.h"
#include "engine/state/board/items/TrustCharacterComponent.h"

namespace Velmor {

void TrustCharacterComponentData::Describe(Type<TrustCharacterComponentData>& type) {
    type.Base<GridItemData>()
        .Namespace("Velmor.KettlewickEngine.Data.MergeMap")
        .OptionalField("trustCharacter", &TrustCharacterComponentData::trustCharacter);
}

Ref<GridItem> TrustCharacterComponentData::InstantiateNew(const GridTileItems&, const GridTileList& gridTiles,
                                                          const MissionContainer&,
                                                          Ptr<const GridTile> spawningTile) const {
    // Neither the items on the board nor the missions affect the result, so those parameters stay
    // unnamed. The spawning tile is passed along only for the announcement.
    return Announced(MakeItem<TrustCharacterComponent>(gridTiles), spawningTile);
}

const std::type_info& TrustCharacterComponentData::ItemClass() const {
    // Must name the same class that InstantiateNew makes and InitializeExisting casts to, so
    // change all three together.
    return typeid(TrustCharacterComponent);
}

void TrustCharacterComponentData::InitializeExisting(Ref<GridItem> gridItem, Ptr<const GridTile> spawningTile,
                                                     bool isNew) const {
    // Makes nothing: the item comes from the caller, and isNew reaches the listeners unchanged so
    // that they can tell the two cases apart.
    TrustCharacterComponentCreatedEvent.Raise(As<TrustCharacterComponent>(gridItem), spawningTile, isNew);
}

void TrustCharacterComponentData::AddToBaseData(const FailCallback& failCallback) const {
    GridItemData::AddToBaseData(failCallback);
    // The rank is the key, so it must be set before registration; a later change would leave the
    // design under its old rank. Designs of several characters can share a rank, which is why each
    // entry is a list, in order of registration.
    TrustCharacterComponentInstances[rank].push_back(this);
}

void TrustCharacterComponentData::ClearInstances() const {
    GridItemData::ClearInstances();
    // The index is static, so a call on one design empties it for the whole class. Lookups find
    // nothing until the designs are added again.
    TrustCharacterComponentInstances.clear();
}

void FinalTrustCharacterComponentData::Describe(Type<FinalTrustCharacterComponentData>& type) {
    type.Base<GridItemData>()
        .Namespace("Velmor.KettlewickEngine.Data.MergeMap")
        .OptionalField("trustCharacter", &FinalTrustCharacterComponentData::trustCharacter);
}

Ref<GridItem> FinalTrustCharacterComponentData::InstantiateNew(const GridTileItems&, const GridTileList& gridTiles,
                                                               const MissionContainer&,
                                                               Ptr<const GridTile> spawningTile) const {
    return Announced(MakeItem<FinalTrustCharacterComponent>(gridTiles), spawningTile);
}

const std::type_info& FinalTrustCharacterComponentData::ItemClass() const {
    return typeid(FinalTrustCharacterComponent);
}

void FinalTrustCharacterComponentData::InitializeExisting(Ref<GridItem> gridItem, Ptr<const GridTile> spawningTile,
                                                          bool isNew) const {
    FinalTrustCharacterComponentCreatedEvent.Raise(As<FinalTrustCharacterComponent>(gridItem), spawningTile, isNew);
}

void FinalTrustCharacterComponentData::AddToBaseData(const FailCallback& failCallback) const {
    GridItemData::AddToBaseData(failCallback);
    // Kept apart from the ordinary components, so that a lookup can try those first and turn to
    // the final ones only when it finds none.
    FinalTrustCharacterComponentInstances[rank].push_back(this);
}

void FinalTrustCharacterComponentData::ClearInstances() const {
    GridItemData::ClearInstances();
    FinalTrustCharacterComponentInstances.clear();
}

} // namespace Velmor
