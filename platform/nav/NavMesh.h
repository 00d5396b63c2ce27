#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/nav/WalkableArea.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace Velmor {

/// A box that an obstacle cuts out of the floor: where it stands, half its size, and its yaw.
struct CarvedBox {
    Vector3 center;
    Vector3 halfSize{0.5f, 0.5f, 0.5f};
    float yaw = 0;

    bool operator==(const CarvedBox&) const = default;
};

/// The floor that walkers may use, made from a WalkableArea and cut by obstacles. It lies in square pieces of 2.4 units
/// a side, and what changes rebuilds only the pieces it touches. Tiles more than 76 tiles from the origin are left out.
class NavMesh {
public:
    struct Settings {
        /// Walls and obstacles keep the middle of a walker this far off.
        float agentRadius = 0.1f;
        /// An obstacle cuts the floor when it is less than this above it.
        float agentHeight = 1.6f;
        /// The grain in which the floor is measured.
        float voxelSize = 0.05f;
        int maxObstacles = 1024;
    };

    NavMesh() : NavMesh(Settings()) {}
    explicit NavMesh(const Settings& settings);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    const Settings& GetSettings() const { return m_settings; }
    /// Rebuilds where the area differs from the last one, and cuts the obstacles there again. False if it is the same.
    bool SetArea(WalkableArea area);
    const WalkableArea& Area() const { return m_area; }
    bool IsEmpty() const { return m_area.tiles.empty(); }

    /// What an obstacle changes is seen only once Update has run.
    int AddObstacle(const CarvedBox& box);
    void MoveObstacle(int id, const CarvedBox& box);
    void RemoveObstacle(int id);
    /// Cuts the floor as the obstacles now are.
    void Update();

    /// The point of the floor nearest to that one, within `reach` across and the walkers' height up and down.
    std::optional<Vector3> NearestPoint(Vector3 point, float reach = 1) const;
    /// The corners of a shortest walk, both ends included, to the point nearest the goal that can be reached from
    /// `from`. Empty where `from` is not on the floor.
    std::vector<Vector3> FindPath(Vector3 from, Vector3 to) const;
    /// The end of that walk, found without taking memory; none where `from` is not on the floor.
    std::optional<Vector3> NearestReachable(Vector3 from, Vector3 to) const;

    // For the crowd.
    dtNavMesh& Detour() const;
    const dtNavMeshQuery& Query() const;
    /// The id of the floor's polygon nearest to the point, and its nearest point there; 0 if none is within reach.
    std::uint64_t PolygonNear(Vector3 point, float reach, Vector3& nearest) const;

private:
    struct Detours;
    struct Obstacle {
        CarvedBox box;
        std::uint64_t placed = 0;
    };
    using TileKey = std::pair<int, int>;

    void Rebuild(const std::vector<TileKey>& pieces);
    void BuildPiece(TileKey piece);
    void AddChangedPieces(Vector3 least, Vector3 most, std::vector<TileKey>& pieces) const;
    void Recut(Vector3 least, Vector3 most);

    Settings m_settings;
    WalkableArea m_area;
    std::unique_ptr<Detours> m_detours;
    std::map<int, Obstacle> m_obstacles;
    std::vector<std::uint64_t> m_toRemove;
    int m_nextObstacle = 1;
};

} // namespace Velmor
