/*
 * Connects a controller to the orientation events while it is enabled, and leaves applying the
 * setting to the derived class.
 */
#include "client/ui/orientation/OrientationController.h"

#include "platform/assets/Authoring.h"

namespace Velmor {

void OrientationController::Describe(Type<OrientationController>& type) {
    type.Base<Component>();
}

void OrientationController::OnEnable() {
    m_isEnableCall = true;
    // Calls the listener before returning if an orientation is known, so the flag has to be raised
    // around this call.
    OrientationManager::AddOrientationListener(this, &OrientationController::OnOrientationChangedInternal);
    m_isEnableCall = false;
}

void OrientationController::OnDisable() {
    OrientationManager::RemoveOrientationListener(this, &OrientationController::OnOrientationChangedInternal);
}

void OrientationController::OnOrientationChangedInternal(ScreenOrientation orientation) {
    OnOrientationChanged(orientation);
    OnUpdate.Raise(orientation);
}

} // namespace Velmor
