#pragma once

#include "client/ui/orientation/OrientationManager.h"

namespace Velmor {

/// Fits a component of its object to the part of the screen that no notch covers.
template <class T>
class SafeAreaController : public Component {
protected:
    virtual void OnSafeAreaChanged(Rect safeArea) = 0;

    void OnWake() override {
        if (!m_target) {
            m_target = Require<T>();
        }
    }
    void OnEnable() override {
        if (m_updateInOnEnable) {
            OnSafeAreaChanged(OrientationManager::SafeArea());
        }
    }
    void OnStart() override { OrientationManager::AddSafeAreaListener(this, &SafeAreaController::OnSafeAreaChanged); }

    Handle<T> m_target;
    bool m_updateInOnEnable = false;
};

} // namespace Velmor
