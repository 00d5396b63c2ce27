#include "client/merge/bubbles/HoverSpot.h"

#include <array>

#include "client/merge/areas/AreaMarkers.h"
#include "client/merge/bubbles/GridItemBubbleMB.h"
#include "client/merge/grid/Board.h"
#include "client/merge/grid/GridItemManager.h"
#include "client/merge/grid/GridTileManager.h"
#include "client/ui/hud/HudClearance.h"
#include "platform/scene/World.h"
#include "platform/world/Camera.h"

namespace Velmor {
namespace {

constexpr float BubbleRadius = 0.68f;
constexpr float ItemRadius = 0.45f;
/// The sign on a cloud or an area for sale.
constexpr float MarkerRadius = 0.9f;
/// From an item's foot to the middle of its picture.
constexpr float ItemMiddle = 0.35f;
constexpr int FarthestStep = 7;

// What makes a spot worse. Open land counts because items will come to stand on it.
constexpr float BubbleOverlapCost = 12;
constexpr float MarkerOverlapCost = 20;
constexpr float ItemOverlapCost = 4;
/// For each of the points of the bubble that a finger cannot reach, for the buttons over it or the screen's edge.
constexpr float UnderInterfaceCost = 40;
constexpr float OpenLandCost = 0.6f;
constexpr float DistanceCost = 0.2f;

/// Something that should stay in sight, as a disc on the screen.
struct Sight {
    Vector2 centre;
    float radius = 0;
    float overlapCost = 0;
};

std::vector<Sight> SightsBeside(const GridItemBubbleMB& bubble) {
    std::vector<Sight> sights;
    for (const auto& [tile, item] : Board::Items()) {
        if (!Board::IsCovered(tile)) {
            const Vector2 foot(GridTileManager::PointToVec3(tile->position));
            sights.push_back({foot + Vector2(0, ItemMiddle), ItemRadius, ItemOverlapCost});
        }
    }
    for (const Handle<GridItemBubbleMB>& other : World::FindAll<GridItemBubbleMB>()) {
        if (other != &bubble) {
            sights.push_back({Vector2(other->HoverPosition()), BubbleRadius, BubbleOverlapCost});
        }
    }
    const auto addMarker = [&sights](const Component& marker) {
        if (marker.Owner()->IsActiveInHierarchy()) {
            sights.push_back({Vector2(marker.GetTransform()->Position()), MarkerRadius, MarkerOverlapCost});
        }
    };
    for (const Handle<CloudAreaUI>& marker : World::FindAll<CloudAreaUI>()) {
        addMarker(*marker);
    }
    for (const Handle<LockedAreaUI>& marker : World::FindAll<LockedAreaUI>()) {
        addMarker(*marker);
    }
    return sights;
}

/// Its middle and four points halfway to its rim, as they are on the screen.
std::array<Vector3, 5> PointsOf(Vector3 spot) {
    constexpr float Halfway = BubbleRadius / 2;
    return {spot, spot + Vector3(Halfway, 0, 0), spot - Vector3(Halfway, 0, 0), spot + Vector3(0, Halfway, 0),
            spot - Vector3(0, Halfway, 0)};
}

/// A bubble under the buttons of the screen, or beyond its edge, is one that cannot be tapped.
float CostOfCovering(Vector3 spot) {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) {
        return 0;
    }
    float cost = 0;
    for (const Vector3& point : PointsOf(spot)) {
        if (HudClearance::IsHidden(Vector2(camera->WorldToScreen(point)))) {
            cost += UnderInterfaceCost;
        }
    }
    return cost;
}

float CostOfHiding(const std::vector<Sight>& sights, Vector3 spot) {
    float cost = CostOfCovering(spot);
    for (const Sight& sight : sights) {
        const float overlap = BubbleRadius + sight.radius - glm::distance(Vector2(spot), sight.centre);
        cost += std::max(overlap, 0.0f) * sight.overlapCost;
    }
    return cost;
}

bool IsOverOpenLand(Vector3 spot) {
    const Handle<GridTileMB> tile = GridItemManager::Instance()->m_gridTileManager->GetTileAtPoint(spot);
    return tile && !Board::IsLocked(tile->m_gridTile);
}

std::vector<Vector3> StepsWithin(Vector2 reach) {
    std::vector<Vector3> steps;
    for (int x = -FarthestStep; x <= FarthestStep; ++x) {
        for (int y = -FarthestStep; y <= FarthestStep; ++y) {
            const Vector3 step = GridTileManager::PointToVec3({x, y}) - GridTileManager::PointToVec3({});
            if (glm::length(Vector2(step) / reach) <= 1) {
                steps.push_back(step);
            }
        }
    }
    return steps;
}

} // namespace

bool IsUnderInterface(Vector3 spot) {
    return CostOfCovering(spot) > 0;
}

Vector3 FindHoverSpot(const GridItemBubbleMB& bubble, Vector2 reach) {
    const Vector3 place = bubble.GetTransform()->Position();
    const std::vector<Sight> sights = SightsBeside(bubble);
    if (CostOfHiding(sights, place) == 0) {
        return place;
    }
    Vector3 best = place;
    float lowest = std::numeric_limits<float>::max();
    for (const Vector3& step : StepsWithin(reach)) {
        const Vector3 spot = place + step;
        const float cost = CostOfHiding(sights, spot) + (IsOverOpenLand(spot) ? OpenLandCost : 0) +
                           glm::length(Vector2(step)) * DistanceCost;
        if (cost < lowest) {
            lowest = cost;
            best = spot;
        }
    }
    return best;
}

} // namespace Velmor
