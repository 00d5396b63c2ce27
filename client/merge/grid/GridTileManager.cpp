/*
 * Builds one view for each land tile and converts between board points and world positions.
 * InitMergeMap has to run first: it stores the parent's axes, the board plane and the camera, then
 * adds the tiles, which are placed by means of those axes. The static conversions share the axes
 * through s_axes, while lookups go through the map from point to view that AddTile fills.
 */
#include "client/merge/grid/GridTileManager.h"

#include "client/designdata/board/GridDataScriptable.h"
#include "client/merge/grid/TileScenery.h"
#include "core/Lists.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/Instantiate.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/world/Camera.h"
#include "platform/world/SpriteRenderer.h"

namespace Velmor {
namespace {

struct BoardAxes {
    Handle<Transform> tileParent;
    float gridYpos = 0;
    /// The tile parent's rotation and scale.
    glm::mat3 toWorld{1};
    // The inverse of toWorld. Both are the identity until InitMergeMap sets them.
    glm::mat3 toBoard{1};
};

// Replaced as a whole by InitMergeMap, so the two matrices always belong to the same parent.
PerRun<BoardAxes> s_axes;

/// The trip through a turned parent can leave a whole number just short of itself, which truncation would lose.
int Truncated(float coordinate) {
    // 2.9996 is within 0.001 of 3 and gives 3, whereas 2.7 is left alone and is cut to 2.
    const float whole = std::round(coordinate);
    return ToInt(std::abs(coordinate - whole) < 1e-3f ? whole : coordinate);
}

} // namespace

// Only what is set up beforehand is described; the plane, the camera and the views are filled in
// by InitMergeMap.
void GridTileManager::Describe(Type<GridTileManager>& type) {
    type.Base<StateBehaviour>()
        .Field("m_tileTemplate", &GridTileManager::m_tileTemplate)
        .Field("m_tileParent", &GridTileManager::m_tileParent)
        .Field("m_generateDebugMap", &GridTileManager::m_generateDebugMap);
}

const Handle<Transform>& GridTileManager::TileParent() {
    return s_axes->tileParent;
}

float GridTileManager::GridYpos() {
    return s_axes->gridYpos;
}

// The point's y runs along the board's z: (2, 3) lies two offsets along x and three along z before
// the turn into world axes.
Vector3 GridTileManager::PointToVec3(Point point) {
    return s_axes->toWorld * Vector3(ClientPositionOffset * static_cast<float>(point.x), GridYpos(),
                                     ClientPositionOffset * static_cast<float>(point.y));
}

// The mean of the positions. The list must not be empty, as the sum is divided by its size.
Vector3 GridTileManager::PointsToVec3(const std::vector<Point>& points) {
    Vector3 sum;
    for (const Point point : points) {
        sum += PointToVec3(point);
    }
    return sum / static_cast<float>(points.size());
}

// Cuts the fraction off, unlike GetTileAtPoint, which rounds to the nearest tile.
Point GridTileManager::Vec3ToPoint(Vector3 position) {
    const Vector3 onBoard = s_axes->toBoard * position / ClientPositionOffset;
    return {Truncated(onBoard.x), Truncated(onBoard.z)};
}

Routine GridTileManager::InitMergeMap() {
    co_await NextFrame();

    // The 3x3 part leaves out the parent's position. No axis may have a scale of zero, or there
    // would be no inverse.
    const glm::mat3 toWorld(m_tileParent->LocalToWorld());
    *s_axes = {m_tileParent, m_tileParent->Position().y, toWorld, glm::inverse(toWorld)};
    m_gridPlane = {m_tileParent->Up(), m_tileParent->Position()};
    m_cam = Camera::Main();

    // Comes after the axes are stored, because AddTile calls PointToVec3.
    for (const Ptr<const GridTile> tile : GridTile::instances) {
        AddTile(tile);
    }
    if (m_generateDebugMap) {
        ColourDebugMap();
    }
}

Handle<GridTileMB> GridTileManager::GetGridTileMB(Ptr<const GridTile> tile) const {
    const Handle<GridTileMB> view = m_tilesByPoint.GetOr(tile->position);
    // The position alone is not enough: another tile object with the same position is refused too.
    if (!view || view->m_gridTile != tile) {
        throw KeyNotFoundException(Format("The board has no view of {0}", tile));
    }
    return view;
}

Vector3 GridTileManager::GetTilePosConverted(Ptr<const GridTile> tile) const {
    return GetGridTileMB(tile)->GetTransform()->Position();
}

// Averages the places of the views themselves, so it throws if one tile has none. The list must
// not be empty.
Vector3 GridTileManager::GetTilePosConverted(const GridTileList& tiles) const {
    Vector3 sum;
    for (const Ptr<const GridTile> tile : tiles) {
        sum += GetTilePosConverted(tile);
    }
    return sum / static_cast<float>(tiles.size());
}

Handle<GridTileMB> GridTileManager::GetTileAtPoint(Vector3 position) const {
    const Vector3 onBoard = s_axes->toBoard * position / ClientPositionOffset;
    // Rounding picks the one candidate, so 2.6 looks at column 3. The test below then rejects
    // points beyond that tile's edges.
    const Handle<GridTileMB> nearest = m_tilesByPoint.GetOr(Point(RoundToInt(onBoard.x), RoundToInt(onBoard.z)));
    return nearest && nearest->IsPointInside(position) ? nearest : nullptr;
}

// Empty when the ray does not meet the board plane. A hit may still lie where there is no tile.
std::optional<Vector3> GridTileManager::GetHitPoint(const Ray& ray) const {
    const std::optional<float> distance = m_gridPlane.Raycast(ray);
    return distance ? std::optional(ray.PointAt(*distance)) : std::nullopt;
}

std::optional<Vector3> GridTileManager::GetDragHitPoint() const {
    return GetHitPoint(m_cam->ScreenRay(Input::Raw().Position()));
}

// Halfway across and halfway up the view, whatever the screen's size.
std::optional<Vector3> GridTileManager::GetCenterHitPoint() const {
    return GetHitPoint(m_cam->ViewportRay({0.5f, 0.5f}));
}

void GridTileManager::AddTile(Ptr<const GridTile> tile) {
    const Handle<GridTileMB> view = Clone(m_tileTemplate, m_tileParent);
    view->GetTransform()->SetPosition(PointToVec3(tile->position));
    view->m_gridTile = tile;
    view->Owner()->SetName(tile->ToString());
    m_gridTileMBs.push_back(view);
    // A second tile at the same position would take over this entry, while the list above keeps
    // both views.
    m_tilesByPoint[tile->position] = view;
    if (const Handle<TileScenery> scenery = view->FindInChildren<TileScenery>()) {
        scenery->Dress(*tile);
    }
}

void GridTileManager::ColourDebugMap() const {
    const Ptr<const GridDataScriptable> board = GridDataScriptable::First();
    if (board->m_colors.empty()) {
        return;
    }
    for (const Handle<GridTileMB>& view : m_gridTileMBs) {
        const GridTile& tile = *view->m_gridTile;
        // Makes a chequered pattern: (2, 4) sums to 6 and is brightened by 1.2, its neighbour (2,
        // 3) sums to 5 and keeps its colour.
        const float light = (tile.X() + tile.Y()) % 2 == 0 ? 1.2f : 1;
        // Ids count from one, so tile 1 reads entry 0 of the index list, and that entry picks the
        // colour.
        const Color colour = board->m_colors.at(board->m_tileColorIndexList.at(tile.Id - 1));
        view->FindInChildren<SpriteRenderer>()->SetColor(colour * Color{light, light, light, light});
    }
}

} // namespace Velmor
