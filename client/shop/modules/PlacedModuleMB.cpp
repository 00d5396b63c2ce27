/*
 * Shows one room module through its tile views. The edit module holds the place being tried out
 * and the logic module the settled one; tile points are worked out from the edit module, so that
 * must be set before UpdateTilePositions runs. Colliders are made on first use and kept from then
 * on.
 */
#include "client/shop/modules/PlacedModuleMB.h"

#include "client/shop/grid/ShopGridTile.h"
#include "engine/state/shop/PlacedShopObject.h"
#include "platform/assets/Authoring.h"
#include "platform/input/Collider.h"
#include "platform/world/MeshRenderer.h"

namespace Velmor {

void PlacedModuleMB::Describe(Type<PlacedModuleMB>& type) {
    type.Base<ShopPlaceableMB>();
}

Ref<PlacedModule> PlacedModuleMB::EditModule() const {
    return Cast<PlacedModule>(EditPlaceable);
}

Ref<PlacedModule> PlacedModuleMB::LogicModule() const {
    return Cast<PlacedModule>(LogicPlaceable);
}

void PlacedModuleMB::ResetToOrgOrientationAndPos() {
    // The edit module is put back first, since UpdateTilePositions reads its orientation and
    // position.
    EditPlaceable->SetOrientation(LogicPlaceable->Orientation());
    EditPlaceable->SetPosition(LogicPlaceable->Position());
    UpdateTilePositions();
    SetTilesDirty();
}

void PlacedModuleMB::UpdateTilePositions() {
    for (const auto& [local, tile] : TileMBs) {
        tile->Position = EditPlaceable->GetTranslatedPoint(local);
    }
}

// Only marks floors and walls as out of date; nothing is redrawn here.
void PlacedModuleMB::SetTilesDirty() {
    for (const auto& [local, tile] : TileMBs) {
        tile->FloorIsDirty = true;
        tile->WallsAreDirty = true;
    }
}

void PlacedModuleMB::EnableColliders(bool enable) {
    // Disabling before any boxes exist does nothing, so a module that is never enabled never gets
    // any. The first enabling builds them, and later calls only switch them.
    if (m_colliders) {
        for (const auto& [tile, collider] : *m_colliders) {
            collider->SetEnabled(enable);
        }
    } else if (enable) {
        GenerateColliders();
    }
}

void PlacedModuleMB::GenerateColliders() {
    m_colliders.emplace();
    for (const auto& [local, tile] : TileMBs) {
        // The boxes sit on the module's own object and not on the tiles, so they don't follow a
        // tile that moves; UpdateColliders fits them again.
        const Handle<Collider> collider = Owner()->Add<Collider>();
        FitCollider(*collider, *tile);
        m_colliders->emplace_back(tile, collider);
    }
}

void PlacedModuleMB::UpdateColliders() {
    // Without boxes there is nothing to fit: GenerateColliders measures the tiles as they stand
    // when it runs.
    if (m_colliders) {
        for (const auto& [tile, collider] : *m_colliders) {
            FitCollider(*collider, *tile);
        }
    }
}

void PlacedModuleMB::FitCollider(Collider& collider, const ShopGridTile& tile) {
    // A box over the tile's floor, in the module view's space.
    const Transform& transform = *tile.GetTransform();
    const Box bounds = tile.FloorRenderer()->WorldBounds();
    const Vector3 scale = transform.LocalScale();
    collider.SetBounds({.center = bounds.center * scale - transform.Position() + transform.LocalPosition(),
                        .size = glm::abs(transform.LocalRotation() * (bounds.size * scale))});
}

void PlacedModuleMB::EnableEditRenderers(bool enabled) {
    for (const auto& [local, tile] : TileMBs) {
        tile->EditRenderer()->SetEnabled(enabled);
    }
}

void PlacedModuleMB::SetFloorColors(std::optional<Color> color) {
    for (const auto& [local, tile] : TileMBs) {
        if (color) {
            tile->SetFloorColor(*color);
        } else {
            tile->ResetFloorColor();
        }
    }
}

void PlacedModuleMB::SetWallsEnabled(bool enabled) {
    for (const auto& [local, tile] : TileMBs) {
        tile->SetWallParentActive(enabled);
    }
}

} // namespace Velmor
