#pragma once

#include "client/ui/pointer/OnMouseBehaviour.h"
#include "engine/data/board/grid/Point.h"

namespace Velmor {

class MeshRenderer;
class ShopControllerMB;

/// Something of the shop floor that the player picks up and drags: a piece of furniture, a room module, the floor
/// selector. A press on a selected one becomes a drag in the next frame and follows the finger, lifted a little; a
/// release that was no drag is a quick tap when the object was not selected.
class ShopDraggableMB : public OnMouseBehaviour {
public:
    using TouchHandler = Event<ShopDraggableMB&>;

    static void Describe(Type<ShopDraggableMB>& type);

    /// Its tile on the floor.
    virtual Point Position() const = 0;

    void Setup(Handle<ShopControllerMB> controller) { m_controller = std::move(controller); }
    /// A selected object keeps its press while it is dragged; any other loses it, so that a pan is no tap.
    void SetSelected(bool selected) {
        m_isSelected = selected;
        m_cancelIsPressedOnMouseDrag = !selected;
    }
    bool IsSelected() const { return m_isSelected; }
    bool IsDragging() const { return m_isDragging; }
    void SetIsDragging(bool dragging) { m_isDragging = dragging; }
    void EnableRenderers(bool visible);
    /// Ends a drag as a drop.
    void CancelDrag() { SetIsPressed(false); }
    void MouseDownSlow();
    const std::vector<Handle<MeshRenderer>>& Renderers() const { return m_renderers; }

    TouchHandler OnTouchDownSlow;
    TouchHandler OnTouchUpQuick;
    TouchHandler OnTouchUpSlow;

protected:
    void MouseDown() override;
    void MouseUp() override;
    void MouseExit() override;
    void MouseCanceled() override;
    void Update() override;

    /// In tiles.
    Vector3 m_dragOffset{0, 0.25f, 0};
    std::vector<Handle<MeshRenderer>> m_renderers;
    Handle<ShopControllerMB> m_controller;

private:
    bool m_isDragging = false;
    bool m_isFast = true;
    bool m_isSelected = false;
};

} // namespace Velmor
