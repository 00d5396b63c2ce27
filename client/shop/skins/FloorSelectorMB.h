#pragma once

#include <optional>

#include "client/shop/grid/ShopDraggableMB.h"

namespace Velmor {

/// The square that floor-skin mode drags over the floor: it previews its skin on the tiles below it, and grows from its
/// corner towards +x and +y.
class FloorSelectorMB final : public ShopDraggableMB {
public:
    static void Describe(Type<FloorSelectorMB>& type);

    Point Position() const override { return m_point; }
    void SetSkin(int id) { SkinID = id; }
    void SetPosition(Point point) { m_point = point; }
    void SetSize(int dimension);

    int SkinID = 0;
    std::vector<Point> LocalPoints{{0, 0}};
    int CurrentDimension = 1;

private:
    Point m_point;
    std::optional<Vector3> m_orgScale;
};

} // namespace Velmor
