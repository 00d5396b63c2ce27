/*
 * Describes the tile view as a plain component and tests whether a world position falls within the
 * tile.
 */
#include "client/merge/grid/GridTileMB.h"

#include "platform/assets/Authoring.h"

namespace Velmor {

void GridTileMB::Describe(Type<GridTileMB>& type) {
    type.Base<Component>();
}

bool GridTileMB::IsPointInside(Vector3 position) const {
    // Local space takes up the tile's own turn and scale. A local x of 0.49 passes, 0.5 does not.
    const Vector3 distance = glm::abs(GetTransform()->PointToLocal(position));
    return distance.x < 0.5f && distance.y < 0.5f && distance.z < 0.5f;
}

} // namespace Velmor
