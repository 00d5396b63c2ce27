#include "client/shop/furniture/TilePlaceableMB.h"

#include <map>
#include <set>

#include "client/shop/grid/ShopGridTile.h"
#include "client/shop/modules/RoomModuleControllerMB.h"
#include "engine/state/shop/PlacedShopObject.h"
#include "platform/assets/Authoring.h"
#include "platform/input/Collider.h"
#include "platform/nav/NavObstacle.h"
#include "platform/nav/Navigation.h"
#include "platform/world/MeshRenderer.h"

namespace Velmor {
namespace {

/// The parts of a model that lie flat on the floor under it, and that neither block nor take a tint.
bool IsShadow(const MeshRenderer& renderer) {
    return renderer.Owner()->Name() == "Shadow";
}

} // namespace

void TilePlaceableMB::Describe(Type<TilePlaceableMB>& type) {
    type.Base<ShopPlaceableMB>().Field("model", &TilePlaceableMB::m_model);
}

Ref<TilePlaceable> TilePlaceableMB::EditTile() const {
    return Cast<TilePlaceable>(EditPlaceable);
}

Ref<TilePlaceable> TilePlaceableMB::LogicTile() const {
    return Cast<TilePlaceable>(LogicPlaceable);
}

void TilePlaceableMB::OnWake() {
    ShopPlaceableMB::OnWake();
    MakeModel(m_model, GetTransform().Get());
    std::optional<Box> bounds;
    for (const Handle<MeshRenderer>& renderer : FindAllInChildren<MeshRenderer>(Inactive::Include)) {
        if (IsShadow(*renderer)) {
            m_shadow = renderer;
            continue;
        }
        m_renderers.push_back(renderer);
        const Extent& extent = renderer->LocalExtent();
        const Box part{.center = (extent.min + extent.max) * 0.5f + renderer->GetTransform()->LocalPosition(),
                       .size = extent.max - extent.min};
        if (!bounds) {
            bounds = part;
        } else {
            const Vector3 low = glm::min(bounds->center - bounds->size * 0.5f, part.center - part.size * 0.5f);
            const Vector3 high = glm::max(bounds->center + bounds->size * 0.5f, part.center + part.size * 0.5f);
            bounds = Box{.center = (low + high) * 0.5f, .size = high - low};
        }
    }
    if (!bounds) {
        return;
    }
    const Handle<Collider> collider = Owner()->Add<Collider>();
    collider->SetBounds(*bounds);
    collider->SetLayer(std::string(ShopObjectLayer));
    m_colliders.push_back(collider);
    // Customers walk round the furniture; the box is fitted to the piece's tiles once it has them.
    NavMeshObstacle = Owner()->Add<NavObstacle>();
    NavMeshObstacle->SetBounds(*bounds);
}

std::vector<Box> TilePlaceableMB::ObstacleBoxes(const std::vector<Point>& localTiles, float tileSize, float radius,
                                                const Box& model) {
    if (localTiles.empty()) {
        return {};
    }
    // Runs of tiles side by side, row by row; a run with the same ends as one in the row before grows that one.
    std::map<int, std::set<int>> rows;
    for (const Point point : localTiles) {
        rows[point.y].insert(point.x);
    }
    struct Span {
        int left, right, front, back;
    };
    std::vector<Span> spans;
    std::vector<size_t> previousRow;
    for (const auto& [y, columns] : rows) {
        std::vector<size_t> thisRow;
        for (auto it = columns.begin(); it != columns.end();) {
            const int left = *it;
            int right = left;
            for (++it; it != columns.end() && *it == right + 1; ++it) {
                ++right;
            }
            const auto above = std::ranges::find_if(previousRow, [&](size_t index) {
                return spans[index].back == y - 1 && spans[index].left == left && spans[index].right == right;
            });
            if (above != previousRow.end()) {
                spans[*above].back = y;
                thisRow.push_back(*above);
            } else {
                spans.push_back({.left = left, .right = right, .front = y, .back = y});
                thisRow.push_back(spans.size() - 1);
            }
        }
        previousRow = std::move(thisRow);
    }

    // The view stands on the mean of its tiles' centres and turns with the piece, so in its own space the tiles lie
    // round that mean whatever the orientation. Models may reach past their tiles; walkers only keep off the tiles.
    Vector2 mean;
    for (const Point point : localTiles) {
        mean += Vector2(static_cast<float>(point.x), static_cast<float>(point.y));
    }
    mean /= static_cast<float>(localTiles.size());
    std::vector<Box> boxes;
    for (const Span& span : spans) {
        const Vector2 low(static_cast<float>(span.left), static_cast<float>(span.front));
        const Vector2 high(static_cast<float>(span.right), static_cast<float>(span.back));
        const Vector2 middle = ((low + high) * 0.5f - mean) * tileSize;
        // The floor is cut the walkers' radius round each box: the cut, not the box, is what must match the tiles.
        const Vector2 size = glm::max((high - low + 1.0f) * tileSize - 2.0f * radius, Vector2(0));
        boxes.push_back({.center = {middle.x, model.center.y, middle.y}, .size = {size.x, model.size.y, size.y}});
    }
    return boxes;
}

void TilePlaceableMB::FitObstacleToTiles(float tileSize) {
    const Ref<TilePlaceable> tile = EditTile();
    const OrderedSet<Point>& tiles = tile->GlobalOccupiedGridTiles();
    if (!NavMeshObstacle || tiles.empty()) {
        return;
    }
    std::vector<Point> local;
    for (const Point global : tiles) {
        local.push_back(tile->GetLocalPoint(global));
    }
    const float radius = Navigation::Current().Mesh().GetSettings().agentRadius;
    const std::vector<Box> boxes = ObstacleBoxes(local, tileSize, radius, NavMeshObstacle->Bounds());
    // A piece that is not a rectangle takes one more box for each further rectangle of its tiles.
    while (m_moreObstacles.size() + 1 < boxes.size()) {
        const Handle<NavObstacle> more = Owner()->Add<NavObstacle>();
        more->SetEnabled(NavMeshObstacle->IsEnabled());
        m_moreObstacles.push_back(more);
    }
    NavMeshObstacle->SetBounds(boxes[0]);
    for (size_t i = 1; i < boxes.size(); ++i) {
        m_moreObstacles[i - 1]->SetBounds(boxes[i]);
    }
}

void TilePlaceableMB::SetObstacleEnabled(bool enabled) {
    if (NavMeshObstacle) {
        NavMeshObstacle->SetEnabled(enabled);
    }
    for (const Handle<NavObstacle>& more : m_moreObstacles) {
        more->SetEnabled(enabled);
    }
}

std::vector<Handle<NavObstacle>> TilePlaceableMB::Obstacles() const {
    std::vector<Handle<NavObstacle>> all;
    if (NavMeshObstacle) {
        all.push_back(NavMeshObstacle);
        all.insert(all.end(), m_moreObstacles.begin(), m_moreObstacles.end());
    }
    return all;
}

void TilePlaceableMB::SetCollidersEnabled(bool enabled) {
    for (const Handle<Collider>& collider : m_colliders) {
        collider->SetEnabled(enabled);
    }
}

void TilePlaceableMB::SetOccupiedFloorsDirty() const {
    const Ref<const TileRegistry> tiles = RoomModuleControllerMB::TileMBs();
    for (const Point point : EditTile()->GlobalOccupiedGridTiles()) {
        if (const Ptr<const Handle<ShopGridTile>> tile = tiles->Find(point); tile && *tile) {
            (*tile)->FloorIsDirty = true;
        }
    }
}

void TilePlaceableMB::ResetToOrgOrientationAndPos() {
    EditPlaceable->SetOrientation(LogicPlaceable->Orientation());
    EditPlaceable->SetPosition(LogicPlaceable->Position());
}

void TilePlaceableMB::EnableShadow(bool enabled) {
    if (m_shadow) {
        m_shadow->SetEnabled(enabled);
    }
}

void TilePlaceableMB::SetVisibility(bool visible, bool doShadow) {
    EnableRenderers(visible);
    if (doShadow && m_shadow) {
        m_shadow->Owner()->SetActive(IsEnabled());
    }
}

} // namespace Velmor
