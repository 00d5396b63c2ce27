/*
 * Describes a rectangular room as tiles, edge walls and door tiles, whenever Navigation calls the
 * function that OnEnable hands it.
 */
#include "platform/nav/FloorPlan.h"

#include "core/Type.h"
#include "platform/nav/Navigation.h"
#include "platform/nav/WalkableArea.h"
#include "platform/scene/SceneCodecs.h"
#include "platform/scene/Transform.h"

namespace Velmor {

void FloorPlan::Describe(Type<FloorPlan>& type) {
    type.Base<Component>().Field("size", &FloorPlan::m_size).OptionalField("doors", &FloorPlan::m_doors);
}

void FloorPlan::Fill(WalkableArea& area) const {
    // A fraction of a tile is cut off: a size of 4.7 gives 4 tiles.
    const int width = static_cast<int>(m_size.x);
    const int depth = static_cast<int>(m_size.y);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < depth; ++y) {
            area.tiles.emplace_back(x, y);
        }
        area.walls.push_back({{x, 0}, TileSide::Down});
        area.walls.push_back({{x, depth - 1}, TileSide::Up});
    }
    for (int y = 0; y < depth; ++y) {
        area.walls.push_back({{0, y}, TileSide::Left});
        area.walls.push_back({{width - 1, y}, TileSide::Right});
    }
    for (const Handle<Transform>& door : m_doors) {
        // A handle that leads to no object adds no door.
        if (door) {
            const Vector3 at = door->Position() / FloorGrid::TileSize;
            // Goes to the nearest tile, so 2.6 gives 3; the world's z becomes the tile's y.
            area.doors.emplace_back(static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.z)));
        }
    }
}

void FloorPlan::OnEnable() {
    // The function holds a bare `this`, so OnDisable has to take it back before the component
    // goes.
    Navigation::Current().SetWalkableArea([this](WalkableArea& area) { Fill(area); });
}

void FloorPlan::OnDisable() {
    Navigation::Current().SetWalkableArea(nullptr);
}

} // namespace Velmor
