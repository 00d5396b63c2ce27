#pragma once

#include "platform/scene/Component.h"

namespace Velmor {

/// Delete mode, in which a tap digs an item up, and the panel that says so.
class DeleteGridItemUI final : public Component {
public:
    static void Describe(Type<DeleteGridItemUI>& type);

    void Show();
    void Hide();

private:
    void OnWake() override;
    void OnBackButtonClicked();

    Handle<SceneObject> m_parent;
};

/// The button of the HUD that takes the shovel up.
class ShovelButton final : public Component {
public:
    static void Describe(Type<ShovelButton>& type);

    void Click() { m_uiParent->Show(); }

private:
    Handle<DeleteGridItemUI> m_uiParent;
};

} // namespace Velmor
