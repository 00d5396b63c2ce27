#pragma once

#include <optional>

#include "client/frame/state/StateBehaviour.h"
#include "client/merge/grid/GridTileMB.h"
#include "platform/math/Ray.h"

namespace Velmor {

class Camera;

/// Lays the board's tiles out on a plane, and converts between board points, the world and the screen.
class GridTileManager final : public StateBehaviour {
public:
    /// From one tile to the next.
    static constexpr float ClientPositionOffset = 1;

    static void Describe(Type<GridTileManager>& type);

    // These hold once the map is built.
    static const Handle<Transform>& TileParent();
    static float GridYpos();
    static Vector3 PointToVec3(Point point);
    static Vector3 PointsToVec3(const std::vector<Point>& points);
    /// Truncates toward zero.
    static Point Vec3ToPoint(Vector3 position);

    Routine InitMergeMap();

    const std::vector<Handle<GridTileMB>>& GridTileMBs() const { return m_gridTileMBs; }
    // These three throw for a tile that is no land of the board.
    Handle<GridTileMB> GetGridTileMB(Ptr<const GridTile> tile) const;
    Vector3 GetTilePosConverted(Ptr<const GridTile> tile) const;
    Vector3 GetTilePosConverted(const GridTileList& tiles) const;
    /// None off the land, and on the very border of two tiles.
    Handle<GridTileMB> GetTileAtPoint(Vector3 position) const;

    std::optional<Vector3> GetHitPoint(const Ray& ray) const;
    /// Under the pointer.
    std::optional<Vector3> GetDragHitPoint() const;
    /// Under the middle of the screen.
    std::optional<Vector3> GetCenterHitPoint() const;

private:
    void AddTile(Ptr<const GridTile> tile);
    void ColourDebugMap() const;

    Handle<GridTileMB> m_tileTemplate;
    Handle<Transform> m_tileParent;
    bool m_generateDebugMap = false;

    std::vector<Handle<GridTileMB>> m_gridTileMBs;
    OrderedMap<Point, Handle<GridTileMB>> m_tilesByPoint;
    Plane m_gridPlane;
    Handle<Camera> m_cam;
};

} // namespace Velmor
