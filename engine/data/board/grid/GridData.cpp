/*
 * Describes the items and blocked tiles of a new board.
 */
#include "engine/data/board/grid/GridData.h"

#include "core/Type.h"

namespace Velmor {

void GridData::StarterGridItem::Describe(Type<StarterGridItem>& type) {
    type.Field("tilePoint", &StarterGridItem::tilePoint).Field("gridItemId", &StarterGridItem::gridItemId).LeftToCode();
}

void GridData::Describe(Type<GridData>& type) {
    // The blocked tiles are stored as positions, so the land tiles have to be registered before
    // this is read.
    type.Base<BaseData<>>()
        .Namespace("Velmor.KettlewickEngine.Data.MergeMap")
        .Field("starterGridItems", &GridData::starterGridItems)
        .Field("starterBlockedTiles", &GridData::starterBlockedTiles);
}

} // namespace Velmor
