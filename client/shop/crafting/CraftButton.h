#pragma once

#include "engine/data/resources/Resource.h"
#include "platform/scene/Component.h"

namespace Velmor {

class CraftRecipe;

/// The HUD's crafting button. This form holds only the target that the next opening of the crafting menu goes to.
class CraftButton final : public Component {
public:
    static void Describe(Type<CraftButton>& type);

    /// Opens the crafting menu at the target, which it then clears.
    void ShowCraftingMenu();

    Ptr<const CraftRecipe> m_targetRecipe;
    CraftCategory m_targetCategory = CraftCategory::NONE;
};

} // namespace Velmor
