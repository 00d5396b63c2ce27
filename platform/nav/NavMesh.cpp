/*
 * Keeps a Detour mesh of the walkable floor and answers path and nearest-point questions on it.
 * The floor is cut into square pieces, so that a changed area rebuilds just the pieces near the
 * change: SetArea finds them, BuildPiece turns tiles and walls into layers of the tile cache, and
 * Rebuild has the cache make mesh of those. Obstacles are listed by id in m_obstacles, apart from
 * the cache. Adding, moving or removing one is merely noted, and the mesh shows it after the next
 * Update, which Rebuild also runs.
 */
#include "platform/nav/NavMesh.h"

#include <cstring>

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourTileCache.h>
#include <recastnavigation/DetourTileCacheBuilder.h>
#include <recastnavigation/Recast.h>

#include "core/Errors.h"

namespace Velmor {
namespace {

// The cache's layer header holds a width in one byte, so this cannot go past 255.
constexpr int PieceVoxels = 48;
/// Pieces along each side of the origin.
constexpr int PiecesOut = 16;
// Pieces are numbered from 0 to 31 each way, and piece 16 begins at the world's origin.
constexpr int PieceGrid = 2 * PiecesOut;
constexpr int MaxLayers = 2;
constexpr float CellHeight = 0.1f;
constexpr float Ceiling = 3;
// A longer path is cut off, and FindPolygons then ends the walk on the last polygon it holds.
constexpr int MaxPathPolygons = 512;
constexpr int MaxCorners = 256;
// Bounds the loops of Update, so that a cache that does not catch up cannot hang the caller.
constexpr int UpdateRounds = 4096;

/// The layers are small and stay in memory, so they are kept as they are.
struct PlainCopy final : dtTileCacheCompressor {
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override {
        // Fails instead of writing past the buffer; decompress relies on the same check.
        if (bufferSize > maxCompressedSize) {
            return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        }
        std::memcpy(compressed, buffer, bufferSize);
        *compressedSize = bufferSize;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override {
        // What is stored equals what went in, so reading it back is the same copy.
        return compress(compressed, compressedSize, buffer, maxBufferSize, bufferSize);
    }
};

/// Every polygon that is left is floor.
struct MarkFloor final : dtTileCacheMeshProcess {
    // A query filter passes a polygon when one of its flags is among those the filter includes, so
    // a flag of 0 would close the floor to every walk.
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override {
        for (int poly = 0; poly < params->polyCount; ++poly) {
            polyAreas[poly] = 0;
            polyFlags[poly] = 1;
        }
    }
};

// Passing false turns off Recast's log and timers.
struct Quiet final : rcContext {
    Quiet() : rcContext(false) {}
};

// A deleter for std::unique_ptr that calls the library's own free function. Being part of the
// type, the function takes no room in the pointer.
template <class T, void (*Free)(T*)>
struct Freed {
    void operator()(T* pointer) const { Free(pointer); }
};

using HeightfieldPtr = std::unique_ptr<rcHeightfield, Freed<rcHeightfield, rcFreeHeightField>>;
using CompactPtr = std::unique_ptr<rcCompactHeightfield, Freed<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using LayersPtr = std::unique_ptr<rcHeightfieldLayerSet, Freed<rcHeightfieldLayerSet, rcFreeHeightfieldLayerSet>>;

// With voxels of 0.125, a piece is 48 * 0.125 = 6 across.
float PieceSize(const NavMesh::Settings& settings) {
    return PieceVoxels * settings.voxelSize;
}

// The least corner of the grid, with the world's origin at its middle: pieces 6 across put it at
// -96 in x and z.
Vector3 Origin(const NavMesh::Settings& settings) {
    return {-PiecesOut * PieceSize(settings), 0, -PiecesOut * PieceSize(settings)};
}

/// The square of floor that a tile covers.
std::pair<Vector3, Vector3> SquareOf(Tile tile) {
    const Vector3 half(FloorGrid::TileSize / 2, 0, FloorGrid::TileSize / 2);
    const Vector3 center = FloorGrid::CenterOf(tile);
    return {center - half, center + half};
}

/// The row of voxels just outside that side of the tile, running a voxel past each corner.
std::pair<Vector3, Vector3> StripOf(const TileWall& wall, float voxel) {
    const Vector3 center = FloorGrid::CenterOf(wall.tile);
    const float half = FloorGrid::TileSize / 2;
    const bool acrossX = wall.side == TileSide::Right || wall.side == TileSide::Left;
    const float sign = wall.side == TileSide::Up || wall.side == TileSide::Right ? 1.0f : -1.0f;
    // Staying a tenth of a voxel clear of both edges keeps the box within one row where tile edges
    // fall on voxel edges. A voxel of 0.1 gives a strip from 0.01 to 0.09 beyond the tile.
    const float near = half + 0.1f * voxel;
    const float far = half + 0.9f * voxel;
    // The extra voxel closes the corner where two walls meet.
    const float along = half + voxel;
    const Vector3 from = center + (acrossX ? Vector3(sign * near, -1, -along) : Vector3(-along, -1, sign * near));
    const Vector3 to = center + (acrossX ? Vector3(sign * far, Ceiling, along) : Vector3(along, Ceiling, sign * far));
    // On the left and down sides the sign is negative and `far` is the smaller number, so the
    // corners are put in order again.
    return {glm::min(from, to), glm::max(from, to)};
}

// Compares x and z and leaves height out. `least` and `most` point to three floats each, and boxes
// that merely touch count as overlapping.
bool Overlap(const std::pair<Vector3, Vector3>& box, const float* least, const float* most) {
    return box.first.x <= most[0] && box.second.x >= least[0] && box.first.z <= most[2] && box.second.z >= least[2];
}

// What stands in just one of the two lists: {1, 2} and {2, 3} give {1, 3}. Each item is looked for
// in the whole other list, so the cost grows with the product of their lengths.
template <class T>
std::vector<T> Changed(const std::vector<T>& before, const std::vector<T>& after) {
    std::vector<T> changed;
    for (const T& each : before) {
        if (std::ranges::find(after, each) == after.end()) {
            changed.push_back(each);
        }
    }
    for (const T& each : after) {
        if (std::ranges::find(before, each) == before.end()) {
            changed.push_back(each);
        }
    }
    return changed;
}

// Bounds the box whatever its yaw, by taking half its diagonal as the reach on both axes. Half
// sizes of 3 and 4 with a radius of 0.5 reach 5.5.
std::pair<Vector3, Vector3> ReachOf(const CarvedBox& box, float radius) {
    const float across = std::hypot(box.halfSize.x, box.halfSize.z) + radius;
    return {box.center - Vector3(across, box.halfSize.y, across), box.center + Vector3(across, box.halfSize.y, across)};
}

/// The polygons of a shortest walk towards the goal, and where it starts and ends on them; none where either end is
/// off the floor.
int FindPolygons(const NavMesh& mesh, const dtQueryFilter& filter, Vector3 from, Vector3 to,
                 std::array<dtPolyRef, MaxPathPolygons>& polygons, Vector3& start, Vector3& end) {
    const dtPolyRef startPolygon = static_cast<dtPolyRef>(mesh.PolygonNear(from, FloorGrid::TileSize, start));
    // The small search comes first, as the wide one may have to look through far more polygons.
    dtPolyRef endPolygon = static_cast<dtPolyRef>(mesh.PolygonNear(to, 2, end));
    if (endPolygon == 0) {
        endPolygon = static_cast<dtPolyRef>(mesh.PolygonNear(to, 50, end));
    }
    if (startPolygon == 0 || endPolygon == 0) {
        return 0;
    }
    const dtNavMeshQuery& query = mesh.Query();
    int polygonCount = 0;
    query.findPath(startPolygon, endPolygon, &start.x, &end.x, &filter, polygons.data(), &polygonCount,
                   MaxPathPolygons);
    // Short of the goal, the walk ends at the nearest point of the last polygon it reaches.
    if (polygonCount > 0 && polygons[polygonCount - 1] != endPolygon) {
        // Moves `end` from the goal's floor to where the walk really stops, which is the point
        // NearestReachable hands out.
        query.closestPointOnPoly(polygons[polygonCount - 1], &end.x, &end.x, nullptr);
    }
    return polygonCount;
}

} // namespace

// The order of the members matters. The cache is given pointers to the compressor, the process and
// the allocator, and the query one to the mesh; members are destroyed in reverse, so each user
// goes before what it points to.
struct NavMesh::Detours {
    PlainCopy compressor;
    MarkFloor process;
    dtTileCacheAlloc allocator;
    Quiet context;
    std::unique_ptr<dtNavMesh, Freed<dtNavMesh, dtFreeNavMesh>> mesh{dtAllocNavMesh()};
    std::unique_ptr<dtTileCache, Freed<dtTileCache, dtFreeTileCache>> cache{dtAllocTileCache()};
    std::unique_ptr<dtNavMeshQuery, Freed<dtNavMeshQuery, dtFreeNavMeshQuery>> query{dtAllocNavMeshQuery()};
    dtQueryFilter filter;
    // These three are counted in cells and voxels, as Recast takes them, and not in world units.
    int walkableHeight = 0;
    int walkableClimb = 0;
    int walkableRadius = 0;
    // Kept from piece to piece, so that a rebuild allocates little.
    std::vector<float> vertices;
    std::vector<int> triangles;
    std::vector<unsigned char> areas;
};

NavMesh::NavMesh(const Settings& settings) : m_settings(settings), m_detours(std::make_unique<Detours>()) {
    Detours& detours = *m_detours;
    const Vector3 origin = Origin(settings);
    // Rounded up, so that a walker is never taken for shorter than it is: 1.65 needs 17 cells of
    // 0.1.
    detours.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / CellHeight));
    detours.walkableClimb = 2;
    // Also rounded up: a radius of 0.3 with voxels of 0.125 is 2.4 and becomes 3.
    detours.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / settings.voxelSize));

    dtNavMeshParams meshParams{};
    dtVcopy(meshParams.orig, &origin.x);
    meshParams.tileWidth = meshParams.tileHeight = PieceSize(settings);
    meshParams.maxTiles = PieceGrid * PieceGrid * MaxLayers;
    // Where references have 32 bits, 32 * 32 * 2 = 2048 pieces take 11 of them and 512 polygons
    // take 9. That leaves 12 for the salt that tells a rebuilt piece from the old one, and init
    // refuses fewer than 10, so raising either count has a limit.
    meshParams.maxPolys = 512;
    dtTileCacheParams cacheParams{};
    dtVcopy(cacheParams.orig, &origin.x);
    cacheParams.cs = settings.voxelSize;
    cacheParams.ch = CellHeight;
    cacheParams.width = cacheParams.height = PieceVoxels;
    // The cache wants world units, so the climb of 2 cells goes in as 2 * 0.1 = 0.2.
    cacheParams.walkableHeight = settings.agentHeight;
    cacheParams.walkableRadius = settings.agentRadius;
    cacheParams.walkableClimb = static_cast<float>(detours.walkableClimb) * CellHeight;
    cacheParams.maxSimplificationError = 1.3f;
    cacheParams.maxTiles = PieceGrid * PieceGrid * MaxLayers;
    cacheParams.maxObstacles = settings.maxObstacles;
    // Evaluated from left to right: nothing is used before it is known to be allocated, and the
    // mesh is set up before the query that reads it.
    if (!detours.mesh || !detours.cache || !detours.query || dtStatusFailed(detours.mesh->init(&meshParams)) ||
        dtStatusFailed(detours.cache->init(&cacheParams, &detours.allocator, &detours.compressor, &detours.process)) ||
        dtStatusFailed(detours.query->init(detours.mesh.get(), 4096))) {
        throw InvalidOperationException("The walking mesh could not be set up");
    }
}

