#pragma once

#include "client/shop/grid/ShopPlaceableMB.h"

namespace Velmor {

class Collider;
class NavObstacle;
class TilePlaceable;

/// The view of one piece of furniture or one carpet on the shop floor. Its template names the model, whose parts
/// become its renderers; the whole model can be touched, and it carves its box out of the floor that customers walk.
class TilePlaceableMB final : public ShopPlaceableMB {
public:
    static void Describe(Type<TilePlaceableMB>& type);

    /// On the physics layer that taps in edit mode are cast against.
    static constexpr std::string_view ShopObjectLayer = "ShopObject";

    Ref<TilePlaceable> EditTile() const;
    Ref<TilePlaceable> LogicTile() const;

    void SetCollidersEnabled(bool enabled);
    void SetOccupiedFloorsDirty() const;
    void ResetToOrgOrientationAndPos();
    void EnableShadow(bool enabled);
    void SetVisibility(bool visible, bool doShadow);
    /// Fits the walkers' box to the tiles the piece covers, each `tileSize` across, keeping the model's height.
    void FitObstacleToTiles(float tileSize);
    const std::vector<Handle<Collider>>& Colliders() const { return m_colliders; }

    Handle<NavObstacle> NavMeshObstacle;

protected:
    void OnWake() override;

private:
    /// The model that its parts come from.
    std::string m_model;
    Handle<MeshRenderer> m_shadow;
    std::vector<Handle<Collider>> m_colliders;
};

} // namespace Velmor
