#pragma once

#include "engine/data/board/grid/GridTile.h"
#include "platform/scene/Transform.h"

namespace Velmor {

/// The view of one land tile. It lies in the board's tilted plane, so what stands upright below it needs a world
/// rotation of its own.
class GridTileMB final : public Component {
public:
    static void Describe(Type<GridTileMB>& type);

    /// Strictly inside the unit cube around it.
    bool IsPointInside(Vector3 position) const;

    Ptr<const GridTile> m_gridTile;
};

} // namespace Velmor