// Stands here because deleting Detours needs its full definition, which the header does not have.
NavMesh::~NavMesh() = default;

bool NavMesh::SetArea(WalkableArea area) {
    area.Normalize();
    // Compared after Normalize; an equal area costs no rebuild.
    if (area == m_area) {
        return false;
    }
    std::vector<TileKey> pieces;
    const auto addTile = [&](Tile tile) {
        const auto [least, most] = SquareOf(tile);
        AddChangedPieces(least, most, pieces);
    };
    for (const Tile& tile : Changed(m_area.tiles, area.tiles)) {
        addTile(tile);
    }
    // A door that comes or goes changes no tile, but it opens or closes the walls around it, so
    // its pieces are due as well.
    for (const Tile& tile : Changed(m_area.doors, area.doors)) {
        addTile(tile);
    }
    for (const TileWall& wall : Changed(m_area.walls, area.walls)) {
        addTile(wall.tile);
    }
    // Stored after the comparisons, which need the old area, and before Rebuild, which reads the
    // new one.
    m_area = std::move(area);
    // Several changed tiles may name the same piece. std::unique drops neighbours only, hence the
    // sorting, and each piece is then built once.
    std::ranges::sort(pieces);
    pieces.erase(std::unique(pieces.begin(), pieces.end()), pieces.end());
    Rebuild(pieces);
    return true;
}

