/*
 * Declares the assets through which designers give level-up rewards and the tables of player and
 * prestige levels. Each pairs an engine record with its asset type through ScriptableOf, and only
 * the reward keeps members of its own to be mapped.
 */
#pragma once

#include "client/designdata/ResourceScriptable.h"
#include "client/designdata/board/GridItemScriptable.h"
#include "engine/data/player/LevelUpReward.h"
#include "engine/data/player/PlayerLevelData.h"

namespace Velmor {

class CraftRecipeScriptable;

class LevelUpRewardScriptable final : public ScriptableOf<LevelUpReward, LevelUpRewardScriptable> {
public:
    static void Describe(Type<LevelUpRewardScriptable>& type);

    // Fills the record's resources and grid items only. The recipes and the extra energy are not
    // copied here.
    void MapScriptableReferencesToBaseData() override;

    std::vector<ResourceAmountScriptable> m_resourceRewards;
    std::vector<Dispensable<IGridItemScriptable>> m_gridItemRewards;
    std::vector<Ptr<const CraftRecipeScriptable>> m_unlockedRecipes;
    int m_extraEnergy = 0;
};

class PlayerLevelDataScriptable final : public ScriptableOf<PlayerLevelData, PlayerLevelDataScriptable> {
public:
    static void Describe(Type<PlayerLevelDataScriptable>& type);
};

class PrestigeLevelDataScriptable final : public ScriptableOf<PrestigeLevelData, PrestigeLevelDataScriptable> {};

} // namespace Velmor
