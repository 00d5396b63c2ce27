#include "client/shop/crafting/CraftButton.h"

#include "engine/data/resources/CraftRecipe.h"
#include "platform/assets/Authoring.h"

namespace Velmor {

void CraftButton::Describe(Type<CraftButton>& type) {
    type.Base<Component>();
}

void CraftButton::ShowCraftingMenu() {
    m_targetRecipe = nullptr;
    m_targetCategory = CraftCategory::NONE;
}

} // namespace Velmor