// Notes the box under a fresh id and leaves the cutting to Update.
int NavMesh::AddObstacle(const CarvedBox& box) {
    m_obstacles[m_nextObstacle] = {box};
    return m_nextObstacle++;
}

void NavMesh::MoveObstacle(int id, const CarvedBox& box) {
    // An unknown id throws here, while RemoveObstacle lets one pass.
    Obstacle& obstacle = m_obstacles.at(id);
    if (obstacle.box != box) {
        obstacle.box = box;
        if (obstacle.placed != 0) {
            // Zeroing the handle as it is queued makes Update take out the old cut and put the box
            // in anew. A second move before then finds 0 and queues nothing more.
            m_toRemove.push_back(std::exchange(obstacle.placed, 0));
        }
    }
}

void NavMesh::RemoveObstacle(int id) {
    const auto found = m_obstacles.find(id);
    if (found != m_obstacles.end()) {
        if (found->second.placed != 0) {
            // The handle is queued on its own, because the entry is about to go and the cut is
            // still in the cache.
            m_toRemove.push_back(found->second.placed);
        }
        m_obstacles.erase(found);
    }
}

void NavMesh::Update() {
    dtTileCache& cache = *m_detours->cache;
    dtNavMesh& mesh = *m_detours->mesh;
    // The cache takes a few requests at a time, and answers them when it updates.
    const auto request = [&](const auto& send) {
        for (int round = 0; round < UpdateRounds; ++round) {
            const dtStatus status = send();
            // This answer means that the cache's queue is full: an update works some of it off and
            // the request is sent again. Any other answer is final.
            if (!dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
                return dtStatusSucceed(status);
            }
            cache.update(0, &mesh);
        }
        return false;
    };
    // Taking the list also empties it, so no handle is sent for removal twice.
    for (const std::uint64_t placed : std::exchange(m_toRemove, {})) {
        request([&] { return cache.removeObstacle(static_cast<dtObstacleRef>(placed)); });
    }
    for (auto& [id, obstacle] : m_obstacles) {
        if (obstacle.placed != 0) {
            continue;
        }
        const CarvedBox& box = obstacle.box;
        // It cuts the floor beneath it as far down as a walker is tall, and the walkers' radius round it.
        const float top = box.center.y + box.halfSize.y;
        // With the box's center at height 0.5, a half height of 0.5 and a walker of 1.6, the top
        // is 1 and the bottom -1.6. The cut is then centered at -0.3 with a half height of 1.3.
        const float bottom = std::min(box.center.y - box.halfSize.y, -m_settings.agentHeight);
        const Vector3 center(box.center.x, (top + bottom) / 2, box.center.z);
        const Vector3 half(box.halfSize.x + m_settings.agentRadius, (top - bottom) / 2,
                           box.halfSize.z + m_settings.agentRadius);
        dtObstacleRef placed = 0;
        // If the cache has no room, `placed` stays 0 and the next Update tries again.
        if (request([&] { return cache.addBoxObstacle(&center.x, &half.x, glm::radians(box.yaw), &placed); })) {
            obstacle.placed = placed;
        }
    }
    bool upToDate = false;
    // One update rebuilds a single piece at most, so it is repeated until the cache reports that
    // nothing is left.
    for (int round = 0; round < UpdateRounds && !upToDate; ++round) {
        cache.update(0, &mesh, &upToDate);
    }
}

