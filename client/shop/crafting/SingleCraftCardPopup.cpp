/*
 * Turns a resource into the recipe that crafts it, then into the save's record of that recipe,
 * which fills the card; when either lookup fails, the window hides instead.
 */
#include "client/shop/crafting/SingleCraftCardPopup.h"

#include "client/shop/crafting/CraftingMenuItemDisplay.h"
#include "core/Type.h"
#include "engine/data/resources/CraftRecipe.h"
#include "engine/save/CraftSaveData.h"
#include "engine/state/craft/CraftRecipeRecord.h"
#include "engine/state/craft/RecipeInventory.h"
#include "platform/assets/Authoring.h"

namespace Velmor {

void SingleCraftCardPopup::Describe(Type<SingleCraftCardPopup>& type) {
    type.Base<Window>().Field("m_craftingMenuItemDisplay", &SingleCraftCardPopup::m_craftingMenuItemDisplay);
}

void SingleCraftCardPopup::Setup(Ptr<const Resource> resource) {
    const Ptr<const CraftRecipe> recipe = CraftRecipe::GetCraftRecipeFromResourceCrafted(resource);
    // A resource without a recipe skips the lookup, so one test of the record covers both misses.
    const Ref<CraftRecipeRecord> record =
        recipe ? CraftSaveData::Instance().recipeInventory->GetRecord(recipe) : nullptr;
    if (!record) {
        Hide();
        return;
    }
    m_craftingMenuItemDisplay->SetItem(record, [](auto&, const auto&) {});
}

void SingleCraftCardPopup::SetupSample() {
    // Builds a fresh record for the first recipe, so it needs a loaded recipe but no saved one.
    m_craftingMenuItemDisplay->SetItem(MakeRef<CraftRecipeRecord>(CraftRecipe::instances.Values().at(0)),
                                       [](auto&, const auto&) {});
}

} // namespace Velmor
