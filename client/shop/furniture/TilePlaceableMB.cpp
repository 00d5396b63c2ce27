#include "client/shop/furniture/TilePlaceableMB.h"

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

void TilePlaceableMB::FitObstacleToTiles(float tileSize) {
    const Ref<TilePlaceable> tile = EditTile();
    const OrderedSet<Point>& tiles = tile->GlobalOccupiedGridTiles();
    if (!NavMeshObstacle || tiles.empty()) {
        return;
    }
    // The view stands on the mean of its tiles' centres and turns with the piece, so in its own space the tiles lie
    // round that mean whatever the orientation. Models may reach past their tiles; walkers only keep off the tiles.
    Vector2 low(std::numeric_limits<float>::max());
    Vector2 high(std::numeric_limits<float>::lowest());
    Vector2 sum;
    for (const Point global : tiles) {
        const Point local = tile->GetLocalPoint(global);
        const Vector2 point(static_cast<float>(local.x), static_cast<float>(local.y));
        low = glm::min(low, point);
        high = glm::max(high, point);
        sum += point;
    }
    const Vector2 middle = ((low + high) * 0.5f - sum / static_cast<float>(tiles.size())) * tileSize;
    // The floor is cut the walkers' radius round the box: the cut, not the box, is what must match the tiles.
    const float radius = Navigation::Current().Mesh().GetSettings().agentRadius;
    const Vector2 size = glm::max((high - low + 1.0f) * tileSize - 2.0f * radius, Vector2(0));
    const Box& model = NavMeshObstacle->Bounds();
    NavMeshObstacle->SetBounds(
        {.center = {middle.x, model.center.y, middle.y}, .size = {size.x, model.size.y, size.y}});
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
