#pragma once

#include "engine/state/board/items/GridItem.h"

namespace Velmor::GridLogicHelper {

/// Makes an item without putting it on the board, counting it for missions or discovering it.
inline Ref<GridItem> DebugInstantiateGridItem(const GridTileItems& gridTileItems,
                                              Ptr<const GridItemData> gridComponentData, const GridTileList& gridTiles,
                                              const MissionContainer& missionContainer) {
    return gridComponentData->InstantiateNew(gridTileItems, gridTiles, missionContainer, nullptr);
}

} // namespace Velmor::GridLogicHelper
