#pragma once

#include "client/ui/pointer/OnMouseBehaviour.h"
#include "engine/base/TimeWrapper.h"
#include "platform/assets/AssetReference.h"

namespace Velmor {

class GridItemBubble;
class SpriteRenderer;

/// A bubble of items that floats over the board. It can be carried anywhere, and a tap lets out what there is room for.
class GridItemBubbleMB final : public OnMouseBehaviour {
public:
    static void Describe(Type<GridItemBubbleMB>& type);

    /// Also stores the place, in the bubble and in the client's save.
    void Move(Vector3 targetPosition);
    void Click();
    /// Where it is seen, which may be a little aside from its stored place.
    Vector3 HoverPosition() const { return m_hover->Position(); }
    /// Shows the first item.
    void UpdateSprite();

    Ref<GridItemBubble> m_itemBubble;

private:
    void OnStart() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void MouseDown() override;
    void MouseDrag() override;
    void MouseUp() override;
    void MouseCanceled() override;

    bool IsStillATap() const;
    /// After a release: it bursts, or shows what is left.
    void ShowRelease();

    /// Carries the picture and the collider.
    Handle<Transform> m_hover;
    /// How far it may hover aside, across and up or down the screen.
    Vector2 m_hoverReach;
    Handle<SpriteRenderer> m_sprite;
    float m_dragPreventClickDelay = 0.1f;
    AssetReference m_popSound;
    AssetReference m_popEffect;

    DateTime m_mouseDownTime = TimeWrapper::MinValue;
    bool m_hasPressedMouseDown = false;
    bool m_isHeld = false;
    /// Where the camera stood in the last frame, and when the spot was last chosen again.
    Vector3 m_cameraLastFrame;
    Vector3 m_cameraAtSpot;
    /// No spot within reach was better then.
    bool m_spotIsBest = false;
    float m_sinceSpotChecked = 0;
};

} // namespace Velmor