std::optional<Vector3> NavMesh::NearestPoint(Vector3 point, float reach) const {
    Vector3 nearest;
    return PolygonNear(point, reach, nearest) != 0 ? std::optional(nearest) : std::nullopt;
}

std::vector<Vector3> NavMesh::FindPath(Vector3 from, Vector3 to) const {
    std::array<dtPolyRef, MaxPathPolygons> polygons{};
    Vector3 start;
    Vector3 end;
    const int polygonCount = FindPolygons(*this, m_detours->filter, from, to, polygons, start, end);
    // Either end is off the floor or no walk was found; the caller gets an empty path.
    if (polygonCount == 0) {
        return {};
    }
    std::array<float, MaxCorners * 3> corners{};
    int cornerCount = 0;
    // Pulls the walk tight through its polygons, which leaves the start, the points where it bends
    // and the end. At most MaxCorners points are written.
    m_detours->query->findStraightPath(&start.x, &end.x, polygons.data(), polygonCount, corners.data(), nullptr,
                                       nullptr, &cornerCount, MaxCorners);
    std::vector<Vector3> path;
    for (int corner = 0; corner < cornerCount; ++corner) {
        path.emplace_back(corners[corner * 3], corners[corner * 3 + 1], corners[corner * 3 + 2]);
    }
    return path;
}

