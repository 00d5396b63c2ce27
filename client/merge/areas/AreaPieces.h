#pragma once

#include "client/ui/pointer/OnMouseBehaviour.h"
#include "engine/data/board/grid/GridTile.h"

namespace Velmor {

class CloudLockManager;
struct Sprite;
class SpriteRenderer;
class SpriteRendererColorTween;

/// The puff of mist on one tile of a closed area.
class AreaPiece : public OnMouseBehaviour {
public:
    static void Describe(Type<AreaPiece>& type);

    /// A piece well inside its area may billow over its neighbours.
    void Setup(Handle<CloudLockManager> manager, Ptr<const GridTile> tile, bool isInside);
    virtual void Tap() = 0;
    /// Starts to melt away, and gives the seconds that it will take.
    float DoUnlock();

protected:
    Handle<SpriteRenderer> m_sprite;
    Handle<CloudLockManager> m_cloudLockManager;
    Ptr<const GridTile> m_gridTile;

private:
    void MouseUp() override;

    std::string m_unlockSortingLayerName;
    Handle<SpriteRendererColorTween> m_colorTween;
    float m_minDurationModifier = 0.75f;
    float m_maxDurationModifier = 1.15f;
    /// Each tile takes one, so that a bank of mist shows no pattern.
    std::vector<Ptr<const Sprite>> m_shapes;
    /// Treetops and roofs that show here and there, deep in the mist.
    std::vector<Ptr<const Sprite>> m_glimpses;
};

/// A piece of a cloud.
class CloudAreaMB final : public AreaPiece {
public:
    /// What a tap does: nothing, a refusal, or a try at lifting the cloud.
    enum class State { Locked, Clickable, Unlocked };

    static void Describe(Type<CloudAreaMB>& type);

    void Tap() override;
    /// Tints it as ready to be lifted.
    void Highlight();

    State m_canClick = State::Locked;
};

/// A piece of an area that is for sale.
class LockedAreaMB final : public AreaPiece {
public:
    static void Describe(Type<LockedAreaMB>& type);

    void Tap() override;
};

} // namespace Velmor
