#pragma once

#include "engine/data/board/grid/GridTile.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Transform.h"

namespace Velmor {

class SpriteRenderer;

/// A kind of ground, and the round patches of the island that it covers.
struct GroundKind {
    static void Describe(Type<GroundKind>& type);

    bool Covers(Point point) const;

    /// For the dark and the light squares of the chequer. Each tile takes one of its list, always the same.
    std::vector<Ptr<const Sprite>> dark;
    std::vector<Ptr<const Sprite>> light;
    Ptr<const Sprite> cliff;
    /// Board x and y, and a radius in tiles. Without any it lies everywhere.
    std::vector<Vector3> patches;
};

/// The kinds of ground of the island. A tile has the first that covers it.
class IslandGround final : public Component {
public:
    static void Describe(Type<IslandGround>& type);

    const GroundKind& At(Point point) const;

private:
    std::vector<GroundKind> m_kinds;
};

/// The look of one tile, which faces the camera: its ground, the cliff and surf of a coast, and the weeds that cover it
/// while it is blocked. It takes its ground from the IslandGround above it.
class TileScenery final : public Component {
public:
    static void Describe(Type<TileScenery>& type);

    void Dress(const GridTile& tile);
    /// The weeds fade away.
    void Unblock() const;

private:
    Handle<SpriteRenderer> m_ground;
    Handle<SceneObject> m_coastTemplate;
    Handle<SpriteRenderer> m_weedsTemplate;
    float m_unblockSeconds = 0.6f;

    Handle<SpriteRenderer> m_weeds;
};

} // namespace Velmor
