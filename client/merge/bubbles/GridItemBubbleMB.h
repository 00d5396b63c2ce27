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
    /// Shows the first item.
    void UpdateSprite();

    Ref<GridItemBubble> m_itemBubble;

private:
    void OnStart() override;
    void OnDestroy() override;
    void MouseDown() override;
    void MouseDrag() override;
    void MouseUp() override;
    void MouseCanceled() override;

    bool IsStillATap() const;
    /// After a release: it bursts, or shows what is left.
    void ShowRelease();

    Handle<SpriteRenderer> m_sprite;
    float m_dragPreventClickDelay = 0.1f;
    AssetReference m_popSound;
    AssetReference m_popEffect;

    DateTime m_mouseDownTime = TimeWrapper::MinValue;
    bool m_hasPressedMouseDown = false;
    bool m_isHeld = false;
};

} // namespace Velmor
