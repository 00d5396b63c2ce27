#pragma once

#include "engine/data/board/grid/GridTile.h"

namespace Velmor {

/// What a new player's board starts with.
class GridData final : public SingletonBaseData<GridData> {
public:
    struct StarterGridItem {
        static void Describe(Type<StarterGridItem>& type);

        Point tilePoint;
        int gridItemId = 0;
    };

    static void Describe(Type<GridData>& type);

    /// Those under a cloud appear when it lifts.
    std::vector<StarterGridItem> starterGridItems;
    GridTileList starterBlockedTiles;
};

} // namespace Velmor
