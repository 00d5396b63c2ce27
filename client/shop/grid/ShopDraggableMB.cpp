/*
 * Tells taps from drags and raises the touch events that go with them. MouseDown arms m_isFast,
 * the next Update turns that into a slow press through MouseDownSlow, and later updates move the
 * object through its controller while m_isDragging holds. MouseUp or MouseCanceled then ends the
 * drag with OnTouchUpSlow.
 */
#include "client/shop/grid/ShopDraggableMB.h"

#include "client/frame/input/EventSystemController.h"
#include "client/frame/state/StateManager.h"
#include "client/shop/grid/ShopControllerMB.h"
#include "platform/assets/Authoring.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/TouchCameraController.h"

namespace Velmor {
namespace {

const std::vector<std::string> BlockingStates{"WindowManager", "CustomerCanvas"};

} // namespace

void ShopDraggableMB::Describe(Type<ShopDraggableMB>& type) {
    type.Base<OnMouseBehaviour>()
        .Field("m_dragOffset", &ShopDraggableMB::m_dragOffset)
        .OptionalField("m_renderers", &ShopDraggableMB::m_renderers);
}

void ShopDraggableMB::EnableRenderers(bool visible) {
    for (const Handle<MeshRenderer>& renderer : m_renderers) {
        if (renderer) {
            renderer->SetEnabled(visible);
        }
    }
}

void ShopDraggableMB::MouseDown() {
    if (StateManager::HasAny(BlockingStates)) {
        SetIsPressed(false);
        return;
    }
    if (m_isSelected) {
        TouchCameraController::BeginObjectDrag();
    }
    m_isFast = true;
}

void ShopDraggableMB::MouseDownSlow() {
    if (m_isSelected) {
        m_isDragging = true;
        OnTouchDownSlow.Raise(*this);
    }
    // Clearing the flag, selected or not, stops Update from starting the same press again in the
    // following frames.
    m_isFast = false;
}

void ShopDraggableMB::Update() {
    if (IsPressed() && m_isFast) {
        MouseDownSlow();
    }
    if (m_isDragging && m_controller) {
        // It stays on the floor where the finger left it for the controls, and is let go there.
        if (!EventSystemController::IsPointerOverUI()) {
            m_controller->UpdateObjectDrag();
            const Ptr<Transform> transform = GetTransform().Get();
            // The lift is added after the controller's update, to the position as it then stands:
            // 0.25 tiles at a tile size of 0.5 raise it by 0.125.
            transform->SetPosition(transform->Position() + m_dragOffset * m_controller->TileSize);
        }
    }
}

void ShopDraggableMB::MouseUp() {
    if (StateManager::HasState("WindowManager")) {
        return;
    }
    if (IsPressed() || m_isSelected) {
        if (m_isSelected) {
            // The flag is cleared before the event, so listeners already see IsDragging() as
            // false. A selected object released without a drag raises nothing.
            if (std::exchange(m_isDragging, false)) {
                OnTouchUpSlow.Raise(*this);
            }
        } else {
            OnTouchUpQuick.Raise(*this);
        }
    }
    m_isDragging = false;
}

void ShopDraggableMB::MouseExit() {
    if (!m_isSelected) {
        SetIsPressed(false);
    }
}

void ShopDraggableMB::MouseCanceled() {
    if (m_isSelected && m_isDragging) {
        m_isDragging = false;
        OnTouchUpSlow.Raise(*this);
    }
}

} // namespace Velmor