std::optional<Vector3> NavMesh::NearestReachable(Vector3 from, Vector3 to) const {
    std::array<dtPolyRef, MaxPathPolygons> polygons{};
    Vector3 start;
    Vector3 end;
    // The polygons themselves are not needed here, only where FindPolygons has put `end`.
    if (FindPolygons(*this, m_detours->filter, from, to, polygons, start, end) == 0) {
        return std::nullopt;
    }
    return end;
}

dtNavMesh& NavMesh::Detour() const {
    return *m_detours->mesh;
}

const dtNavMeshQuery& NavMesh::Query() const {
    return *m_detours->query;
}

// Gives 0 if no polygon lies in the search box, and `nearest` is then not set, so callers have to
// test the result first. The box goes `reach` out to each side and an agent's height up and down.
// A reference holds until its piece is rebuilt.
std::uint64_t NavMesh::PolygonNear(Vector3 point, float reach, Vector3& nearest) const {
    const Vector3 extents(reach, m_settings.agentHeight, reach);
    dtPolyRef polygon = 0;
    m_detours->query->findNearestPoly(&point.x, &extents.x, &m_detours->filter, &polygon, &nearest.x);
    return polygon;
}

void NavMesh::Rebuild(const std::vector<TileKey>& pieces) {
    dtTileCache& cache = *m_detours->cache;
    dtNavMesh& mesh = *m_detours->mesh;
    // Starts inside out, so that the first piece sets both bounds.
    Vector3 least(std::numeric_limits<float>::max());
    Vector3 most(std::numeric_limits<float>::lowest());
    const Vector3 origin = Origin(m_settings);
    const float size = PieceSize(m_settings);
    for (const auto& [x, y] : pieces) {
        std::array<dtCompressedTileRef, MaxLayers * 4> stored{};
        const int storedCount = cache.getTilesAt(x, y, stored.data(), static_cast<int>(stored.size()));
        for (int layer = 0; layer < storedCount; ++layer) {
            // The cache owns the data of its layers and frees it here, so no pointer to it is
            // asked for.
            cache.removeTile(stored[layer], nullptr, nullptr);
        }
        // The old mesh has to be taken out by hand. A piece that has lost all its floor gets no
        // new layer, so nothing would replace it and walkers could still cross it.
        for (int layer = 0; layer < MaxLayers; ++layer) {
            if (const dtTileRef built = mesh.getTileRefAt(x, y, layer); built != 0) {
                mesh.removeTile(built, nullptr, nullptr);
            }
        }
        BuildPiece({x, y});
        least = glm::min(least, origin + Vector3(static_cast<float>(x) * size, 0, static_cast<float>(y) * size));
        most = glm::max(most, origin + Vector3(static_cast<float>(x + 1) * size, 0, static_cast<float>(y + 1) * size));
    }
    // The cache makes mesh from the layers that BuildPiece has just stored; a piece without layers
    // stays empty.
    for (const auto& [x, y] : pieces) {
        cache.buildNavMeshTilesAt(x, y, &mesh);
    }
    // Without pieces the bounds were never set. Recut merely queues its work, so it has to come
    // before Update.
    if (!pieces.empty()) {
        Recut(least, most);
    }
    Update();
}

