#pragma once

#include "platform/scene/Component.h"

namespace Velmor {

struct WalkableArea;

/// Gives Navigation its walkable area while it is enabled: a room of `size` tiles from tile (0, 0), walled all round,
/// with doors on the tiles where the objects of `doors` stand.
class FloorPlan final : public Component {
public:
    static void Describe(Type<FloorPlan>& type);

    void Fill(WalkableArea& area) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 m_size{1, 1};
    std::vector<Handle<Transform>> m_doors;
};

} // namespace Velmor
