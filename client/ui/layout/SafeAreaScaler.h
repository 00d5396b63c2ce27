#pragma once

#include "client/ui/layout/SafeAreaController.h"
#include "platform/ui/UiRect.h"

namespace Velmor {

/// Stretches its rectangle over the safe area. It keeps its own offset only at the edges where that meets the screen's.
class SafeAreaScaler final : public SafeAreaController<UiRect> {
public:
    static void Describe(Type<SafeAreaScaler>& type);

private:
    void OnWake() override;
    void OnSafeAreaChanged(Rect safeArea) override;

    Vector2 m_orgOffsetMin;
    Vector2 m_orgOffsetMax;
};

} // namespace Velmor
