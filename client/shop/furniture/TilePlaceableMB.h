#pragma once

#include <vector>

#include "client/shop/grid/ShopPlaceableMB.h"
#include "platform/math/Ray.h"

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
    /// Fits the walkers' boxes to the tiles the piece covers, each `tileSize` across, keeping the model's height: one
    /// box for a rectangle of tiles, more for other shapes.
    void FitObstacleToTiles(float tileSize);
    /// Switches every box of the piece on or off.
    void SetObstacleEnabled(bool enabled);
    /// `NavMeshObstacle` first, then the further boxes of a piece that is not a rectangle.
    std::vector<Handle<NavObstacle>> Obstacles() const;
    /// Boxes in the view's own space whose cuts, `radius` wider all round, cover the tiles of a footprint given in the
    /// piece's own grid and nothing else: tiles side by side in a row make one box, and equal rows one behind the
    /// other grow it. Height comes from `model`.
    static std::vector<Box> ObstacleBoxes(const std::vector<Point>& localTiles, float tileSize, float radius,
                                          const Box& model);
    const std::vector<Handle<Collider>>& Colliders() const { return m_colliders; }

    Handle<NavObstacle> NavMeshObstacle;

protected:
    void OnWake() override;

private:
    /// The model that its parts come from.
    std::string m_model;
    Handle<MeshRenderer> m_shadow;
    std::vector<Handle<Collider>> m_colliders;
    /// The boxes after the first, for a piece that is not a rectangle.
    std::vector<Handle<NavObstacle>> m_moreObstacles;
};

} // namespace Velmor
