#pragma once

#include <vector>

#include "engine/state/resources/ResourceAmount.h"

namespace Velmor {

class GridItemData;

/// What the player is given on reaching a level.
class LevelUpReward final : public BaseData<LevelUpReward> {
public:
    static void Describe(Type<LevelUpReward>& type);
    /// None for a level that pays nothing.
    static Ptr<const LevelUpReward> ForLevel(int level);

    int Level = 0;
    std::vector<ResourceAmount> ResourceRewards;
    std::vector<Ptr<const GridItemData>> GridItemRewards;
    std::vector<Ptr<const CraftRecipe>> UnlockedRecipes;
    int ExtraEnergy = 0;
};

} // namespace Velmor
