#pragma once

#include <vector>

#include "engine/base/StateEvent.h"
#include "engine/data/base/IdentifierDictionary.h"
#include "engine/state/craft/CraftRecipeRecord.h"

namespace Velmor {

/// The recipes that the player knows.
class RecipeInventory final : public SingletonState {
public:
    using RecipeAddedDelegate = StateEvent<Ref<CraftRecipeRecord>>;

    static inline RecipeAddedDelegate OnRecipeAdded;

    static void Describe(Type<RecipeInventory>& type);

    /// Rebuilds the index from the list.
    void Init();

    /// Does nothing for a recipe that is known already.
    void AddCraftRecipeRecord(const Ref<CraftRecipeRecord>& record);
    void CallUnlockRecipeEvents(const Ref<CraftRecipeRecord>& unlockedRecipe) const;

    // None for a recipe that the player does not know.
    Ref<CraftRecipeRecord> GetRecord(Ptr<const CraftRecipe> craftRecipe) const;
    Ref<CraftRecipeRecord> GetRecord(int craftRecipeId) const;
    Ref<CraftRecipeRecord> GetRecordByCraftedResource(Ptr<const Resource> resource) const;

    int GetRecordsCount() const;
    /// The goods of the three recipes crafted last, latest first. Recipes never crafted fill the list.
    std::vector<Ptr<const Resource>> GetRecentlyCrafted() const;

    /// In the order in which they were learned.
    std::vector<Ref<CraftRecipeRecord>> playerCraftRecipes;
    BaseDataIndexedDictionary<CraftRecipe, Ref<CraftRecipeRecord>> playerCraftRecipesDict;
};

} // namespace Velmor
