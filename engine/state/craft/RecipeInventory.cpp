/*
 * Holds the known recipes twice: in a list, which is the registered field, and in a dictionary by
 * recipe Id that is derived from it. After the list has been filled from outside, Init has to run
 * before a lookup by recipe can find anything. From then on AddCraftRecipeRecord keeps the two in
 * step.
 */
#include "engine/state/craft/RecipeInventory.h"

#include "core/Lists.h"
#include "core/Type.h"
#include "engine/data/resources/CraftData.h"

namespace Velmor {

void RecipeInventory::Describe(Type<RecipeInventory>& type) {
    type.Field("playerCraftRecipes", &RecipeInventory::playerCraftRecipes);
}

void RecipeInventory::Init() {
    playerCraftRecipesDict = ToBaseDataIndexedDictionary(
        playerCraftRecipes, [](const Ref<CraftRecipeRecord>& record) { return record->craftRecipe; });
}

void RecipeInventory::AddCraftRecipeRecord(const Ref<CraftRecipeRecord>& record) {
    // A second record for the same recipe would also raise the event again.
    if (GetRecord(record->craftRecipe)) {
        return;
    }
    playerCraftRecipes.push_back(record);
    playerCraftRecipesDict.Add(*record->craftRecipe, record);
    // Raised once both containers hold the record, so that a listener can already look it up.
    CallUnlockRecipeEvents(record);
}

void RecipeInventory::CallUnlockRecipeEvents(const Ref<CraftRecipeRecord>& unlockedRecipe) const {
    OnRecipeAdded.Raise(unlockedRecipe);
}

Ref<CraftRecipeRecord> RecipeInventory::GetRecord(Ptr<const CraftRecipe> craftRecipe) const {
    return GetRecord(craftRecipe->Id);
}

Ref<CraftRecipeRecord> RecipeInventory::GetRecord(int craftRecipeId) const {
    const Ptr<const Ref<CraftRecipeRecord>> entry = playerCraftRecipesDict.TryGetValue(craftRecipeId);
    return entry ? *entry : nullptr;
}

Ref<CraftRecipeRecord> RecipeInventory::GetRecordByCraftedResource(Ptr<const Resource> resource) const {
    // The dictionary is keyed by recipe, not by good, so this searches the list, and the recipe
    // learned first wins.
    return FirstOrDefault(playerCraftRecipes,
                          [&](const auto& record) { return record->CraftedResource() == resource; });
}

int RecipeInventory::GetRecordsCount() const {
    return CountOf(playerCraftRecipes);
}

std::vector<Ptr<const Resource>> RecipeInventory::GetRecentlyCrafted() const {
    // Sorting a copy keeps playerCraftRecipes in the order of learning.
    std::vector<Ref<CraftRecipeRecord>> latest = playerCraftRecipes;
    SortBy(latest, &CraftRecipeRecord::previouslyCrafted, std::greater());
    // Without the minimum, a player with fewer recipes than the limit would get a list padded with
    // empty records, which the next line would then read.
    latest.resize(std::min(CountOf(latest), CraftData::AmountOfRecentlyCrafted));
    return Select(latest, &CraftRecipeRecord::CraftedResource);
}

} // namespace Velmor
