#include "engine/logic/player/PlayerLogic.h"

#include "engine/data/player/LevelUpReward.h"
#include "engine/logic/craft/CraftLogic.h"
#include "engine/logic/missions/MissionReport.h"
#include "engine/state/board/GridItemBubble.h"
#include "engine/state/player/PlayerData.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/resources/WorkManager.h"

namespace Velmor::PlayerLogic {

MissionIds AddExperience(const ResourceAmount& experience, PlayerData& playerData, MissionContainer& missions,
                         const LevelUpRewardParameters& parameters) {
    if (playerData.AddExperience(experience.amount) == 0) {
        return {};
    }
    MissionReport report(missions);
    if (const Ptr<const LevelUpReward> reward = LevelUpReward::ForLevel(playerData.playerLevel)) {
        report.Include(GiveLevelUpRewards(reward, missions, parameters));
    }
    GiveDefaultEnergyReward(parameters);
    return report.Set(playerData.playerLevel, MissionType::PlayerLevelReached).Completed();
}

MissionIds GiveLevelUpRewards(Ptr<const LevelUpReward> reward, MissionContainer& missions,
                              const LevelUpRewardParameters& parameters) {
    GridItemBubble::AddTo(*parameters.gridItemBubbles, reward->GridItemRewards);
    for (const ResourceAmount& amount : reward->ResourceRewards) {
        parameters.inventory->AddResource(amount);
    }
    if (reward->ExtraEnergy != 0) {
        parameters.workManager->AddEnergy(static_cast<float>(reward->ExtraEnergy));
    }
    return CraftLogic::UnlockNewRecipes(reward->UnlockedRecipes, *parameters.recipeInventory, missions);
}

void GiveDefaultEnergyReward(const LevelUpRewardParameters& parameters) {
    parameters.workManager->SetMaxEnergy();
}

} // namespace Velmor::PlayerLogic
