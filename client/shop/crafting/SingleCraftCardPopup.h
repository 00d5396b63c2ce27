#pragma once

#include "client/ui/windows/Window.h"

namespace Velmor {

class CraftingMenuItemDisplay;
class Resource;

/// One recipe card, for a good chosen in the inventory.
class SingleCraftCardPopup final : public Window {
public:
    static void Describe(Type<SingleCraftCardPopup>& type);

    /// Closes again for a good that no recipe of the player's makes.
    void Setup(Ptr<const Resource> resource);
    void SetupSample() override;

private:
    Handle<CraftingMenuItemDisplay> m_craftingMenuItemDisplay;
};

} // namespace Velmor
