#pragma once

#include <vector>

#include "engine/state/resources/ResourceAmount.h"

namespace Velmor {

/// What a recipe gains at one of its levels.
struct CraftBoost {
    enum class CraftBoostType {
        NONE = 0,
        DecreaseCost = 10,
        DecreaseCompletionTime = 11,
        IncreaseSellValue = 20,
        IncreaseQualityChance = 21,
        IncreaseUncommon = 22,
        IncreaseRare = 23,
        IncreaseEpic = 24,
        DoubleCraftChance = 30,
        FreeCraftChance = 31,
        UnlockRecipe = 32,
    };
    BOOST_DESCRIBE_NESTED_ENUM(CraftBoostType, NONE, DecreaseCost, DecreaseCompletionTime, IncreaseSellValue,
                               IncreaseQualityChance, IncreaseUncommon, IncreaseRare, IncreaseEpic, DoubleCraftChance,
                               FreeCraftChance, UnlockRecipe)

    static void Describe(Type<CraftBoost>& type);

    bool operator==(const CraftBoost&) const = default;

    CraftBoostType boostType = CraftBoostType::NONE;
    float boostValue = 0;
    /// The Id of the ingredient for `DecreaseCost`, and of the recipe for `UnlockRecipe`.
    int boostIdentifier = 0;
};

using CraftBoostType = CraftBoost::CraftBoostType;

/// How a good is made at a workbench, and how the recipe improves as it is used.
class CraftRecipe final : public BaseData<CraftRecipe> {
public:
    static inline BaseDataIndexedDictionary<Resource, Ptr<const CraftRecipe>> resourceIndexedCraftRecipies;

    static void Describe(Type<CraftRecipe>& type);
    /// None for a resource that nothing crafts.
    static Ptr<const CraftRecipe> GetCraftRecipeFromResourceCrafted(Ptr<const Resource> resource);

    void AddToBaseData(const FailCallback& failCallback = {}) const override;
    void RemoveInstance() const override;
    void ClearInstances() const override;

    int MaxLevel() const;
    /// The boosts of all levels up to that one.
    std::vector<CraftBoost> CalculateCraftBoosts(int level) const;
    /// The direct ingredients that are really needed, as plain amounts.
    std::vector<ResourceAmount> GetBaseResourceCost() const;
    /// The ingredients, with each crafted one replaced by its own. Amounts are not multiplied or added up.
    std::vector<ResourceAmount> GetAllCostsRecursive() const;
    /// Each resource of GetAllCostsRecursive once.
    std::vector<Ptr<const Resource>> AllUniqueCosts() const;
    float GetBaseRecipeValue() const;

    /// Entry i: the crafts that raise the recipe from level i + 1.
    std::vector<int> craftsNeededToLevelups;
    int recipeTier = 1;
    float UncommonCraftChance = 0;
    float RareCraftChance = 0;
    float EpicCraftChance = 0;
    bool autoUnlock = false;
    float completionTimeMinutes = 0;
    Ptr<const Resource> craftedResource;
    /// Entry i is gained at level i + 1.
    std::vector<CraftBoost> craftBoosts;
    std::vector<ResourceAmount> craftRecipeCosts;
};

} // namespace Velmor
