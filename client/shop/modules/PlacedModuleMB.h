#pragma once

#include "client/shop/grid/ShopPlaceableMB.h"
#include "core/OrderedMap.h"

namespace Velmor {

class Collider;
class PlacedModule;
class ShopGridTile;

/// The view of one room module of the shop: the tile views of its floor, by the module's own unturned points, and
/// the boxes over them by which module mode picks it.
class PlacedModuleMB final : public ShopPlaceableMB {
public:
    static void Describe(Type<PlacedModuleMB>& type);

    Ref<PlacedModule> EditModule() const;
    Ref<PlacedModule> LogicModule() const;

    void ResetToOrgOrientationAndPos();
    /// Each tile's point follows the edit module, as the server has confirmed it.
    void UpdateTilePositions();
    void SetTilesDirty();
    void EnableColliders(bool enable);
    void UpdateColliders();
    void EnableEditRenderers(bool enabled);
    /// None gives each tile its own floor colour back.
    void SetFloorColors(std::optional<Color> color);
    void SetWallsEnabled(bool enabled);

    OrderedMap<Point, Handle<ShopGridTile>> TileMBs;

private:
    void GenerateColliders();
    static void FitCollider(Collider& collider, const ShopGridTile& tile);

    /// One for each tile, made when first needed.
    std::optional<std::vector<std::pair<Handle<ShopGridTile>, Handle<Collider>>>> m_colliders;
};

} // namespace Velmor