void NavMesh::BuildPiece(TileKey piece) {
    Detours& detours = *m_detours;
    const float voxel = m_settings.voxelSize;
    // The piece is built with floor from its neighbours around it. Without that, its own edge
    // would look like the end of the floor and be eroded into a gap at each seam. A radius of 3
    // voxels gives a border of 6 and a side of 48 + 12 = 60.
    const int border = detours.walkableRadius + 3;
    const int side = PieceVoxels + 2 * border;
    const Vector3 corner = Origin(m_settings) + Vector3(static_cast<float>(piece.first) * PieceSize(m_settings), 0,
                                                        static_cast<float>(piece.second) * PieceSize(m_settings));
    // Heights run from -1 to Ceiling, the same span as the strips of the walls.
    const Vector3 least = corner - Vector3(static_cast<float>(border) * voxel, 1, static_cast<float>(border) * voxel);
    const Vector3 most =
        least + Vector3(static_cast<float>(side) * voxel, 1 + Ceiling, static_cast<float>(side) * voxel);

    detours.vertices.clear();
    detours.triangles.clear();
    detours.areas.clear();
    for (const Tile& tile : m_area.tiles) {
        const auto square = SquareOf(tile);
        if (!Overlap(square, &least.x, &most.x)) {
            continue;
        }
        // The index of the square's first corner, at three floats to a corner.
        const int first = static_cast<int>(detours.vertices.size() / 3);
        for (const Vector3& point : {square.first, Vector3(square.first.x, 0, square.second.z), square.second,
                                     Vector3(square.second.x, 0, square.first.z)}) {
            // Half a cell low, so that the top of its voxels lies on the floor.
            detours.vertices.insert(detours.vertices.end(), {point.x, -CellHeight / 2, point.z});
        }
        // Two triangles make the square, wound so that they face up. Each gets its own area entry
        // and is declared walkable outright, so no slope is tested.
        detours.triangles.insert(detours.triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        detours.areas.insert(detours.areas.end(), {RC_WALKABLE_AREA, RC_WALKABLE_AREA});
    }
    // No floor here; Rebuild has already removed what the piece held before.
    if (detours.areas.empty()) {
        return;
    }

    rcContext* context = &detours.context;
    // Held by owning pointers, so that a throw further down frees them.
    const HeightfieldPtr solid(rcAllocHeightfield());
    const CompactPtr compact(rcAllocCompactHeightfield());
    const LayersPtr layers(rcAllocHeightfieldLayerSet());
    if (!solid || !compact || !layers ||
        !rcCreateHeightfield(context, *solid, side, side, &least.x, &most.x, voxel, CellHeight) ||
        !rcRasterizeTriangles(context, detours.vertices.data(), static_cast<int>(detours.vertices.size() / 3),
                              detours.triangles.data(), detours.areas.data(), static_cast<int>(detours.areas.size()),
                              *solid, detours.walkableClimb) ||
        !rcBuildCompactHeightfield(context, detours.walkableHeight, detours.walkableClimb, *solid, *compact)) {
        throw InvalidOperationException("The walking mesh could not be built");
    }
    // Both tiles beside an edge are asked, as either of them may be the door.
    const auto isDoor = [&](Tile tile) { return std::ranges::find(m_area.doors, tile) != m_area.doors.end(); };
    for (const TileWall& wall : m_area.walls) {
        const auto strip = StripOf(wall, voxel);
        // A door opens its edges whichever of the two tiles beside one lists the wall.
        if (Overlap(strip, &least.x, &most.x) && !isDoor(wall.tile) &&
            !isDoor(FloorGrid::Beside(wall.tile, wall.side))) {
            // Walls are taken out of the floor before the erosion below, so that walkers keep
            // their radius away from walls as they do from the floor's edge.
            rcMarkBoxArea(context, &strip.first.x, &strip.second.x, RC_NULL_AREA, *compact);
        }
    }
    // Erosion comes before the split into layers, which also trims the border off again.
    if (!rcErodeWalkableArea(context, detours.walkableRadius, *compact) ||
        !rcBuildHeightfieldLayers(context, *compact, border, detours.walkableHeight, *layers)) {
        throw InvalidOperationException("The walking mesh could not be built");
    }
    // Layers past MaxLayers are dropped, since Rebuild would not find their mesh to remove it.
    for (int index = 0; index < std::min(layers->nlayers, MaxLayers); ++index) {
        const rcHeightfieldLayer& layer = layers->layers[index];
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        // The place in the grid has to match the numbers that Rebuild looks pieces up by.
        header.tx = piece.first;
        header.ty = piece.second;
        header.tlayer = index;
        dtVcopy(header.bmin, layer.bmin);
        dtVcopy(header.bmax, layer.bmax);
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        unsigned char* data = nullptr;
        int dataSize = 0;
        if (dtStatusFailed(dtBuildTileCacheLayer(&detours.compressor, &header, layer.heights, layer.areas, layer.cons,
                                                 &data, &dataSize))) {
            throw InvalidOperationException("The walking mesh could not be built");
        }
        // On success the cache takes over `data` and frees it with the layer. On failure it is
        // still ours to free, and that layer is left out.
        if (dtStatusFailed(detours.cache->addTile(data, dataSize, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
            dtFree(data);
        }
    }
}

void NavMesh::AddChangedPieces(Vector3 least, Vector3 most, std::vector<TileKey>& pieces) const {
    // A piece reads the floor a border beyond its own edges, and a wall a tile beyond the tile it stands on.
    const float margin = FloorGrid::TileSize + static_cast<float>(m_detours->walkableRadius + 4) * m_settings.voxelSize;
    const Vector3 origin = Origin(m_settings);
    const float size = PieceSize(m_settings);
    const auto pieceOf = [&](float world, float start) {
        // With pieces 6 across and the grid starting at -96, a world position of 7 gives 103 / 6,
        // so piece 17. Anything beyond the grid counts as its outermost piece, which keeps the
        // numbers valid.
        return std::clamp(static_cast<int>(std::floor((world - start) / size)), 0, PieceGrid - 1);
    };
    // Adds to the list without looking for duplicates; SetArea clears those away.
    for (int x = pieceOf(least.x - margin, origin.x); x <= pieceOf(most.x + margin, origin.x); ++x) {
        for (int y = pieceOf(least.z - margin, origin.z); y <= pieceOf(most.z + margin, origin.z); ++y) {
            pieces.emplace_back(x, y);
        }
    }
}

/// A rebuilt piece has forgotten the obstacles on it.
void NavMesh::Recut(Vector3 least, Vector3 most) {
    // Queues the cuts that touch the rebuilt bounds and zeroes their handles, so that the
    // following Update adds them again. The bounds are one box round all rebuilt pieces, so a cut
    // between two distant pieces may be redone as well. Obstacles not yet placed need nothing, as
    // Update adds them anyway.
    for (auto& [id, obstacle] : m_obstacles) {
        const auto reach = ReachOf(obstacle.box, m_settings.agentRadius);
        if (obstacle.placed != 0 && Overlap(reach, &least.x, &most.x)) {
            m_toRemove.push_back(std::exchange(obstacle.placed, 0));
        }
    }
}

} // namespace Velmor
