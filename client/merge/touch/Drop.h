#pragma once

#include "engine/data/board/grid/GridTile.h"
#include "platform/math/Vectors.h"

namespace Velmor {

class Foundation;
class GridItemManager;
class GridItemMB;
class GridTileManager;
class GridTileMB;
class Mansion;

/// The tile on which an item would come down.
struct DropTarget {
    /// How many rings of tiles are searched for an open one.
    static constexpr int SearchRings = 10;

    /// Over water, a cloud or a locked area, it falls back on the nearest open tile.
    static DropTarget At(const GridTileManager& tiles, Vector3 position);

    /// None if there is no open tile near.
    Handle<GridTileMB> tile;
    bool inFallback = false;
};

/// One release of a dragged item. It asks the rules what that means, shows what can be shown at once, and sends the
/// request. The answer is applied to the save even if the board has been left by then.
class Drop {
public:
    Drop(GridItemManager& registry, GridItemMB& draggedView);

    /// A drop that means nothing, or is refused, puts the view back.
    void Resolve(Vector3 position);

private:
    // Each is false when it has done nothing.
    bool TryResolve(Vector3 position);
    bool Move(Ptr<const GridTile> target, const GridTileSet& lockedTiles);
    bool Merge(Ptr<const GridTile> target, const GridItemList& chain);
    bool Use(const Ref<GridItem>& target);

    bool HaveViews(const GridItemList& items) const;
    void FeedMansion(const Ref<Mansion>& mansion);
    void AddToFoundation(const Ref<Foundation>& foundation);

    GridItemManager& m_registry;
    GridItemMB& m_view;
    Ref<GridItem> m_item;
};

} // namespace Velmor
