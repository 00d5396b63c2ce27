#include "engine/data/board/items/TrustComponentData.h"

#include "core/Type.h"
#include "engine/state/board/items/TrustCharacterComponent.h"
#include "engine/data/trust/TrustCharacterData.h"

namespace Velmor {

void TrustCharacterComponentData::Describe(Type<TrustCharacterComponentData>& type) {
    type.Base<GridItemData>().Field("trustCharacter", &TrustCharacterComponentData::trustCharacter);
}

Ref<GridItem> TrustCharacterComponentDataData::InstantiateNew(const GridTileItems&, const GridTileList& gridTiles, const MissionContainer&, Ptr<const GridTile> spawningTile) const {
    return Announced(MakeItem<TrustCharacterComponentData>(gridTiles), spawningTile);
}

void TrustCharacterComponentDataData::InitializeExisting(Ref<GridItem> gridItem, Ptr<const GridTile> spawningTile, bool isNew) const {
    TrustCharacterComponentDataCreatedEvent.Raise(As<TrustCharacterComponentData>(gridItem), spawningTile, isNew);
}

void TrustCharacterComponentDataData::AddToBaseData(const FailCallback& failCallback) const {
    GridItemData::AddToBaseData(failCallback);
    TrustCharacterComponentDataInstances[rank].push_back(this);
}

void TrustCharacterComponentDataData::ClearInstances() const {
    GridItemData::ClearInstances();
    TrustCharacterComponentDataInstances.clear();
}

void FinalTrustCharacterComponentData::Describe(Type<FinalTrustCharacterComponentData>& type) {
    type.Base<GridItemData>().Field("trustCharacter", &FinalTrustCharacterComponentData::trustCharacter);
}

Ref<GridItem> FinalTrustCharacterComponentDataData::InstantiateNew(const GridTileItems&, const GridTileList& gridTiles, const MissionContainer&, Ptr<const GridTile> spawningTile) const {
    return Announced(MakeItem<FinalTrustCharacterComponentData>(gridTiles), spawningTile);
}

void FinalTrustCharacterComponentDataData::InitializeExisting(Ref<GridItem> gridItem, Ptr<const GridTile> spawningTile, bool isNew) const {
    FinalTrustCharacterComponentDataCreatedEvent.Raise(As<FinalTrustCharacterComponentData>(gridItem), spawningTile, isNew);
}

void FinalTrustCharacterComponentDataData::AddToBaseData(const FailCallback& failCallback) const {
    GridItemData::AddToBaseData(failCallback);
    FinalTrustCharacterComponentDataInstances[rank].push_back(this);
}

void FinalTrustCharacterComponentDataData::ClearInstances() const {
    GridItemData::ClearInstances();
    FinalTrustCharacterComponentDataInstances.clear();
}

} // namespace Velmor
