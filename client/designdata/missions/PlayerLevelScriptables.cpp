/*
 * Ties the level-up reward and the player level table to their named content fields. A reward is
 * read into the asset's own members, and MapScriptableReferencesToBaseData then turns its
 * resources and grid items into the engine record. The level table needs no such step, because its
 * property reads and writes the record directly.
 */
#include "client/designdata/missions/PlayerLevelScriptables.h"

#include "client/designdata/Link.h"
#include "client/designdata/format/Fields.h"
#include "client/designdata/shop/CraftRecipeScriptable.h"

namespace Velmor {

template const TypeInfo& TypeOf<PrestigeLevelDataScriptable>();

void LevelUpRewardScriptable::Describe(Type<LevelUpRewardScriptable>& type) {
    type.Base<BaseDataScriptable>()
        .Field("rewards", &LevelUpRewardScriptable::m_resourceRewards)
        .Field("items", &LevelUpRewardScriptable::m_gridItemRewards)
        .Refers("recipes", &LevelUpRewardScriptable::m_unlockedRecipes)
        .Refers("extraEnergy", &LevelUpRewardScriptable::m_extraEnergy);
}

void LevelUpRewardScriptable::MapScriptableReferencesToBaseData() {
    m_baseData->ResourceRewards = CreateCosts(m_resourceRewards);
    Link(m_baseData->GridItemRewards, m_gridItemRewards);
}

void PlayerLevelDataScriptable::Describe(Type<PlayerLevelDataScriptable>& type) {
    // Content gives plain experience numbers, one for each step: 100 and 250 become two
    // PlayerLevelStep values in that order. Setting the property replaces the whole list.
    type.Base<BaseDataScriptable>().Property(
        "levels",
        [](const PlayerLevelDataScriptable& asset) {
            return Select(asset.m_baseData->levels, &PlayerLevelStep::NextLevelExperience);
        },
        [](PlayerLevelDataScriptable& asset, const std::vector<int>& experiences) {
            asset.m_baseData->levels = Select(experiences, [](int experience) { return PlayerLevelStep{experience}; });
        });
}

} // namespace Velmor
