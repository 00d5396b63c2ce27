#pragma once

#include "platform/scene/Transform.h"

namespace Velmor {

class Button;
class Image;
class UITimer;

/// The energy menu's way to the scratch boxes, or the wait until the next may be opened.
class FreeEnergyScratchDisplay final : public Component {
public:
    static void Describe(Type<FreeEnergyScratchDisplay>& type);

    void UpdateUI();
    /// Shows the button and its mark only while a box can be opened.
    void CheckActive();
    void OnButtonClicked();

    Handle<Button> m_button;

private:
    void OnEnable() override;
    void OnDisable() override;

    Handle<UITimer> m_uiTimer;
    Handle<Image> m_notifImage;
};

} // namespace Velmor
