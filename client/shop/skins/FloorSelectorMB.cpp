/*
 * Resizes the floor selector, keeping its scale and the tile offsets it covers in step.
 */
#include "client/shop/skins/FloorSelectorMB.h"

#include "platform/assets/Authoring.h"

namespace Velmor {

void FloorSelectorMB::Describe(Type<FloorSelectorMB>& type) {
    type.Base<ShopDraggableMB>();
}

void FloorSelectorMB::SetSize(int dimension) {
    CurrentDimension = dimension;
    // Stored once, so each size multiplies the original scale: size 2 and then 3 gives 3 times,
    // not 6.
    if (!m_orgScale) {
        m_orgScale = GetTransform()->LocalScale();
    }
    LocalPoints.clear();
    for (int i = 0; i < dimension; ++i) {
        for (int j = 0; j < dimension; ++j) {
            LocalPoints.emplace_back(i, j);
        }
    }
    const float size = static_cast<float>(dimension);
    GetTransform()->SetLocalScale({m_orgScale->x * size, m_orgScale->y, m_orgScale->z * size});
}

} // namespace Velmor
