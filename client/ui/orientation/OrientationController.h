#pragma once

#include "client/ui/orientation/OrientationManager.h"

namespace Velmor {

/// Holds one setting for landscape and one for portrait, and applies the one that fits the screen.
class OrientationController : public Component {
public:
    using UpdateDelegate = Event<ScreenOrientation>;

    static void Describe(Type<OrientationController>& type);

    /// Records the element's present values as that orientation's setting.
    virtual void SetCurrentValuesToOrientation(ScreenOrientation orientation) = 0;

    /// After a setting was applied.
    UpdateDelegate OnUpdate;

protected:
    virtual void SetupOnStart() {}
    virtual void OnDestroyInternal() {}
    virtual void OnOrientationChanged(ScreenOrientation orientation) = 0;

    /// The setting is being applied because the controller was enabled, and not because the screen turned.
    bool IsEnableCall() const { return m_isEnableCall; }

private:
    void OnEnable() final;
    void OnDisable() final;
    void OnStart() final { SetupOnStart(); }
    void OnDestroy() final { OnDestroyInternal(); }
    void OnOrientationChangedInternal(ScreenOrientation orientation);

    bool m_isEnableCall = true;
};

} // namespace Velmor
