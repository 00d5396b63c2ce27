/*
 * Binds the reward for a player level to the data, and finds the reward that belongs to a given
 * level.
 */
#include "engine/data/player/LevelUpReward.h"

#include "core/Lists.h"
#include "core/Type.h"
#include "engine/data/board/items/GridItemData.h"
#include "engine/data/resources/CraftRecipe.h"

namespace Velmor {

void LevelUpReward::Describe(Type<LevelUpReward>& type) {
    type.Base<BaseData<>>()
        .Namespace("Velmor.KettlewickEngine.Data.PlayerLevelData")
        .Field("Level", &LevelUpReward::Level)
        .Field("ResourceRewards", &LevelUpReward::ResourceRewards)
        .Field("GridItemRewards", &LevelUpReward::GridItemRewards)
        .Field("UnlockedRecipes", &LevelUpReward::UnlockedRecipes)
        .AuthoredAs("recipes")
        .Field("ExtraEnergy", &LevelUpReward::ExtraEnergy);
}

Ptr<const LevelUpReward> LevelUpReward::ForLevel(int level) {
    // Searches in order and takes the first match, so a second reward for the same level is not
    // found. Callers have to check for none before they use the result.
    return FirstOrDefault(instances, [level](Ptr<const LevelUpReward> reward) { return reward->Level == level; });
}

} // namespace Velmor
